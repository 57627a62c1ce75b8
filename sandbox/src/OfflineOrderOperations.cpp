/*
 * Takes deposits that are paid outside the app, as bank remittances or coin transfers, and keeps
 * them as orders per user, newest first. Each handler serves both kinds, told apart by a remit
 * flag fixed when its path is registered. An order starts at ORDER; the user's report moves it to
 * WAIT, a cancel to CANCEL, and a lookup past its deadline to TIMEOUT. The status hook can set any
 * named status, and a move into SUCCESS also posts the top-up to the user's ledger. The deposit
 * records join these orders with the web channel's, when such a source was given.
 */
#include "OfflineOrderOperations.h"

#include "ApiOperations.h"
#include "DepositOperations.h"
#include "MarketOperations.h"
#include "WireInput.h"
#include "extension/Decimal.h"
#include "extension/DecimalText.h"

#include <QDateTime>
#include <QJsonArray>
#include <QUrlQuery>

#include <algorithm>

namespace {

// The one answer for a request without a session; the constructor's wrapper gives it in place of
// calling the handler.
SandboxReply expired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

// Also decides which statuses exist: the status hook refuses a code whose name comes back empty,
// so a new status needs an entry here before the hook can set it.
QString statusName(const QString &status)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("ORDER"), QStringLiteral("Awaiting payment")},
        {QStringLiteral("WAIT"), QStringLiteral("Under review")},
        {QStringLiteral("VERIFY_PASS"), QStringLiteral("Approved")},
        {QStringLiteral("PROCESSING"), QStringLiteral("Processing")},
        {QStringLiteral("SUCCESS"), QStringLiteral("Successful")},
        {QStringLiteral("FAIL"), QStringLiteral("Failed")},
        {QStringLiteral("TIMEOUT"), QStringLiteral("Timed out")},
        {QStringLiteral("CANCEL"), QStringLiteral("Cancelled")},
        {QStringLiteral("REFUNDED"), QStringLiteral("Refunded")},
    };
    // A code that is not in the table gives an empty string.
    return names.value(status);
}

// The networks of the deposit page's digital-currency channel.
struct Network
{
    // What an order stores as its channelId; networkOf() finds the entry again by it, and the
    // limits and the fee rate are looked up under it.
    const char *id;
    // The channel this network belongs to, under which the coin's rate and decimals are looked up.
    const char *channel;
    // Sent to the client as payChannel.
    const char *name;
    // Sent to the client as receiveAddress, the place the coins go to.
    const char *address;
};
// The first entry is the one add() gives to coin orders, so reordering the table changes those
// orders' network and price.
const Network networks[] = {
    {"1051", "105", "USDT-TRC20", "TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE"},
    {"1052", "105", "USDT-ERC20", "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"},
};

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// id is no network, which callers must check.
const Network *networkOf(const QString &id)
{
    for (const Network &n : networks) {
        if (id == QLatin1String(n.id))
            return &n;
    }
    return nullptr;
}

// Looks for the upload path anywhere in the text, so it matches with or without a host in front.
bool isUploaded(const QString &address)
{
    return address.contains(QLatin1String("/files/upload-"));
}

// A coin order's figures for a top-up of that many dollars: the network's fee on them, and both together in coins at
// the channel's rate, the one its deposit page converts by.
void priceCoins(OfflineOrderOperations::Order &o, const Network &network, const QString &dollars)
{
    // The steps depend on each other: the fee needs the fee rate, and the coins need the fee.
    o.recharge = dollars;
    o.rate = DepositOperations::rateOf(QLatin1String(network.channel)).value(QStringLiteral("rate")).toString();
    // The fee rate belongs to the network itself, while the exchange rate belongs to the channel
    // above it, hence the two different ids.
    o.feeRate = DepositOperations::commissionOf(DepositOperations::channelOf(QLatin1String(network.id)));
    o.fee = DepositOperations::feeOf(dollars, o.feeRate);
    // The fee is added in dollars before the conversion, so the user pays it in coins on top of
    // the top-up rather than out of it.
    o.money = DepositOperations::convert(decimalCalculate(dollars, DecimalOperation::add, o.fee),
                                         QLatin1String(network.channel));
}

