/*
 * Plays the payment provider and the first-deposit promotion. A deposit starts in h5Page(), which
 * checks the amount, stores an order with its fee and hands back the address of the payment page;
 * that page's button calls confirm(), which posts the money to the user's ledger. confirm() then
 * lets depositArrived() add what the promotion pages promised, and the order counts as paid only
 * when all of it was posted. Channel terms and promotion figures come from the fixtures, through
 * the same helpers for display and for crediting, so the amounts shown and booked agree. Amounts
 * mostly travel as decimal text.
 */
#include "DepositOperations.h"

#include "ApiOperations.h"
#include "FixtureStore.h"
#include "WireInput.h"
#include "extension/DecimalText.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

// payPage() fills the markers between percent signs by name, which leaves the "100%" of the style
// alone. The script reports to the app through the web view's message handlers and does nothing
// there in a plain browser. onloadend runs after a failed request too: the empty answer does not
// parse, its code is not 200, and the page shows the failure. The app hears rechargeEvent first
// and close 300 ms later.
const char *const payPageHtml = R"html(<!doctype html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Veltra Pay</title>
<style>
body { font-family: sans-serif; margin: 24px; color: #2A314D; }
.amount { font-size: 32px; font-weight: bold; margin: 16px 0; }
button { display: block; width: 100%; margin: 12px 0; padding: 14px; font-size: 17px; border-radius: 8px; border: 0; }
#pay { background: #4F61C0; color: white; }
#cancel { background: #EBECF3; }
</style>
<script>
var order = '%ORDER%';
function post(name, body) {
  if (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers[name])
    window.webkit.messageHandlers[name].postMessage(body || {});
}
function pay() {
  var request = new XMLHttpRequest();
  request.open('GET', '/h5/pay/confirm?orderNo=' + encodeURIComponent(order));
  request.onloadend = function () {
    var answer = {};
    try { answer = JSON.parse(request.responseText); } catch (e) {}
    if (answer.code !== 200) {
      document.getElementById('state').textContent = answer.msg || 'The payment failed';
      return;
    }
    document.getElementById('state').textContent = 'Paid';
    post('rechargeEvent', {orderNo: order});
    setTimeout(function () { post('close', {}); }, 300);
  };
  request.send();
}
</script></head><body>
<h3>Veltra Pay (sandbox)</h3>
<div>Order %ORDER%</div>
<div class="amount">%PAYMENT%</div>
<div>%MONEY% USD and a fee of %FEE% USD</div>
<div id="state">Waiting for payment</div>
<button id="pay" onclick="pay()">Pay</button>
<button id="cancel" onclick="post('close', {})">Cancel</button>
</body></html>)html";

// Sends the text as it is, without the JSON envelope the API replies have.
SandboxReply html(const QString &text)
{
    SandboxReply reply;
    reply.raw = text.toUtf8();
    reply.contentType = "text/html; charset=utf-8";
    return reply;
}

} // namespace

