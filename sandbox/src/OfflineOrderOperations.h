#pragma once

#include "SandboxServer.h"

#include <QHash>
#include <QJsonObject>
#include <QList>

class ApiOperations;
class DepositOperations;

// Offline deposit orders, kept per user: bank remittances and coin transfers that the user pays outside the app
// and reports with a screenshot uploaded before. A new order waits for payment ("ORDER") for half an hour; a report
// moves it to "WAIT"; a cancel to "CANCEL". The channel orders of the deposit page's web payments come from
// DepositOperations, when given. Test hooks: POST /sandbox/offline/status?orderNo=&status= moves an order (of
// whichever user);
// POST /sandbox/offline/records?fail=1 makes the record lists fail (fail=0 mends them); POST
// /sandbox/offline/paywindow?seconds=N gives the orders made from then on N seconds to be paid (0 restores the half
// hour).
class OfflineOrderOperations
{
public:
    OfflineOrderOperations(SandboxServer &server, const ApiOperations &api, const DepositOperations *web = nullptr);

    struct Order
    {
        // The user who made it, whose book it credits.
        QString userId;
        qint64 id = 0;
        bool remit = true;
        QString orderNo;
        QString channelId;
        QString recharge; // the top-up in dollars, what the account is credited
        QString money;    // what the payer sends, in the order's currency
        QString currency;
        QString rate; // a coin order's coins per dollar, as it was priced
        QString fee = QStringLiteral("0");
        QString feeRate = QStringLiteral("0");
        QString status = QStringLiteral("ORDER");
        double createTime = 0;
        double deadline = 0;
        QJsonObject report; // what the user reported
    };
    QList<Order> &orders(const QString &user) { return m_orders[user]; }
    // Runs once when an order turns successful, after its amount posted to the account's book; false when a post it
    // made was refused, and then the order stays as it was and nothing it posted stands.
    std::function<bool(const Order &order)> onSucceeded;
    void reset()
    {
        m_orders.clear();
        m_recordsFail = false;
        m_payWindowMs = PayWindowMs;
    }
    // A made-up order as the broker would list it (for tests that need many or odd ones), the demo user's unless
    // another is named.
    Order &add(bool remit, const QString &status, const QString &recharge, const QString &userId = {});
    static constexpr qint64 PayWindowMs = 30 * 60 * 1000;

private:
    SandboxReply create(const SandboxRequest &request, bool remit);
    SandboxReply detail(const SandboxRequest &request, bool remit);
    SandboxReply cancel(const SandboxRequest &request, bool remit);
    SandboxReply report(const SandboxRequest &request, bool remit);
    SandboxReply list(const SandboxRequest &request, bool remit);
    SandboxReply orderDetail(const SandboxRequest &request);
    SandboxReply orderList(const SandboxRequest &request);
    // Numbers and dates a new order and puts it first in its user's list.
    Order &keep(Order order);
    Order *find(const QString &user, qint64 id, bool remit);
    QJsonObject json(const Order &order) const;

    const ApiOperations &m_api;
    const DepositOperations *m_web = nullptr;
    QHash<QString, QList<Order>> m_orders; // newest first
    qint64 m_nextId = 1;
    bool m_recordsFail = false;
    qint64 m_payWindowMs = PayWindowMs;
};