// Reports are read and limits rounded to this many decimals; a rate entry without digits gives 0,
// meaning whole coins.
int coinDecimals(const Network &network)
{
    return DepositOperations::rateOf(QLatin1String(network.channel)).value(QStringLiteral("digits")).toInt();
}

// Coins per dollar of top-up: the order's rate with the network's fee on top.
Decimal coinsPerDollar(const OfflineOrderOperations::Order &o)
{
    // The fee rate is a percentage: a rate of 1.05 with a fee rate of 2 gives 1.05 * 1.02 = 1.071
    // coins per dollar. Both figures come from the order, so a report is priced by the terms the
    // order was made on.
    return Decimal::fromString(o.rate) * (Decimal(1) + Decimal::fromString(o.feeRate) / Decimal(100));
}

// The coins a report may say were sent: what the order's card asks for the network's smallest and largest top-up.
std::pair<QString, QString> coinLimits(const OfflineOrderOperations::Order &o, const Network &network)
{
    // The limits are in dollars and are set per network, so they are read under the network's id,
    // not its channel's.
    const QJsonObject channel = DepositOperations::channelOf(QLatin1String(network.id));
    const auto coinsOf = [&](const char *limit, Decimal::RoundingMode mode) {
        return (Decimal::fromString(channel.value(QLatin1String(limit)).toString()) * coinsPerDollar(o))
            .rounded(coinDecimals(network), mode)
            .toString();
    };
    // Rounding goes inward so that neither limit lets through an amount outside the dollar range.
    // At 1.0715 coins per dollar and two decimals, a minimum of 10 dollars is 10.715 coins and
    // becomes 10.72, while a maximum of 50 is 53.575 and becomes 53.57.
    return {coinsOf("limitMinMoney", Decimal::RoundingMode::Up), coinsOf("limitMaxMoney", Decimal::RoundingMode::Down)};
}

// A coin transfer reported as so many coins sent: those coins are what the order asks for from then on, and their
// dollars at the order's rate, less the network's fee, its top-up to the cent.
void coinsReported(OfflineOrderOperations::Order &o, const Decimal &coins)
{
    // Needs the order's rate and fee rate already set, as priceCoins() does. The reported coins
    // are kept exactly and not computed back from the rounded dollars, which could differ in the
    // last decimals.
    o.money = coins.toString();
    // At 1.071 coins per dollar, 100 coins give a top-up of 93.37 dollars.
    o.recharge = Decimal::quotient(coins, coinsPerDollar(o), 2, Decimal::RoundingMode::Plain).toString();
    // Comes after the new top-up, since the fee is charged on that and not on the amount first
    // ordered.
    o.fee = DepositOperations::feeOf(o.recharge, o.feeRate);
}
} // namespace

