#pragma once

#include "AccountApi.h"
#include "AccountManagerDelegate.h"
#include "AccountOrderUi.h"
#include "AccountSession.h"

#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QObject>
#include <QTimer>
#include <functional>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QuotationSocket;

// The logged-in user's trading state: accounts, KYC and opening information, the current account's capital and
// open positions. Loads them after login, moves the positions with every quote and exchange rate, recomputes the
// capital, sends orders, and tells its listeners (in registration order, synchronously, on the main thread).
// Every answer carries the session it was asked in: one that arrives after a logout or a new login is dropped.
class AccountManager : public QObject, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    AccountManager(AccountApi api, AccountSession &session, QObject *parent = nullptr);
    ~AccountManager() override;

    // The process-wide instance (AppWiring installs it); nullptr before.
    static AccountManager *shared();
    static void setShared(AccountManager *manager);

    // Joins the market channel for the rest of its life (quotes and exchange rates of every symbol).
    void listenToMarket(QuotationSocket &socket);
    void setOrderUi(AccountOrderUi ui) { m_ui = std::move(ui); }

    // What is held (copies).
    const QList<AccountModel> &accountList() const { return m_accountList; }
    const std::optional<KycInfoModel> &kycInfo() const { return m_kycInfo; }
    const std::optional<OpenAccountInfoModel> &openInfo() const { return m_openInfo; }
    const std::optional<CapitalModel> &capitalModel() const { return m_capitalModel; }
    const QList<PositionModel> &positionArray() const { return m_positionArray; }
    bool hasTimer() const { return m_timer.isActive(); }

    void start();
    void reset();
    // 0.5 s later: positions, then capital.
    void refresh();
    void loadAccountList(std::function<void(bool ok, const QString &msg)> completion = {});
    void loadCapital(std::function<void(bool ok)> completion = {});
    void loadPositions(std::function<void(const QList<PositionModel> &)> completion = {});
    void loadOpenInfo(std::function<void(bool ok, const QString &msg)> completion = {});
    void loadKycInfo(std::function<void()> completion = {});

    // Weak entries; adding twice makes two entries, removing drops every entry of that listener.
    void addListener(AccountManagerDelegate *listener);
    void removeListener(const AccountManagerDelegate *listener);
    static bool isSameListener(const AccountManagerDelegate *a, const AccountManagerDelegate *b) { return a == b; }

    // Capital from the positions: floating profit of the non-voucher positions, equity, free margin, margin level.
    void recalculateCapital();
    void removePosition(const PositionModel &position);
    void updatePosition(qint64 orderId, const QString &volume, const std::optional<QString> &sl,
                        const std::optional<QString> &tp);
    // (available after the risk hold, withdrawable before it).
    std::pair<QString, QString> withdrawableAmounts(const std::optional<QString> &riskAmount = std::nullopt) const;

    using OrderCompletion = std::function<void(const CommonResponse &envelope, qint64 code, const QString &msg)>;
    void submitOrder(const TranscationSubmitModel &submitModel, const QString &margin, bool autoFollow,
                     const std::optional<QString> &copyId, QObject *controller, OrderCompletion completion,
                     std::function<void()> afterViewRecord = {});

    // An order paid with a voucher: no margin check. The opening price of the answer is written into the model,
    // which the calling popup shares.
    void openVoucherOrder(std::shared_ptr<TranscationSubmitModel> submitModel, const VouchersInfoModel &voucher,
                          QObject *controller, OrderCompletion completion, std::function<void()> afterViewRecord = {});

    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    void didReceiveLatestRate(const LatestRateModel &model) override;

    // Test and benchmark seams: the intervals of the capital timer and of refresh.
    void setIntervals(int capitalMs, int refreshMs);

private:
    // Updates each position that matches in place, then tells the listeners of each and recomputes the capital
    // once.
    void updateMatchingPositions(const std::function<bool(const PositionModel &)> &matches,
                                 const std::function<void(PositionModel &)> &update);

    void handleLoginStateChanged();
    void handleBecomeActive();
    void publishOrder(const QString &orderId);
    void orderAnswered(const TranscationSubmitModel &model, bool pending, bool isCopy, bool autoFollow,
                       QObject *controller, OrderCompletion completion, std::function<void()> afterViewRecord,
                       const CommonResponse &envelope, qint64 code, const QString &msg);
    QObject *resolve(QObject *controller) const;

    template <typename F> void notify(F call);

    AccountApi m_api;
    AccountSession &m_session;
    AccountOrderUi m_ui;

    QList<AccountModel> m_accountList;
    std::optional<KycInfoModel> m_kycInfo;
    std::optional<OpenAccountInfoModel> m_openInfo;
    std::optional<CapitalModel> m_capitalModel;
    QList<PositionModel> m_positionArray;
    struct Entry
    {
        AccountManagerDelegate *listener;
        std::weak_ptr<AccountManagerDelegate *> token;
    };
    std::vector<Entry> m_listeners;
    QTimer m_timer;
    bool m_capitalTask = false;
    bool m_positionTask = false;
    // Bumped at every logout and login: answers of an older session are dropped.
    quint64 m_generation = 0;
    int m_refreshMs = 500;
    QuotationListenerHandle m_market;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
