/*
 * Keeps the logged-in user's accounts, capital, positions and identity records, and tells
 * listeners when they change. A login loads the account list, whose reply leads on to the capital
 * and the positions. Quotes and rates then move the matching positions, and the capital figures
 * are recomputed from them. Orders are checked here, sent through the API and answered through the
 * UI hooks, followed by a delayed reload. Replies to loads are matched against a session
 * generation, and all replies against a token that expires with the manager.
 */
#include "AccountManager.h"

#include "class/trade/model/TradeDecimals.h"
#include "network/socket/QuotationSocket.h"
#include "network/socket/WebSockset.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

#include <QJsonObject>
#include <QPointer>
#include <QVarLengthArray>

using TradeDecimals::value;

namespace {
AccountManager *g_shared = nullptr;

// Text that can't be parsed counts as 0, so "abc" as a margin is simply not positive.
double reading(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : 0.0;
}

// The capital record's balance, credit and margin, read again only when their texts change (every tick recomputes
// the capital; the record comes seldom). Each reading is keyed by its text, so one set serves every manager.
struct CapitalReadings
{
    TradeDecimals::Reading balance, credit, margin;
    QString marginText;
    bool marginPositive = false;
    bool marginTaken = false;

    bool isMarginPositive(const QString &text)
    {
        if (!marginTaken || text != marginText) {
            marginText = text;
            marginPositive = reading(text) > 0;
            marginTaken = true;
        }
        return marginPositive;
    }
};

CapitalReadings &capitalReadings()
{
    // One set for each thread, so the readings need no lock.
    static thread_local CapitalReadings readings;
    return readings;
}
} // namespace

AccountManager::AccountManager(AccountApi api, AccountSession &session, QObject *parent)
    : QObject(parent)
    , m_api(std::move(api))
    , m_session(session)
{
    // 30 seconds unless setIntervals changes it. The timer is only prepared here: start() sets it
    // running and reset() stops it.
    m_timer.setInterval(30000);
    connect(&m_timer, &QTimer::timeout, this, &AccountManager::recalculateCapital);
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { handleLoginStateChanged(); });
    NotificationCenter::addNotificationObserverNamed(this, WebSockset::didBecomeActiveNotification,
                                                     [this](const Notification &) { handleBecomeActive(); });
}

AccountManager::~AccountManager()
{
    // Another manager may have become the shared one meanwhile, and its entry must stay.
    if (g_shared == this)
        g_shared = nullptr;
}

AccountManager *AccountManager::shared()
{
    return g_shared;
}

void AccountManager::setShared(AccountManager *manager)
{
    g_shared = manager;
}

void AccountManager::listenToMarket(QuotationSocket &socket)
{
    m_market = socket.addListener(this);
}

void AccountManager::setIntervals(int capitalMs, int refreshMs)
{
    m_timer.setInterval(capitalMs);
    m_refreshMs = refreshMs;
}

template <typename F> void AccountManager::notify(F call)
{
    // Listeners may add or remove entries while being called, so the round walks a copy. One added
    // meanwhile is first called in the next round; one removed but still alive may get this last
    // call. The token is tested right before each call, which skips a listener destroyed by an
    // earlier one.
    const std::vector<Entry> copy = m_listeners;
    bool expired = false;
    for (const Entry &entry : copy) {
        if (entry.token.expired()) {
            expired = true;
            continue;
        }
        call(entry.listener);
    }
    if (expired)
        std::erase_if(m_listeners, [](const Entry &e) { return e.token.expired(); });
}

// Duplicates aren't filtered: a listener added twice gets each notice twice. The token stored
// beside the pointer is what shows later that the listener has gone.
void AccountManager::addListener(AccountManagerDelegate *listener)
{
    if (listener)
        m_listeners.push_back(Entry{listener, listener->listenerToken()});
}

void AccountManager::removeListener(const AccountManagerDelegate *listener)
{
    std::erase_if(m_listeners, [listener](const Entry &e) { return isSameListener(e.listener, listener); });
}

// ---- loads ----

void AccountManager::start()
{
    if (!m_session.isLoggedIn()) {
        reset();
        return;
    }
    // Positions are requested once the list has answered, whether or not it succeeded. When it
    // did, loadCapital has already been called by then.
    loadAccountList([this, alive = std::weak_ptr<bool>(m_alive)](bool, const QString &) {
        if (!alive.expired())
            loadPositions();
    });
    loadOpenInfo();
    loadKycInfo();
    if (!m_timer.isActive())
        m_timer.start();
}