// The handlers keep this object's address and use the broker's other parts on later requests, so
// this object, api and web must outlive the server's use of them. A null web is allowed and leaves
// the web deposits out of the records.
OfflineOrderOperations::OfflineOrderOperations(SandboxServer &server, const ApiOperations &api,
                                               const DepositOperations *web)
    : m_api(api)
    , m_web(web)
{
    // Registers a handler behind the session check. The answer is copied into the stored function,
    // because this helper and its arguments are gone once the constructor returns.
    const auto on = [this, &server](const char *method, const char *path,
                                    std::function<SandboxReply(const SandboxRequest &)> answer,
                                    WireInput::Params params = {}) {
        // The session is checked on each request before the answer runs, so the handlers can ask
        // for the user's id without a check of their own.
        server.setHandler(
            QLatin1String(method), QLatin1String(path), std::move(params),
            [this, answer](const SandboxRequest &r) { return m_api.hasSession(r) ? answer(r) : expired(); });
    };
    using WireInput::Param;
    // Shared by the transfer lists and the deposit records, which read these two names back as
    // integers; the names here and there must agree.
    const WireInput::Params pages{Param::page(QStringLiteral("pageNo")),
                                  Param::size(QStringLiteral("pageSize"), 100, 20)};
    const WireInput::Params order{Param::id(QStringLiteral("id"))};
    // Registers the same five paths once per kind. The lambdas capture remit by value, as the loop
    // variable does not outlive its turn.
    for (const bool remit : {true, false}) {
        const QString base = remit ? QStringLiteral("/pay/remittance") : QStringLiteral("/pay/digital/currency");
        // Returns a temporary byte array, whose constData() is valid only until the on() call it
        // is written in ends; the pointer must not be stored.
        const auto path = [&base](const char *tail) { return (base + QLatin1String(tail)).toLatin1(); };
        on("POST", path("/order").constData(), [this, remit](const SandboxRequest &r) { return create(r, remit); });
        on(
            "GET", path("/transferDetail").constData(),
            [this, remit](const SandboxRequest &r) { return detail(r, remit); }, order);
        on(
            "POST", path("/cancelTransfer").constData(),
            [this, remit](const SandboxRequest &r) { return cancel(r, remit); }, order);
        on("POST", path("/transferInfo").constData(),
           [this, remit](const SandboxRequest &r) { return report(r, remit); });
        on(
            "GET", path("/transferList").constData(), [this, remit](const SandboxRequest &r) { return list(r, remit); },
            pages);
    }
    on("GET", "/pay/order/orderDetail", [this](const SandboxRequest &r) { return orderDetail(r); });
    on(
        "GET", "/pay/order/orderList", [this](const SandboxRequest &r) { return orderList(r); }, pages);

    // Registered without the session wrapper: a test names an order by its number alone, so the
    // search goes through every user's list.
    server.setHandler(
        QStringLiteral("POST"), QStringLiteral("/sandbox/offline/status"), [this](const SandboxRequest &r) {
            const QString status = r.query.queryItemValue(QStringLiteral("status"));
            if (statusName(status).isEmpty())
                return SandboxReply::error(400, QStringLiteral("Unknown status"));
            for (QList<Order> &list : m_orders) {
                for (Order &o : list) {
                    if (o.orderNo != r.query.queryItemValue(QStringLiteral("orderNo")))
                        continue;
                    // Only a change into SUCCESS credits; setting SUCCESS on an order that already
                    // has it posts nothing more.
                    const bool credits = status == u"SUCCESS" && o.status != u"SUCCESS";
                    const QString was = o.status;
                    // Set before the credit so that onSucceeded receives the order as succeeded;
                    // the old status is kept to put back if the credit fails.
                    o.status = status;
                    if (credits) {
                        // The order succeeds with its credit or not at all.
                        Ledger &book = m_api.ledger(o.userId);
                        // The number of entries before the post marks the point the book is rolled
                        // back to.
                        const qsizetype posted = book.entries().size();
                        // The callback runs only once the post has gone through, and without a
                        // callback the post alone decides. If either fails, both the entry and the
                        // status are undone.
                        if (!book.post(Ledger::Kind::Deposit, o.recharge.toDouble(),
                                       o.remit ? QStringLiteral("Bank remittance") : QStringLiteral("USDT"),
                                       o.orderNo) ||
                            (onSucceeded && !onSucceeded(o))) {
                            book.rollBack(posted);
                            o.status = was;
                            return SandboxReply::error(400, QStringLiteral("This order's amount cannot be credited"));
                        }
                    }
                    return SandboxReply::envelope(json(o));
                }
            }
            return SandboxReply::error(404, QStringLiteral("No such order"));
        });
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/offline/records"),
                      {Param::hookSwitch(QStringLiteral("fail"))}, [this](const SandboxRequest &r) {
                          // Only "1" switches the failure on, and other values switch it off. The
                          // transfer lists and the deposit records both obey it, while single
                          // orders still answer.
                          m_recordsFail = r.query.queryItemValue(QStringLiteral("fail")) == QLatin1String("1");
                          return SandboxReply::envelope(QJsonValue());
                      });
    // 0 or none puts the usual window back.
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/offline/paywindow"),
                      {Param::integer(QStringLiteral("seconds"), 0, 30 * 86'400, 0)}, [this](const SandboxRequest &r) {
                          const qint64 seconds = r.integer(QStringLiteral("seconds"));
                          // Applies to orders made afterwards, since keep() fixes each deadline at
                          // creation: 90 seconds becomes 90000 ms, and orders already waiting keep
                          // the deadline they have.
                          m_payWindowMs = seconds > 0 ? seconds * 1000 : PayWindowMs;
                          return SandboxReply::envelope(QJsonValue());
                      });
}