// The handlers that capture this need the object to stay in place while the server may call them.
// The rate list needs no object, as the rates are a fixed table.
DepositOperations::DepositOperations(SandboxServer &server, const ApiOperations &api)
    : m_server(server)
    , m_api(api)
{
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/pay/h5/h5Page"),
                      [this](const SandboxRequest &r) { return h5Page(r); });
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/pay/exchange/rate/list"), [](const SandboxRequest &r) {
        const QJsonObject rate = rateOf(r.params.value(QStringLiteral("channelId")));
        return rate.isEmpty() ? SandboxReply::error(500, QStringLiteral("Unknown channel"))
                              : SandboxReply::envelope(rate);
    });
    server.setHandler(QStringLiteral("GET"), QLatin1String(PayPage),
                      [this](const SandboxRequest &r) { return payPage(r); });
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/h5/pay/confirm"),
                      [this](const SandboxRequest &r) { return confirm(r); });
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/activity/deposit/info"), [this](const SandboxRequest &r) {
        // The activity disappears as an error reply, not as an empty one, once it is no longer
        // offered to this user.
        if (!activityOffered(m_api.userIdOf(r)))
            return SandboxReply::error(500, QStringLiteral("No activity"));
        QJsonObject info = activity(m_server.baseUrl());
        // The latest deposits of other clients came in the last hours.
        QJsonArray history = info[QStringLiteral("depositHistory")].toArray();
        // Forty minutes times 1, 4, 7 and so on: the rows are 40, 160 and 280 minutes old, counted
        // from each request. Elements of a QJsonArray are read as copies, so the changed row must
        // be put back, and the array into info after the loop.
        for (qsizetype i = 0; i < history.size(); ++i) {
            QJsonObject row = history.at(i).toObject();
            row.insert(QStringLiteral("orderTime"), QString::number(clock() - (i * 3 + 1) * 2'400'000));
            history.replace(i, row);
        }
        info.insert(QStringLiteral("depositHistory"), history);
        return SandboxReply::envelope(info);
    });
    // The offer ends at one moment: every answer tells the time left until then, so a countdown shown again goes
    // on where it was.
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/activity/transfer/calcTransferInfo"),
                      [this](const SandboxRequest &r) {
                          // The user's first request starts the countdown, and later ones keep the
                          // stored end. This comes before transferOffer(), which changes nothing
                          // and takes a missing deadline for the full time.
                          const QString user = m_api.userIdOf(r);
                          if (!m_transferDeadlines.contains(user))
                              m_transferDeadlines.insert(user, clock() + TransferOfferMs);
                          return SandboxReply::envelope(transferOffer(user));
                      });
}

// The offer as it stands now for this user: the fixture's figures, zero when it is not open to the
// user, reduced when its time has run out. Both the page's request and depositArrived() use it, so
// what is credited follows the clock as the display does.
QJsonObject DepositOperations::transferOffer(const QString &userId) const
{
    QJsonObject offer = FixtureStore()
                            .find(QStringLiteral("GET"), QStringLiteral("/activity/transfer/calcTransferInfo"))
                            .value_or(QJsonValue())
                            .toObject();
    // The first deposit takes the offer up: nothing is left to offer after it.
    if (!activityOffered(userId)) {
        for (const char *key : {"cashBonus", "lossMoney", "nextTime"})
            offer.insert(QLatin1String(key), QStringLiteral("0"));
        return offer;
    }
    // A user who deposits without having opened the offer has no deadline yet and gets it in full.
    const auto deadline = m_transferDeadlines.constFind(userId);
    const qint64 left =
        deadline != m_transferDeadlines.cend() ? std::max<qint64>(0, *deadline - clock()) : TransferOfferMs;
    // Past the deadline the part it warned of is lost.
    if (left == 0) {
        // The bonus must be reduced before lossMoney is cleared, or it would subtract 0. With a
        // bonus of 100 and a loss of 30, the offer goes on at 70 with nothing more to lose. Both
        // are decimal text, so no binary rounding enters.
        offer.insert(QStringLiteral("cashBonus"),
                     decimalCalculate(offer.value(QStringLiteral("cashBonus")).toString(), DecimalOperation::subtract,
                                      offer.value(QStringLiteral("lossMoney")).toString()));
        offer.insert(QStringLiteral("lossMoney"), QStringLiteral("0"));
    }
    // The time left in milliseconds, 0 once the deadline has passed.
    offer.insert(QStringLiteral("nextTime"), QString::number(left));
    return offer;
}