// Tells no listener and leaves the KYC and open-account records alone; handleLoginStateChanged
// clears those and sends the notices itself.
void AccountManager::reset()
{
    m_accountList.clear();
    m_capitalModel.reset();
    m_positionArray.clear();
    m_timer.stop();
}

// Calls aren't merged: two calls give two delayed rounds, and a load still in flight when a round
// comes due isn't started again. With this as the timer's context, nothing fires after the manager
// is destroyed.
void AccountManager::refresh()
{
    QTimer::singleShot(m_refreshMs, this, [this] {
        loadPositions();
        loadCapital();
    });
}

void AccountManager::loadAccountList(std::function<void(bool, const QString &)> completion)
{
    if (!m_session.isLoggedIn()) {
        if (completion)
            completion(false, QString());
        return;
    }
    // Remembered to recognise a late reply. If a login change raises m_generation from 3 to 4
    // while the request is out, the reply carrying 3 is dropped and its completion doesn't run.
    // The other loads work the same way.
    const quint64 generation = m_generation;
    m_api.accountList([this, generation, completion, alive = std::weak_ptr<bool>(m_alive)](
                          std::optional<QList<AccountModel>> list, qint64, const QString &msg) {
        // The token must be tested first: once the manager is gone, m_generation can't be read.
        if (alive.expired() || generation != m_generation)
            return;
        // A failure keeps the previous list, yet listeners are told either way. An empty list does
        // replace it, and loadCapital then returns without a request.
        if (list) {
            m_accountList = *list;
            loadCapital();
            if (completion)
                completion(true, QString());
        } else if (completion) {
            completion(false, msg);
        }
        notify([](AccountManagerDelegate *l) { l->accountStateDidChange(); });
        notify([](AccountManagerDelegate *l) { l->accountListDidChange(); });
    });
}

// Asks for the first account only. With no account, or with a request already in flight, it
// returns at once and the completion is not called.
void AccountManager::loadCapital(std::function<void(bool)> completion)
{
    if (m_accountList.isEmpty() || m_capitalTask)
        return;
    m_capitalTask = true;
    const quint64 generation = m_generation;
    m_api.capital(m_accountList.first().accountId,
                  [this, generation, completion, alive = std::weak_ptr<bool>(m_alive)](
                      std::optional<CapitalModel> capital, qint64 code, const QString &) {
                      if (alive.expired() || generation != m_generation)
                          return;
                      // Stored as received; the next recalculateCapital overwrites the derived
                      // figures from the live positions. A failure keeps the last record.
                      if (capital)
                          m_capitalModel = *capital;
                      if (completion)
                          completion(code == 200);
                      notify([this](AccountManagerDelegate *l) { l->capitalDidChange(m_capitalModel); });
                      // Lowered last, so a loadCapital made from the completion or from a listener
                      // is ignored. loadPositions lowers its flag first and can be called again
                      // from there.
                      m_capitalTask = false;
                  });
}

void AccountManager::loadPositions(std::function<void(const QList<PositionModel> &)> completion)
{
    if (m_positionTask || !m_session.isLoggedIn())
        return;
    m_positionTask = true;
    const quint64 generation = m_generation;
    m_api.positions([this, generation, completion, alive = std::weak_ptr<bool>(m_alive)](
                        std::optional<QList<PositionModel>> positions, qint64, const QString &) {
        if (alive.expired() || generation != m_generation)
            return;
        m_positionTask = false;
        if (positions) {
            m_positionArray = *positions;
            // Done before the completion and the notice, so both find capital figures that match
            // the new positions. If the capital hasn't arrived yet, this does nothing.
            recalculateCapital();
        }
        // Also runs after a failure, and then receives the positions held from before.
        if (completion)
            completion(m_positionArray);
        notify([this](AccountManagerDelegate *l) { l->positionsDidChange(m_positionArray); });
    });
}

void AccountManager::loadOpenInfo(std::function<void(bool, const QString &)> completion)
{
    if (!m_session.isLoggedIn()) {
        if (completion)
            completion(false, QString());
        return;
    }
    const quint64 generation = m_generation;
    m_api.openInfo([this, generation, completion, alive = std::weak_ptr<bool>(m_alive)](
                       std::optional<OpenAccountInfoModel> info, qint64 code, const QString &msg) {
        if (alive.expired() || generation != m_generation)
            return;
        if (info)
            m_openInfo = *info;
        // Success is judged by the code alone; whether a record came with it is not reported.
        if (completion)
            completion(code == 200, msg);
        notify([](AccountManagerDelegate *l) { l->identityInfoDidChange(); });
        notify([](AccountManagerDelegate *l) { l->accountStateDidChange(); });
    });
}