// Gives the order its id, number and times, and stores it at the front, which keeps the list
// newest first. The reference points into the list, so use it before another order is added for
// that user.
OfflineOrderOperations::Order &OfflineOrderOperations::keep(Order o)
{
    o.id = m_nextId++;
    // The letter tells the kind and the digits are a fixed base plus the id, so two orders never
    // share a number as long as ids do not repeat. Id 7 makes a number ending in 507.
    o.orderNo = QStringLiteral("%1%2").arg(o.remit ? QStringLiteral("R") : QStringLiteral("U")).arg(20261217500 + o.id);
    o.createTime = double(QDateTime::currentMSecsSinceEpoch());
    o.deadline = o.createTime + double(m_payWindowMs);
    QList<Order> &list = orders(o.userId);
    list.prepend(o);
    return list.first();
}

// Puts an order in place directly, with any status and without the amount checks create() makes.
// An empty user id means the demo user.
OfflineOrderOperations::Order &OfflineOrderOperations::add(bool remit, const QString &status, const QString &recharge,
                                                           const QString &userId)
{
    Order o;
    o.userId = userId.isEmpty() ? MarketOperations::demoUser() : userId;
    o.remit = remit;
    o.channelId = remit ? QStringLiteral("104") : QLatin1String(networks[0].id);
    o.recharge = recharge;
    o.money = recharge;
    // Replaces the plain amount set above with the coins to send, and fills in the rate and fee
    // that coinsReported() later relies on.
    if (!remit)
        priceCoins(o, networks[0], recharge);
    o.currency = remit ? QStringLiteral("USD") : QStringLiteral("USDT");
    o.status = status;
    return keep(o);
}

// Both the id and the kind must match, so a remittance's id finds nothing on the coin paths. The
// pointer leads into the user's list, and null means no such order.
OfflineOrderOperations::Order *OfflineOrderOperations::find(const QString &user, qint64 id, bool remit)
{
    // No timer runs: an unpaid order lapses only when a lookup passes over it here, which is why
    // the lists call this for each order they show.
    for (Order &o : orders(user)) {
        if (o.id == id && o.remit == remit) {
            // An unpaid order times out at its deadline.
            if (o.status == QLatin1String("ORDER") && QDateTime::currentMSecsSinceEpoch() > o.deadline)
                o.status = QStringLiteral("TIMEOUT");
            return &o;
        }
    }
    return nullptr;
}

QJsonObject OfflineOrderOperations::json(const Order &o) const
{
    // An order still waiting has time left, however little: its lookup and this answer read the clock apart, and a
    // waiting order with nothing left would leave the payment card at 00:00 with nothing to end it.
    const double remaining =
        o.status == QLatin1String("ORDER") ? std::max<double>(1, o.deadline - QDateTime::currentMSecsSinceEpoch()) : 0;
    // The actual amounts stay empty until the order has succeeded.
    const bool success = o.status == QLatin1String("SUCCESS");
    // The remittanceNo is the order number with another R in front, so it starts with RR for a
    // remittance and RU for a coin order. report() builds the same text to find the order, so the
    // two must change together.
    QJsonObject out{{"id", o.id},
                    {"mtId", 0},
                    {"orderNo", o.orderNo},
                    {"remittanceNo", QString(QStringLiteral("R") + o.orderNo)},
                    {"orderRecharge", o.recharge},
                    {"orderMoney", o.money},
                    {"actualRecharge", success ? o.recharge : QString()},
                    {"actualMoney", success ? o.money : QString()},
                    {"currencyType", o.currency},
                    {"exchangeRate", QString()},
                    {"handingFee", o.fee},
                    {"handingFeeRate", o.feeRate},
                    {"createTime", o.createTime},
                    {"remainingTime", remaining},
                    {"remittanceStatus", o.status},
                    {"remittanceStatusName", statusName(o.status)},
                    {"pictureVoucher", o.report.value(QStringLiteral("pictureVoucher"))},
                    {"userId", o.userId}};
    // The rest depends on the kind: a remittance carries the receiving account and the sender's
    // bank details, a coin order the address and the transfer's ids. Before a report, the sender's
    // fields have no value.
    if (o.remit) {
        out.insert("receiptAccountName", QStringLiteral("Veltra Trading Ltd"));
        out.insert("receiptCardNo", QStringLiteral("GB29NWBK60161331926819"));
        out.insert("receiptBank", QStringLiteral("NatWest Bank"));
        out.insert("swiftCode", QStringLiteral("NWBKGB2L"));
        out.insert("receiptBranch", QStringLiteral("London City"));
        out.insert("userActualMoney", o.report.value(QStringLiteral("actualMoney")));
        out.insert("userCardNo", o.report.value(QStringLiteral("cardNo")));
        out.insert("userName", o.report.value(QStringLiteral("name")));
        // Read as local time; a time that is absent or in another format is sent as 0.
        const QDateTime time = QDateTime::fromString(o.report.value(QStringLiteral("time")).toString(),
                                                     QStringLiteral("yyyy-MM-dd HH:mm"));
        out.insert("userTime", time.isValid() ? double(time.toMSecsSinceEpoch()) : 0.0);
    } else {
        const Network *network = networkOf(o.channelId);
        out.insert("receiveAddress", network ? QLatin1String(network->address) : QLatin1String(""));
        out.insert("payChannel", network ? QLatin1String(network->name) : QLatin1String(""));
        out.insert("txId", o.report.value(QStringLiteral("txID")));
        out.insert("fromId", o.report.value(QStringLiteral("from")));
    }
    return out;
}