// Adds the first deposit's rewards. True also means there was nothing to add; false means the
// ledger refused an entry, and those made here before it are taken back. The deposit itself is the
// caller's entry and the caller's to undo.
bool DepositOperations::depositArrived(const QString &userId, const QString &dollars, const QString &channelId)
{
    if (!activityOffered(userId))
        return true;
    // What the pages promised this deposit: the activity's bonus for its amount and channel, and the transfer offer's
    // total when that is more (the bar shows the activity's bonus and the offer's total beside it).
    const double bonus = firstDepositBonus(dollars, channelId);
    // Taken before anything is posted. The larger of the two sums is what the user gets in total,
    // split over two entries: a bonus of 50 and an offer of 80 post 50 and 30, while an offer of
    // 40 adds nothing to the 50.
    const double offered = transferOffer(userId).value(QStringLiteral("cashBonus")).toString().toDouble();
    Ledger &book = m_api.ledger(userId);
    // The ledger's length serves as a mark to return to. The caller's deposit lies before it and
    // survives this rollback.
    const qsizetype posted = book.entries().size();
    const auto refused = [&book, posted] {
        book.rollBack(posted);
        return false;
    };
    // Zero amounts are skipped, so a deposit without a bonus is not taken for a refused one.
    if (bonus > 0 && !book.post(Ledger::Kind::CashBonus, bonus, QStringLiteral("First deposit bonus")))
        return refused();
    if (offered > bonus && !book.post(Ledger::Kind::CashBonus, offered - bonus, QStringLiteral("Deposit now bonus")))
        return refused();
    const double cashback = firstDepositCashback(dollars);
    if (cashback > 0) {
        // post() gives back the new entry, or null when it refuses. Source and expiry are set on
        // that entry afterwards, so the null test has to come first.
        Ledger::Entry *credit =
            book.post(Ledger::Kind::CashbackCredit, cashback, QStringLiteral("Deposit cashback"), {}, clock());
        if (!credit)
            return refused();
        credit->source = QStringLiteral("DEPOSIT");
        credit->expireTime = clock() + CashbackLifeMs;
    }
    // Reached only when each posting went through; a refused deposit is not noted as the user's
    // first. The callback then gets the total of both bonus entries, without the cashback.
    m_deposited.insert(userId);
    if (onFirstDeposit)
        onFirstDeposit(userId, std::max(bonus, offered));
    return true;
}

// Joins two fixtures by channel id, in the order the activity names them. A channel named there
// but absent from the channel list drops out. The ids are compared as JSON values, so they must
// have the same type in both: the text "101" does not equal the number 101.
QJsonObject DepositOperations::activity(const QString &baseUrl)
{
    FixtureStore fixtures;
    fixtures.setBaseUrl(baseUrl);
    QJsonObject info = fixtures.find(QStringLiteral("GET"), QStringLiteral("/activity/deposit/info"))
                           .value_or(QJsonValue())
                           .toObject();
    // The activity names its channels; their terms (limits, fee, reward, amounts) are the deposit page's own.
    const QJsonArray channels =
        fixtures.find(QStringLiteral("GET"), QStringLiteral("/pay/channel/list")).value_or(QJsonValue()).toArray();
    QJsonArray methods;
    for (const QJsonValue &named : info[QStringLiteral("payMethod")].toArray()) {
        for (const QJsonValue &channel : channels) {
            if (channel[QStringLiteral("id")] == named[QStringLiteral("id")])
                methods.append(channel);
        }
    }
    info.insert(QStringLiteral("payMethod"), methods);
    return info;
}

// With tiers at 100, 500 and 1000, an amount of 700 gets the 500 tier, exactly 500 gets it too,
// and 50 gets none. The loop stops at the first tier above the amount, so an unsorted fixture
// would hide tiers behind a larger one.
std::optional<QJsonObject> DepositOperations::tierOf(double amount)
{
    // The highest tier the amount reaches, as the activity page picks it (tiers in ascending order).
    std::optional<QJsonObject> found;
    for (const QJsonValue &tier : activity()[QStringLiteral("depositBonus")].toArray()) {
        if (amount < tier[QStringLiteral("money")].toString().toDouble())
            break;
        found = tier.toObject();
    }
    return found;
}

// A fixed sum for the tier plus a percentage for the channel: 500 with a tier bonus of 50 and a
// channel reward of 2 gives 50 + 500 * 2 / 100 = 60. The percentage counts below the lowest tier
// as well; a channel outside the activity adds nothing.
double DepositOperations::firstDepositBonus(const QString &dollars, const QString &channelId)
{
    const double amount = dollars.toDouble();
    const std::optional<QJsonObject> tier = tierOf(amount);
    double bonus = tier ? tier->value(QStringLiteral("cashBonus")).toString().toDouble() : 0;
    for (const QJsonValue &channel : activity()[QStringLiteral("payMethod")].toArray()) {
        if (channel[QStringLiteral("id")].toString() == channelId)
            bonus += amount * channel[QStringLiteral("rewardCashbonus")].toString().toDouble() / 100;
    }
    return bonus;
}