void AccountManager::loadKycInfo(std::function<void()> completion)
{
    if (!m_session.isLoggedIn()) {
        if (completion)
            completion();
        return;
    }
    const quint64 generation = m_generation;
    m_api.kycInfo([this, generation, completion, alive = std::weak_ptr<bool>(m_alive)](std::optional<KycInfoModel> kyc,
                                                                                       qint64, const QString &) {
        if (alive.expired() || generation != m_generation)
            return;
        // Assigned even when it is nullopt, so a failed reply clears the record, whereas
        // loadOpenInfo keeps its last one.
        m_kycInfo = kyc;
        if (completion)
            completion();
        notify([](AccountManagerDelegate *l) { l->identityInfoDidChange(); });
        notify([](AccountManagerDelegate *l) { l->accountStateDidChange(); });
    });
}

void AccountManager::handleLoginStateChanged()
{
    // A new session: whatever the old one still has in flight is dropped on arrival.
    ++m_generation;
    // Replies of the old session return before they lower these flags. Left raised, they would
    // block the new session's capital and position loads for good.
    m_capitalTask = false;
    m_positionTask = false;
    if (m_session.isLoggedIn()) {
        start();
        return;
    }
    reset();
    // Nothing of the previous user stays readable.
    m_kycInfo.reset();
    m_openInfo.reset();
    // By now all the records are empty, so a listener that reads another one during its notice
    // finds no data of the old user.
    notify([](AccountManagerDelegate *l) { l->capitalDidChange(std::nullopt); });
    notify([](AccountManagerDelegate *l) { l->identityInfoDidChange(); });
    notify([](AccountManagerDelegate *l) { l->positionsDidChange({}); });
    notify([](AccountManagerDelegate *l) { l->accountStateDidChange(); });
    notify([](AccountManagerDelegate *l) { l->accountListDidChange(); });
}

void AccountManager::handleBecomeActive()
{
    // Without an account there is no capital to ask for, so the whole refresh is skipped.
    if (m_session.isLoggedIn() && !m_accountList.isEmpty())
        refresh();
}

// ---- capital and live prices ----

void AccountManager::recalculateCapital()
{
    // Derives the figures from the record and the live positions. Balance 1000, credit 100,
    // floating profit 50 and margin 200 give equity 1150, free margin 950 and margin level 1150 /
    // 200 * 100 = 575. Sums stay unrounded until they are written back, so rounding errors don't
    // add up.
    if (!m_capitalModel)
        return;
    CapitalModel &c = *m_capitalModel;
    Decimal floating;
    for (const PositionModel &p : std::as_const(m_positionArray)) {
        // Profit on voucher positions doesn't count towards the account's equity.
        if (p.tradeOpenType != QLatin1String("VOUCHER"))
            floating = floating + p.profitValue();
    }
    CapitalReadings &read = capitalReadings();
    const Decimal equity = (read.balance.of(c.balance) + read.credit.of(c.creadit)) + floating;
    const Decimal &margin = read.margin.of(c.margin);
    const Decimal free = equity - margin;
    Decimal level;
    // Guards the division: with a margin of zero, below zero or unreadable, the level keeps its
    // default value.
    if (read.isMarginPositive(c.margin))
        level = (equity / margin * Decimal(100)).rounded(2, Decimal::RoundingMode::Plain);
    c.equity = equity.rounded(2, Decimal::RoundingMode::Plain).toString();
    c.freeMargin = free.rounded(2, Decimal::RoundingMode::Plain).toString();
    c.floatProfitLoss = floating.rounded(2, Decimal::RoundingMode::Plain).toString();
    c.marginLevel = level.toString();
    notify([this](AccountManagerDelegate *l) { l->capitalDidChange(m_capitalModel); });
}

void AccountManager::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    // Read once here, not once for every position of the symbol.
    const Decimal ask = value(model.a);
    const Decimal bid = value(model.b);
    updateMatchingPositions([&model](const PositionModel &p) { return p.symbol == model.s; },
                            [&](PositionModel &p) { p.updatePrice(model.a, ask, model.b, bid); });
}