// Every check comes before keep(), so a refused request leaves no order behind and uses up no id.
SandboxReply OfflineOrderOperations::create(const SandboxRequest &request, bool remit)
{
    const QString channelId = request.params.value(QStringLiteral("channelId"));
    const QJsonObject channel = DepositOperations::channelOf(channelId);
    // An empty object is how an unknown channel shows.
    if (channel.isEmpty())
        return SandboxReply::error(400, remit ? QStringLiteral("Unknown channel") : QStringLiteral("Unknown network"));
    const WireInput::Checked amount =
        DepositOperations::checkAmount(request.params.value(QStringLiteral("orderRecharge")), channel);
    if (!amount)
        return amount.reply();
    const QString recharge = amount.value.toString();
    Order o;
    o.userId = m_api.userIdOf(request);
    o.remit = remit;
    o.channelId = channelId;
    o.recharge = recharge;
    if (remit) {
        // A remittance takes its currency from the channel's rate entry, so a channel without one
        // cannot be used.
        const QJsonObject rate = DepositOperations::rateOf(channelId);
        if (rate.isEmpty())
            return SandboxReply::error(400, QStringLiteral("Unknown channel"));
        o.currency = rate.value(QStringLiteral("currency")).toString();
        o.money = DepositOperations::convert(recharge, channelId);
    } else {
        // A channel can be known and still be no coin network; such an id is turned away here.
        const Network *network = networkOf(channelId);
        if (!network)
            return SandboxReply::error(400, QStringLiteral("Unknown network"));
        o.currency = QStringLiteral("USDT");
        priceCoins(o, *network, recharge);
    }
    // The answer is built from the stored order, because the id, number and deadline are only set
    // by keep().
    return SandboxReply::envelope(json(keep(o)));
}

// The lookup can itself time the order out, so a client asking again after the deadline is told
// TIMEOUT.
SandboxReply OfflineOrderOperations::detail(const SandboxRequest &request, bool remit)
{
    const Order *o = find(m_api.userIdOf(request), request.integer(QStringLiteral("id")), remit);
    return o ? SandboxReply::envelope(json(*o)) : SandboxReply::error(404, QStringLiteral("No such order"));
}

// An order past its deadline is timed out by the lookup first, and is then refused like one
// already reported.
SandboxReply OfflineOrderOperations::cancel(const SandboxRequest &request, bool remit)
{
    Order *o = find(m_api.userIdOf(request), request.integer(QStringLiteral("id")), remit);
    if (!o)
        return SandboxReply::error(404, QStringLiteral("No such order"));
    if (o->status != QLatin1String("ORDER"))
        return SandboxReply::error(500, QStringLiteral("This order can no longer be cancelled"));
    o->status = QStringLiteral("CANCEL");
    return SandboxReply::envelope(QJsonValue());
}

