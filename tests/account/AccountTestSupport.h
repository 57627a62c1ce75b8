/*
 * Stands in for the session, the server and a listener of the account manager, so tests control
 * when things happen. The manager calls the functions of FakeServer::api(); these log the request
 * in sent and park its answer in pending, and nothing comes back until answerAll() runs.
 * RecordingListener turns the manager's callbacks into short strings whose order a test can
 * compare. Two builders at the end fill models from a few texts. The functions in api() capture
 * the FakeServer, so it must outlive their use.
 */
#pragma once

#include "class/account/manager/AccountManager.h"
#include "platform/NotificationCenter.h"

#include <QStringList>

#include <deque>

// A session that tests switch by hand, a server whose answers the test releases one by one, and a listener that
// writes down every notice.
struct FakeSession : AccountSession
{
    bool loggedIn = true;
    bool isLoggedIn() const override { return loggedIn; }
    QString userId() const override { return QStringLiteral("u1"); }

    // Switches and posts the login-state notice the way the session does.
    void setLoggedIn(bool on)
    {
        // Changed before the notice, because those who hear it may ask isLoggedIn() at once.
        loggedIn = on;
        NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    }
};

struct FakeServer
{
    // A log and nothing more: clearing it leaves the answers in pending untouched.
    QStringList sent;
    std::deque<std::pair<QString, std::function<void()>>> pending;
    // What the next answers carry.
    std::optional<QList<AccountModel>> accounts =
        QList<AccountModel>{AccountModel{QStringLiteral("81"), {}, {}, QStringLiteral("g1")}};
    // Empty means the capital request is answered with code 500.
    std::optional<CapitalModel> capital;
    std::optional<QList<PositionModel>> positions = QList<PositionModel>{};
    qint64 orderCode = 200;
    QJsonObject orderData;

    AccountApi api()
    {
        // Answers read the fields when released, not when requested, so a test may still change
        // them between the two.
        AccountApi a;
        a.accountList = [this](auto done) { queue("accountList", [this, done] { done(accounts, 200, {}); }); };
        a.capital = [this](const QString &id, auto done) {
            queue("capital:" + id, [this, done] { done(capital, capital ? 200 : 500, {}); });
        };
        a.positions = [this](auto done) { queue("positions", [this, done] { done(positions, 200, {}); }); };
        a.openInfo = [this](auto done) { queue("openInfo", [done] { done(OpenAccountInfoModel{}, 200, {}); }); };
        a.kycInfo = [this](auto done) {
            queue("kyc", [done] { done(KycInfoModel{QStringLiteral("APPROVED"), {}, {}}, 200, {}); });
        };
        a.openOrder = [this](const TranscationSubmitModel &, const QString &copyId, AccountApi::OrderDone done) {
            queue("openOrder:" + copyId, [this, done] {
                CommonResponse envelope;
                envelope.data = orderData;
                done(envelope, orderCode, QStringLiteral("msg"));
            });
        };
        // Replies with an empty envelope, so orderData, and with it a publish flag, does not reach
        // pending orders.
        a.addPendingOrder = [this](const TranscationSubmitModel &, AccountApi::OrderDone done) {
            queue("addPendingOrder", [this, done] { done(CommonResponse{}, orderCode, QStringLiteral("msg")); });
        };
        a.openVoucherOrder = [this](const TranscationSubmitModel &, const VouchersInfoModel &v,
                                    AccountApi::OrderDone done) {
            queue(QStringLiteral("openVoucherOrder:%1").arg(v.voucherId), [this, done] {
                CommonResponse envelope;
                envelope.data = orderData;
                done(envelope, orderCode, QStringLiteral("msg"));
            });
        };
        // Succeeds with 200 whatever orderCode says.
        a.publishOrder = [this](const QString &orderId, AccountApi::OrderDone done) {
            queue("publish:" + orderId, [done] { done(CommonResponse{}, 200, {}); });
        };
        return a;
    }
    void queue(const QString &name, std::function<void()> answer)
    {
        sent.append(name);
        pending.emplace_back(name, std::move(answer));
    }
    // Answers every request, also those sent by the answers, in order.
    void answerAll()
    {
        while (!pending.empty()) {
            // Taken out before it runs, so requests it sends join the end of the queue and the
            // loop reaches them too. After start() the account list's answer, for example, queues
            // capital:81 behind openInfo and kyc.
            auto answer = std::move(pending.front().second);
            pending.pop_front();
            answer();
        }
    }
};

struct RecordingListener : AccountManagerDelegate
{
    QStringList notices;
    std::optional<CapitalModel> lastCapital;
    QList<PositionModel> lastPositions;
    void accountListDidChange() override { notices.append("accountList"); }
    void accountStateDidChange() override { notices.append("accountState"); }
    void identityInfoDidChange() override { notices.append("identity"); }
    void capitalDidChange(const std::optional<CapitalModel> &capital) override
    {
        // The suffix keeps a cleared capital apart from a changed one, also when notices are
        // counted by exact text.
        notices.append(capital ? "capital" : "capital:none");
        lastCapital = capital;
    }
    void positionsDidChange(const QList<PositionModel> &positions) override
    {
        notices.append(QStringLiteral("positions:%1").arg(positions.size()));
        lastPositions = positions;
    }
    void positionDidUpdate(const PositionModel &position) override
    {
        notices.append(QStringLiteral("position:%1").arg(position.orderId));
    }
};

inline PositionModel position(qint64 orderId, const QString &symbol, const QString &direction,
                              const QString &profit = {}, const QString &type = QStringLiteral("CASH"))
{
    // Fields not passed keep their defaults, and finishDecoding() is not called here.
    PositionModel p;
    p.orderId = orderId;
    p.symbol = symbol;
    p.direction = direction;
    p.profit = profit;
    p.tradeOpenType = type;
    return p;
}

inline CapitalModel capital(const QString &balance, const QString &credit, const QString &margin,
                            const QString &freeMargin = {})
{
    CapitalModel c;
    c.balance = balance;
    c.creadit = credit;
    c.margin = margin;
    c.freeMargin = freeMargin;
    return c;
}