// Depends on the tier alone; the channel plays no part, and below the lowest tier it is 0.
double DepositOperations::firstDepositCashback(const QString &dollars)
{
    const std::optional<QJsonObject> tier = tierOf(dollars.toDouble());
    return tier ? tier->value(QStringLiteral("cashback")).toString().toDouble() : 0;
}

// Units of the channel's currency for one dollar, as text for the decimal arithmetic, with the
// decimals a payment has. An unknown channel gives an empty object, which the callers test; a new
// channel needs a row here before h5Page() takes an order for it.
QJsonObject DepositOperations::rateOf(const QString &channelId)
{
    static const QHash<QString, QJsonObject> rates = {
        {QStringLiteral("101"), {{"currency", "CNY"}, {"rate", "7.1234"}, {"digits", 2}}},
        {QStringLiteral("102"), {{"currency", "EUR"}, {"rate", "0.9213"}, {"digits", 2}}},
        {QStringLiteral("103"), {{"currency", "USD"}, {"rate", "1"}, {"digits", 2}}},
        {QStringLiteral("104"), {{"currency", "USD"}, {"rate", "1"}, {"digits", 2}}},
        {QStringLiteral("105"), {{"currency", "USDT"}, {"rate", "0.9987"}, {"digits", 4}}},
    };
    return rates.value(channelId);
}

// Looks in the main list first, then in the sublist, and takes the first match; an empty object
// means the channel is unknown.
QJsonObject DepositOperations::channelOf(const QString &channelId)
{
    const FixtureStore fixtures;
    for (const char *list : {"/pay/channel/list", "/pay/channel/sublist"}) {
        for (const QJsonValue &channel :
             fixtures.find(QStringLiteral("GET"), QLatin1String(list)).value_or(QJsonValue()).toArray()) {
            if (channel[QStringLiteral("id")].toString() == channelId)
                return channel.toObject();
        }
    }
    return {};
}

// Holds the amount against the channel's own limits. The result tests as false when refused and
// then carries the reply to send.
WireInput::Checked DepositOperations::checkAmount(const QString &dollars, const QJsonObject &channel)
{
    return WireInput::amount(dollars, channel[QStringLiteral("limitMinMoney")].toString(),
                             channel[QStringLiteral("limitMaxMoney")].toString());
}

// Nothing is stored until user, channel and amount have passed, in that order. The channel must
// come first, as its limits are needed for the amount, and it must have both terms and a rate, or
// the payment page could not convert.
SandboxReply DepositOperations::h5Page(const SandboxRequest &request)
{
    const QString user = m_api.userIdOf(request);
    if (user.isEmpty())
        return SandboxReply::error(402, QStringLiteral("Please log in"));
    const QString channelId = request.params.value(QStringLiteral("channelId"));
    const QJsonObject channel = channelOf(channelId);
    if (rateOf(channelId).isEmpty() || channel.isEmpty())
        return SandboxReply::error(500, QStringLiteral("Unknown channel"));
    const WireInput::Checked amount = checkAmount(request.params.value(QStringLiteral("money")), channel);
    if (!amount)
        return amount.reply();
    // The checked value, not the request's text, is used from here on: for the order, the fee and
    // the address.
    const QString money = amount.value.toString();
    // Orders begin unpaid, and the counter gives each its own number, the key that the page and
    // the confirmation find it by.
    Order order{user, QStringLiteral("D%1").arg(20261217000 + m_nextOrder++), channelId, money, false};
    order.createTime = double(QDateTime::currentMSecsSinceEpoch());
    // The fee the deposit page announced for this channel.
    order.feeRate = commissionOf(channel);
    // Fixed with the order, so the page and the callback see the fee of the moment it was opened.
    order.fee = feeOf(money, order.feeRate);
    // The table keeps a copy, so the order must be complete by now; later changes to the local one
    // would be lost.
    m_orders.insert(order.orderNo, order);
    QUrlQuery query;
    // The payment page looks the order up by this number and shows the stored amount; the money in
    // the address beside it is not read there.
    query.addQueryItem(QStringLiteral("orderNo"), order.orderNo);
    query.addQueryItem(QStringLiteral("money"), money);
    return SandboxReply::envelope(QJsonObject{{"openAddress", QString(m_server.baseUrl() + QLatin1String(PayPage) +
                                                                      u'?' + query.toString(QUrl::FullyEncoded))}});
}