void AccountManager::didReceiveLatestRate(const LatestRateModel &model)
{
    // A rate can move a position whose own price stands still. Both rates are stored before
    // updatePriceChange, so they are in place when it runs.
    updateMatchingPositions([&model](const PositionModel &p) { return p.profitCurrency == model.c; },
                            [&model](PositionModel &p) {
                                p.profitAskExchangeRate = model.a;
                                p.profitBidExchangeRate = model.b;
                                p.updatePriceChange();
                            });
}

void AccountManager::updateMatchingPositions(const std::function<bool(const PositionModel &)> &matches,
                                             const std::function<void(PositionModel &)> &update)
{
    // Matches are gathered through at(), which doesn't detach the shared list, so a tick that
    // concerns no held position ends without a copy or a notice. Up to 64 indexes fit without a
    // heap allocation.
    QVarLengthArray<qsizetype, 64> moved;
    for (qsizetype i = 0; i < m_positionArray.size(); ++i) {
        if (matches(m_positionArray.at(i)))
            moved.append(i);
    }
    if (moved.isEmpty())
        return;
    for (qsizetype i : moved)
        update(m_positionArray[i]);
    // Listeners hear of the moved positions from a snapshot: one that changes the list meanwhile changes its own
    // copy, and the others still get every position as it was moved.
    const QList<PositionModel> snapshot = m_positionArray;
    const std::vector<Entry> listeners = m_listeners;
    for (qsizetype i : moved) {
        for (const Entry &entry : listeners) {
            if (!entry.token.expired())
                entry.listener->positionDidUpdate(snapshot.at(i));
        }
    }
    std::erase_if(m_listeners, [](const Entry &e) { return e.token.expired(); });
    // Once for each tick rather than for each position: three positions in one symbol give a
    // listener three positionDidUpdate calls but one capitalDidChange. It works on the current
    // list, including changes listeners made meanwhile.
    recalculateCapital();
}

void AccountManager::removePosition(const PositionModel &position)
{
    const qsizetype before = m_positionArray.size();
    // An order id of 0 means there is none to match by, so voucherOrderNo decides. Matching on 0
    // would remove every position without an id.
    if (position.orderId != 0)
        m_positionArray.removeIf([&](const PositionModel &p) { return p.orderId == position.orderId; });
    else
        m_positionArray.removeIf([&](const PositionModel &p) { return p.voucherOrderNo == position.voucherOrderNo; });
    if (m_positionArray.size() == before)
        return;
    // The local figures are corrected at once; loadCapital then fetches the server's record, as
    // only that can bring a new balance.
    recalculateCapital();
    loadCapital();
    notify([this](AccountManagerDelegate *l) { l->positionsDidChange(m_positionArray); });
}

void AccountManager::updatePosition(qint64 orderId, const QString &volume, const std::optional<QString> &sl,
                                    const std::optional<QString> &tp)
{
    for (qsizetype i = 0; i < m_positionArray.size(); ++i) {
        PositionModel &p = m_positionArray[i];
        if (p.orderId != orderId)
            continue;
        // nullopt clears the limit instead of leaving it as it was, so a caller changing only one
        // of the two must pass the other's current value.
        p.sl = sl.value_or(QString());
        p.tp = tp.value_or(QString());
        // Volumes are compared as text, so "0.1" against "0.10" counts as a change. Only a changed
        // volume needs a new profit figure and a reload of the capital.
        if (p.volume != volume) {
            p.volume = volume;
            p.updatePriceChange();
            loadCapital();
        }
        recalculateCapital();
        notify([this](AccountManagerDelegate *l) { l->positionsDidChange(m_positionArray); });
        return;
    }
}

// Both amounts start from the lower of the balance and the free margin less credit; the first also
// takes off the risk amount. With balance 1000, free margin 950, credit 100 and risk 50, x is 850
// and the result is 800 and 850. Only the second is held at zero: a risk of 900 makes the first
// -50.
std::pair<QString, QString> AccountManager::withdrawableAmounts(const std::optional<QString> &riskAmount) const
{
    if (!m_capitalModel)
        return {QStringLiteral("0"), QStringLiteral("0")};
    const CapitalModel &c = *m_capitalModel;
    const Decimal x = value(c.freeMargin) - value(c.creadit);
    Decimal w = reading(c.balance) < x.toDouble() ? value(c.balance) : x;
    if (w.toDouble() < 0)
        w = Decimal();
    const Decimal risk = riskAmount ? value(*riskAmount) : Decimal();
    const Decimal a1 = value(c.balance) - risk;
    const Decimal a2 = x - risk;
    const Decimal a = a1.toDouble() < a2.toDouble() ? a1 : a2;
    return {a.toString(), w.toString()};
}