// Takes the user's word on what was sent and puts the order under review. The order is named by
// its remittanceNo, not its id.
SandboxReply OfflineOrderOperations::report(const SandboxRequest &request, bool remit)
{
    const QString remittanceNo = request.params.value(QStringLiteral("remittanceNo"));
    for (Order &o : orders(m_api.userIdOf(request))) {
        if (o.remit != remit || QStringLiteral("R") + o.orderNo != remittanceNo)
            continue;
        // WAIT is let through too, so the user can send a corrected report while the first is
        // under review.
        if (o.status != QLatin1String("ORDER") && o.status != QLatin1String("WAIT"))
            return SandboxReply::error(500, QStringLiteral("This order is closed"));
        const QStringList needed = remit ? QStringList{"actualMoney", "cardNo", "name", "pictureVoucher"}
                                         : QStringList{"amount", "from", "txID", "pictureVoucher"};
        for (const QString &key : needed) {
            if (request.params.value(key).isEmpty())
                return SandboxReply::error(400, QStringLiteral("%1 is required").arg(key));
        }
        if (!isUploaded(request.params.value(QStringLiteral("pictureVoucher"))))
            return SandboxReply::error(400, QStringLiteral("Upload the screenshot first"));
        // Null for a remittance; the steps below use it to tell the two kinds apart, so a coin
        // order without a network must be refused first.
        const Network *network = remit ? nullptr : networkOf(o.channelId);
        if (!remit && !network)
            return SandboxReply::error(400, QStringLiteral("Unknown network"));
        // What the report says was sent, in the order's own currency: the remittance's money, a coin transfer's
        // coins to the coin's decimals. Both are held to the channel's limits.
        WireInput::Checked sent;
        if (network) {
            // These are the dollar limits turned into coins, since the amount in the report is in
            // coins.
            const auto [bottom, top] = coinLimits(o, *network);
            sent = WireInput::coins(request.params.value(QStringLiteral("amount")), coinDecimals(*network), o.currency,
                                    bottom, top);
        } else {
            sent = DepositOperations::checkAmount(request.params.value(QStringLiteral("actualMoney")),
                                                  DepositOperations::channelOf(o.channelId));
        }
        // The last refusal: nothing on the order has changed up to here, so a rejected report
        // leaves an earlier one as it was.
        if (!sent)
            return sent.reply();
        // The fields are stored under the names they came with, which json() reads back. A second
        // report overwrites the fields it carries, and those it leaves out keep their earlier
        // values.
        for (auto it = request.params.cbegin(); it != request.params.cend(); ++it)
            o.report.insert(it.key(), it.value());
        // The amount kept is the number the rule read ("1e2" is 100), as every page then shows it.
        o.report.insert(network ? QStringLiteral("amount") : QStringLiteral("actualMoney"), sent.value.toString());
        // The coins a transfer's report says were sent are the order's from then on: their dollars are what is
        // credited, so every page shows the one amount at the one rate.
        if (network)
            coinsReported(o, sent.value);
        // From here the order can no longer be cancelled, and the deadline stops counting, as
        // find() times out only orders at ORDER.
        o.status = QStringLiteral("WAIT");
        return SandboxReply::envelope(QJsonValue());
    }
    return SandboxReply::error(404, QStringLiteral("No such order"));
}

// Shows one kind only, in the list's own order, which is already newest first.
SandboxReply OfflineOrderOperations::list(const SandboxRequest &request, bool remit)
{
    if (m_recordsFail)
        return SandboxReply::error(500, QStringLiteral("Records unavailable"));
    const qint64 pageNo = request.integer(QStringLiteral("pageNo"));
    const qint64 pageSize = request.integer(QStringLiteral("pageSize"));
    QJsonArray page;
    // Counts only orders of the requested kind, so the other kind leaves no gaps in a page.
    int index = 0;
    const QString user = m_api.userIdOf(request);
    for (Order &o : orders(user)) {
        if (o.remit != remit)
            continue;
        find(user, o.id, remit); // times out a lapsed order
        // Page 2 at 20 a page takes the orders at 20 to 39. The loop goes on after the page is
        // full, so lapsed orders outside it are timed out as well.
        if (index >= (pageNo - 1) * pageSize && index < pageNo * pageSize)
            page.append(json(o));
        ++index;
    }
    return SandboxReply::envelope(page);
}