// A channel without a commission counts as "0", so feeOf() gets a number to calculate with.
QString DepositOperations::commissionOf(const QJsonObject &channel)
{
    const QString commission = channel[QStringLiteral("commission")].toString();
    return commission.isEmpty() ? QStringLiteral("0") : commission;
}

// The commission is a percentage: 250 at 1.5 gives 250 * 1.5 / 100 = 3.75.
QString DepositOperations::feeOf(const QString &dollars, const QString &commission)
{
    return decimalCalculate(decimalCalculate(dollars, DecimalOperation::multiply, commission), DecimalOperation::divide,
                            QStringLiteral("100"));
}

// 100 dollars on channel 101 give 100 * 7.1234 = 712.34. The channel must be one rateOf() knows;
// h5Page() sees to that before an order exists.
QString DepositOperations::convert(const QString &dollars, const QString &channelId)
{
    const QJsonObject rate = rateOf(channelId);
    return decimalCalculate(dollars, DecimalOperation::multiply, rate.value(QStringLiteral("rate")).toString(),
                            rate.value(QStringLiteral("digits")).toInt(), false);
}

// The fee is added in dollars before the conversion: 100 and a fee of 2 on channel 105 make 102 *
// 0.9987 = 101.8674 USDT. The ledger is credited with the money alone, without the fee.
QString DepositOperations::paymentOf(const Order &order)
{
    // As the deposit page works it out: the amount and its fee, at the channel's rate.
    return convert(decimalCalculate(order.money, DecimalOperation::add, order.fee), order.channelId);
}

// Only shows the order, so opening or reloading the page pays nothing. An unknown order gets a
// small page, since a web view displays the answer.
SandboxReply DepositOperations::payPage(const SandboxRequest &request) const
{
    const auto order = m_orders.constFind(request.query.queryItemValue(QStringLiteral("orderNo")));
    if (order == m_orders.constEnd())
        return html(QStringLiteral("<!doctype html><p>Unknown order</p>"));
    // Order numbers and amounts are the sandbox's own texts; escape them all the same.
    return html(QString::fromUtf8(payPageHtml)
                    .replace(QLatin1String("%ORDER%"), order->orderNo.toHtmlEscaped())
                    .replace(QLatin1String("%PAYMENT%"),
                             QString(paymentOf(*order) + u' ' +
                                     rateOf(order->channelId).value(QStringLiteral("currency")).toString())
                                 .toHtmlEscaped())
                    .replace(QLatin1String("%MONEY%"), order->money.toHtmlEscaped())
                    .replace(QLatin1String("%FEE%"), order->fee.toHtmlEscaped()));
}

// May be called again for the same order: a paid one gets the same success reply, with no second
// credit and no second callback.
SandboxReply DepositOperations::confirm(const SandboxRequest &request)
{
    // The page's script sends nothing but the order number, so account, amount and channel come
    // from the stored order.
    auto order = m_orders.find(request.query.queryItemValue(QStringLiteral("orderNo")));
    if (order == m_orders.end())
        return SandboxReply::error(500, QStringLiteral("Unknown order"));
    if (!order->paid) {
        // Paid with its credit or not at all.
        Ledger &book = m_api.ledger(order->userId);
        // Marked before the deposit is posted, so this rollback removes it too; the one in
        // depositArrived() reaches back only to the rewards.
        const qsizetype posted = book.entries().size();
        // The deposit goes first and the rewards follow only if it was accepted. When either is
        // refused, the ledger returns to its earlier length and the order stays unpaid, so it can
        // be confirmed again.
        if (!book.post(Ledger::Kind::Deposit, order->money.toDouble(), QStringLiteral("Deposit"), order->orderNo) ||
            !depositArrived(order->userId, order->money, order->channelId)) {
            book.rollBack(posted);
            return SandboxReply::error(500, QStringLiteral("This order's amount cannot be credited"));
        }
        // Set before the callback, which therefore receives the order as paid, once per order.
        order->paid = true;
        if (onPaid)
            onPaid(*order);
    }
    return SandboxReply::envelope(QJsonObject{{"orderNo", order->orderNo}});
}