// ---- orders ----

QObject *AccountManager::resolve(QObject *controller) const
{
    if (controller)
        return controller;
    // May still be null, so callers test the result before using it as a screen.
    return m_ui.topViewController ? m_ui.topViewController() : nullptr;
}

// Checks the login, then the free margin, and only then sends the order. The completion doesn't
// report the answer: it is called from the success summary's viewRecord, so a refused or failed
// order doesn't reach it.
void AccountManager::submitOrder(const TranscationSubmitModel &submitModel, const QString &margin, bool autoFollow,
                                 const std::optional<QString> &copyId, QObject *controller, OrderCompletion completion,
                                 std::function<void()> afterViewRecord)
{
    controller = resolve(controller);
    if (!m_session.isLoggedIn()) {
        if (controller && m_ui.pushLogin)
            m_ui.pushLogin(controller);
        return;
    }
    // Needs a loaded capital whose free margin is a number. Equal amounts pass: a free margin of
    // 950 covers a margin of 950 but not 950.01.
    const bool covered = m_capitalModel && !value(m_capitalModel->freeMargin).isNaN() &&
                         value(m_capitalModel->freeMargin) >= value(margin);
    if (!covered) {
        // With no capital and no account yet the order stops silently.
        if (!m_accountList.isEmpty() && m_ui.showInsufficientBalance)
            m_ui.showInsufficientBalance(controller);
        return;
    }
    if (controller && m_ui.setBusy)
        m_ui.setBusy(controller, true);
    const bool pending = submitModel.type.kind == CommonTranscationType::Kind::pending;
    // The screen may be closed before the answer comes. The QPointer then turns null, and the raw
    // pointer is replaced by nullptr instead of being used.
    QPointer<QObject> screen(controller);
    auto answered = [this, submitModel, pending, isCopy = copyId.has_value(), autoFollow, screen, controller,
                     completion, afterViewRecord, alive = std::weak_ptr<bool>(m_alive)](
                        const CommonResponse &envelope, qint64 code, const QString &msg) {
        // Unlike the loads, an answer isn't matched against the generation, so the busy state is
        // still cleared after a login change.
        if (alive.expired())
            return;
        orderAnswered(submitModel, pending, isCopy, autoFollow, screen ? controller : nullptr, completion,
                      afterViewRecord, envelope, code, msg);
    };
    // The copy id travels only with an order opened at once, an empty string standing for none.
    if (pending)
        m_api.addPendingOrder(submitModel, std::move(answered));
    else
        m_api.openOrder(submitModel, copyId.value_or(QString()), std::move(answered));
}

// Follows submitOrder but makes no margin check. The model is shared because the answer writes the
// opening price into it, where the caller can read it.
void AccountManager::openVoucherOrder(std::shared_ptr<TranscationSubmitModel> submitModel,
                                      const VouchersInfoModel &voucher, QObject *controller, OrderCompletion completion,
                                      std::function<void()> afterViewRecord)
{
    controller = resolve(controller);
    if (!m_session.isLoggedIn()) {
        if (controller && m_ui.pushLogin)
            m_ui.pushLogin(controller);
        return;
    }
    if (!submitModel || !m_api.openVoucherOrder)
        return;
    if (controller && m_ui.setBusy)
        m_ui.setBusy(controller, true);
    QPointer<QObject> screen(controller);
    m_api.openVoucherOrder(
        *submitModel, voucher,
        [this, submitModel, voucher, screen, controller, completion, afterViewRecord,
         alive = std::weak_ptr<bool>(m_alive)](const CommonResponse &envelope, qint64 code, const QString &msg) {
            if (alive.expired())
                return;
            QObject *still = screen ? controller : nullptr;
            if (still && m_ui.setBusy)
                m_ui.setBusy(still, false);
            if (code != 200)
                return;
            const QJsonValue openPrice = envelope.data.toObject().value(QStringLiteral("openPrice"));
            // Written before the model is copied into the deal, so the summary shows this price as
            // well.
            if (openPrice.isString())
                submitModel->u_openPrice = openPrice.toString();
            AccountOrderUi::VoucherDealSuccess deal;
            deal.submitModel = *submitModel;
            deal.voucher = voucher;
            deal.controller = still;
            deal.viewRecord = [completion, afterViewRecord, envelope, msg] {
                if (completion)
                    completion(envelope, 200, msg);
                if (afterViewRecord)
                    afterViewRecord();
            };
            if (m_ui.showVoucherDealSuccess)
                m_ui.showVoucherDealSuccess(deal);
            refresh();
        });
}