// Finds an order by number among the offline ones first, then among the web channel's.
SandboxReply OfflineOrderOperations::orderDetail(const SandboxRequest &request)
{
    const QString orderNo = request.params.value(QStringLiteral("orderNo"));
    const QString user = m_api.userIdOf(request);
    for (const Order &o : orders(user)) {
        if (o.orderNo != orderNo)
            continue;
        return SandboxReply::envelope(QJsonObject{{"currencyType", o.currency},
                                                  {"paymentMoney", o.money},
                                                  {"orderMoney", o.money},
                                                  {"expectReceiptTime", o.remit ? 4320 : 90},
                                                  {"failReason", QString()},
                                                  {"handingFee", o.fee},
                                                  {"handingFeeRate", o.feeRate},
                                                  {"id", o.id},
                                                  {"orderNo", o.orderNo},
                                                  {"orderRecharge", o.recharge},
                                                  {"orderStatus", o.status}});
    }
    // A web order belonging to someone else is not shown but falls through to the same answer as
    // an unknown number.
    if (m_web && m_web->orders().value(orderNo).userId == user) {
        // value() returns a copy, which this reference keeps alive to the end of the block.
        const DepositOperations::Order &o = m_web->orders().value(orderNo);
        // A web order's currency is looked up from its channel, where an offline order carries its
        // own.
        const QJsonObject rate = DepositOperations::rateOf(o.channelId);
        return SandboxReply::envelope(
            QJsonObject{{"currencyType", rate.value(QStringLiteral("currency"))},
                        {"paymentMoney", DepositOperations::paymentOf(o)},
                        {"orderMoney", o.money},
                        {"expectReceiptTime", 30},
                        {"handingFee", o.fee},
                        {"handingFeeRate", o.feeRate},
                        {"orderNo", o.orderNo},
                        {"orderRecharge", o.money},
                        {"orderStatus", o.paid ? QStringLiteral("SUCCESS") : QStringLiteral("WAIT")}});
    }
    return SandboxReply::error(404, QStringLiteral("No such order"));
}

SandboxReply OfflineOrderOperations::orderList(const SandboxRequest &request)
{
    if (m_recordsFail)
        return SandboxReply::error(500, QStringLiteral("Records unavailable"));
    // Every deposit the user made, through the web channels or offline, newest first.
    QList<QJsonObject> rows;
    // Gives both sources the same shape, so they can be sorted and paged as one list.
    const auto row = [](double time, const QString &money, const QString &status, const QString &channelId,
                        const QString &orderNo) {
        return QJsonObject{{"orderTime", time},       {"orderMoney", money},
                           {"orderStatus", status},   {"orderStatusName", statusName(status)},
                           {"payChannel", channelId}, {"orderNo", orderNo},
                           {"channelName", QString()}};
    };
    const QString user = m_api.userIdOf(request);
    if (m_web) {
        // Web orders know only paid or not, which is shown as SUCCESS or WAIT.
        for (const DepositOperations::Order &o : m_web->orders()) {
            if (o.userId != user)
                continue;
            rows.append(row(o.createTime, o.money, o.paid ? QStringLiteral("SUCCESS") : QStringLiteral("WAIT"),
                            o.channelId, o.orderNo));
        }
    }
    for (Order &o : orders(user)) {
        find(user, o.id, o.remit); // times out a lapsed order
        // Uses the top-up in dollars, not the coins or foreign money to be sent. The status is
        // read after the lookup, so a lapsed order appears as timed out.
        rows.append(row(o.createTime, o.recharge, o.status, o.channelId, o.orderNo));
    }
    // Needed because the two sources are appended one after the other. Rows with equal times keep
    // that order, web before offline.
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QStringLiteral("orderTime")).toDouble() > b.value(QStringLiteral("orderTime")).toDouble();
    });
    const qint64 pageNo = request.integer(QStringLiteral("pageNo"));
    const qint64 pageSize = request.integer(QStringLiteral("pageSize"));
    QJsonArray page;
    // Page 3 at 20 a page starts at row 40; a page past the end is an empty list, not an error.
    // The page number must be at least 1, or the index would start below zero.
    for (qsizetype i = qsizetype(pageNo - 1) * pageSize; i < rows.size() && page.size() < pageSize; ++i)
        page.append(rows.at(i));
    return SandboxReply::envelope(page);
}