// Handles the answer for opened and pending orders alike. The controller is null when its screen
// has gone; the summary and the reload still take place.
void AccountManager::orderAnswered(const TranscationSubmitModel &model, bool pending, bool isCopy, bool autoFollow,
                                   QObject *controller, OrderCompletion completion,
                                   std::function<void()> afterViewRecord, const CommonResponse &envelope, qint64 code,
                                   const QString &msg)
{
    if (controller && m_ui.setBusy)
        m_ui.setBusy(controller, false);
    // Failures reload too; a success schedules a second round at the end.
    refresh();
    if (code != 200) {
        // The server's refusal brings up the same prompt as the local margin check in submitOrder.
        if (code == 803 && m_ui.showInsufficientBalance)
            m_ui.showInsufficientBalance(controller);
        return;
    }
    QString orderId;
    bool publishFlag = false;
    if (!pending) {
        const QJsonObject data = envelope.data.toObject();
        // The id may come as a number or as text. Going through qint64 keeps all its digits:
        // 123456789 printed straight from a double would read 1.23457e+08. With neither form the
        // id stays empty, and publishOrder then does nothing.
        if (data.contains(QStringLiteral("orderId")) && data.value(QStringLiteral("orderId")).isDouble())
            orderId = QString::number(qint64(data.value(QStringLiteral("orderId")).toDouble()));
        else if (data.value(QStringLiteral("orderId")).isString())
            orderId = data.value(QStringLiteral("orderId")).toString();
        publishFlag = data.value(QStringLiteral("publishOrderFlag")).toBool(false);
    }
    AccountOrderUi::DealSuccess deal;
    deal.submitModel = model;
    // The summary shows what the order was filled at when the reply says it.
    const QJsonValue openPrice = envelope.data.toObject().value(QStringLiteral("openPrice"));
    if (!pending && openPrice.isString() && !openPrice.toString().isEmpty())
        deal.submitModel.u_openPrice = openPrice.toString();
    deal.isCopy = isCopy;
    deal.publishOrderFlag = publishFlag;
    deal.autoFollow = autoFollow;
    deal.controller = controller;
    deal.offersPublish = !pending && !isCopy && publishFlag && !autoFollow;
    // Captures copies and not the manager, so it can still run after the manager is gone. The code
    // is a plain 200 because only a success gets this far.
    deal.viewRecord = [completion, afterViewRecord, envelope, msg] {
        if (completion)
            completion(envelope, 200, msg);
        if (afterViewRecord)
            afterViewRecord();
    };
    // Uses the manager, so the token has to cover a summary that outlives it.
    deal.publish = [this, orderId, alive = std::weak_ptr<bool>(m_alive)] {
        if (!alive.expired())
            publishOrder(orderId);
    };
    if (m_ui.showDealSuccess)
        m_ui.showDealSuccess(deal);
    refresh();
    // Pending orders aren't among the positions reloaded here, so whoever lists them is told by
    // notification.
    if (pending)
        NotificationCenter::shared().post(CommonNotificationType::updatePendingList);
}

// Reports on the window rather than on a screen, so it needs no controller.
void AccountManager::publishOrder(const QString &orderId)
{
    if (orderId.isEmpty() || !m_api.publishOrder)
        return;
    if (m_ui.setWindowBusy)
        m_ui.setWindowBusy(true);
    m_api.publishOrder(
        orderId, [this, alive = std::weak_ptr<bool>(m_alive)](const CommonResponse &, qint64 code, const QString &msg) {
            if (alive.expired())
                return;
            // Cleared before the toast hook is tested, so the window is released even when no
            // toast can be shown.
            if (m_ui.setWindowBusy)
                m_ui.setWindowBusy(false);
            if (!m_ui.showWindowToast)
                return;
            // A failure without a message ends with no toast.
            if (code == 200)
                m_ui.showWindowToast(localized(QStringLiteral("Genius_Publish_Success")));
            else if (!msg.isEmpty())
                m_ui.showWindowToast(msg);
        });
}
