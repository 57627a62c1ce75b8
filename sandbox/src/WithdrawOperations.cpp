/*
 * Serves the withdrawal pages of the sandbox: fee and limit figures, a preview, booking, the order
 * list and revoking, plus hooks that set up test situations. Each user has a desk holding
 * beneficiaries, orders and failure switches, while the money itself lives in the ledger of that
 * user's trading book. A page request resolves its user in guarded, gets the desk and then reaches
 * its handler; hooks skip the login and start from the demo user's desk. Booking and giving back
 * both post to the ledger first and touch the order only once the posts have held, so orders and
 * ledger stay in step.
 */
#include "WithdrawOperations.h"

#include "ApiOperations.h"
#include "MarketOperations.h"
#include "TradeOperations.h"
#include "WireInput.h"
#include "extension/Decimal.h"

#include <QDateTime>
#include <QJsonArray>

namespace {
// Answer for a request that resolves to no user; guarded sends it before a desk is looked up or
// created.
SandboxReply expired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

// Text that does not parse counts as 0 instead of being refused. That suits figures this code
// holds itself, such as rates, limits and stored amounts; the amount a user types goes through
// WireInput::amount, which can refuse it.
Decimal dec(const QString &text)
{
    return Decimal::parse(text).value_or(Decimal(0));
}

// Each dollar withdrawn forfeits this much of the cash bonus, as the withdrawal page warns.
const QString bonusLossFactor = QStringLiteral("0.1");

// Sent when the ledger refuses a post. By then the entries of the attempt are rolled back and the
// order is neither added nor changed.
SandboxReply unbookable()
{
    return SandboxReply::error(500, QStringLiteral("This withdrawal cannot be booked"));
}

// A status missing from the table comes back unchanged. The status hook relies on this to
// recognise unknown ones, so no entry may have a display name equal to its code.
QString statusName(const QString &status)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("WAIT"), QStringLiteral("Under review")},
        {QStringLiteral("ORDER"), QStringLiteral("Under review")},
        {QStringLiteral("VERIFY_PASS"), QStringLiteral("Approved")},
        {QStringLiteral("PROCESSING"), QStringLiteral("Wiring")},
        {QStringLiteral("SUCCESS"), QStringLiteral("Successful")},
        {QStringLiteral("FAIL"), QStringLiteral("Failed")},
        {QStringLiteral("TIMEOUT"), QStringLiteral("Timed out")},
        {QStringLiteral("CANCEL"), QStringLiteral("Revoked")},
        {QStringLiteral("REFUNDED"), QStringLiteral("Refunded")},
    };
    return names.value(status, status);
}

// One rule for both the cancel route and the cancelAble field of an order, so the button the app
// shows and the answer it gets agree.
bool isOpen(const QString &status)
{
    return status == QLatin1String("WAIT") || status == QLatin1String("ORDER");
}

// Statuses that end a withdrawal without paying it out. Reaching one makes setStatus post the
// amount and the forfeited bonus back to the ledger.
bool givesMoneyBack(const QString &status)
{
    return status == QLatin1String("FAIL") || status == QLatin1String("TIMEOUT") || status == QLatin1String("CANCEL") ||
           status == QLatin1String("REFUNDED");
}

// The EPAY beneficiary a new desk starts with, also put back by the beneficiary hook when none is
// saved. Previews and order records read cardBank and cardNumber from it, so those keys must keep
// their names.
QJsonObject epaySeed()
{
    return QJsonObject{{QStringLiteral("idType"), QStringLiteral("Passport")},
                       {QStringLiteral("idNumber"), QStringLiteral("TK1234567")},
                       {QStringLiteral("issueDate"), QStringLiteral("2019-04-01")},
                       {QStringLiteral("expireDate"), QStringLiteral("2029-03-31")},
                       {QStringLiteral("firstname"), QStringLiteral("Demo")},
                       {QStringLiteral("lastname"), QStringLiteral("Trader")},
                       {QStringLiteral("bankId"), QStringLiteral("101")},
                       {QStringLiteral("cardBank"), QStringLiteral("Mizuho Bank")},
                       {QStringLiteral("branchName"), QStringLiteral("Marunouchi")},
                       {QStringLiteral("cardNumber"), QStringLiteral("1234567890123456")},
                       {QStringLiteral("phone"), QStringLiteral("81-9012345678")},
                       {QStringLiteral("email"), QLatin1String(ApiOperations::DemoEmail)},
                       {QStringLiteral("city"), QStringLiteral("Tokyo")},
                       {QStringLiteral("address"), QStringLiteral("1-2-3 Marunouchi, Chiyoda")},
                       {QStringLiteral("birthdayDate"), QStringLiteral("1990-01-01")},
                       {QStringLiteral("gender"), QStringLiteral("MALE")},
                       {QStringLiteral("idField"), 501}};
}

// Dollars in the receiving currency, cut to cents.
QString inCurrency(const Decimal &dollars, const QString &rate)
{
    // Cutting rather than rounding up keeps the shown sum from exceeding what the dollars are
    // worth: 10.01 less a 2% fee is 9.8098, which at rate 1 shows as 9.80.
    return (dollars * dec(rate)).rounded(2, Decimal::RoundingMode::Down).toString();
}

// The ZOTA counterpart of epaySeed. The bank and account sit under other keys here, bankName and
// bankAccountNumber, which is why readers choose the key by channel type.
QJsonObject zotaSeed()
{
    return QJsonObject{{QStringLiteral("name"), QStringLiteral("Demo Trader")},
                       {QStringLiteral("nameInKatakana"), QStringLiteral("デモ トレーダー")},
                       {QStringLiteral("bankAccountType"), QStringLiteral("ORDINARY")},
                       {QStringLiteral("bankAccountTypeDesc"), QStringLiteral("Ordinary")},
                       {QStringLiteral("bankName"), QStringLiteral("MUFG Bank")},
                       {QStringLiteral("bankBranch"), QStringLiteral("Shinjuku")},
                       {QStringLiteral("bankId"), 33},
                       {QStringLiteral("bankAccountNumber"), QStringLiteral("9876543210")}};
}
} // namespace

// Limits, fees and rates are kept as decimal texts and parsed where they are used, so amounts
// never pass through binary floating point on the way to a comparison or a fee.
const QList<WithdrawOperations::Channel> &WithdrawOperations::channels()
{
    static const QList<Channel> list{
        // The fee is the rate the page shows, and nothing beside it.
        {QStringLiteral("11"), QStringLiteral("EPAY"), QStringLiteral("10"), QStringLiteral("50000"),
         QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0"), false, QStringLiteral("USD"),
         QStringLiteral("1")},
        {QStringLiteral("13"), QStringLiteral("ZOTA"), QStringLiteral("50"), QStringLiteral("20000"),
         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), true, QStringLiteral("JPY"),
         QStringLiteral("150")},
    };
    return list;
}

// Hands back a copy of the channel, or nothing for an unknown or absent id; the request handlers
// turn nothing into a 400.
std::optional<WithdrawOperations::Channel> WithdrawOperations::channelOf(const QString &id)
{
    for (const Channel &c : channels()) {
        if (c.id == id)
            return c;
    }
    return std::nullopt;
}

// Registers every route. The handlers keep a pointer to this object, so it must stay alive for as
// long as the server can call them.
WithdrawOperations::WithdrawOperations(SandboxServer &server, const ApiOperations &api, TradeOperations &trade)
    : m_api(api)
    , m_trade(trade)
{
    // Registers a route for a logged-in user: the handler runs inside guarded and is given that
    // user's desk. The answer is captured by value because it is called long after this
    // constructor has returned.
    auto on = [this, &server](const char *method, const char *path,
                              std::function<SandboxReply(const SandboxRequest &, Desk &)> answer,
                              WireInput::Params params = {}) {
        server.setHandler(QLatin1String(method), QLatin1String(path), std::move(params),
                          [this, answer](const SandboxRequest &r) {
                              return guarded(r, [&r, answer](Desk &d) { return answer(r, d); });
                          });
    };
    using WireInput::Param;
    on("GET", "/pay/withdraw/common/pageInfo", [this](const SandboxRequest &r, Desk &d) {
        const auto channel = channelOf(r.params.value(QStringLiteral("channelId")));
        if (!channel)
            return SandboxReply::error(400, QStringLiteral("Unknown channel"));
        // The loss factor sent here is the same constant calculate uses to book the forfeit, so
        // the page's warning and the booking cannot drift apart. The ${amount} in the text goes
        // out as it stands, and the tip is filled only while some bonus is held.
        return SandboxReply::envelope(QJsonObject{
            {QStringLiteral("bottomLimit"), channel->bottomLimit},
            {QStringLiteral("topLimit"), channel->topLimit},
            {QStringLiteral("extraPrompt"),
             QStringLiteral("1. Withdrawals are reviewed on working days and usually arrive within 1-3 working "
                            "days.\n2. The beneficiary account must be in your own name.")},
            {QStringLiteral("riskAmount"), hold(d)},
            {QStringLiteral("riskAmountDescContent"),
             QStringLiteral("A cash bonus stays in the account until its trading volume is reached.")},
            {QStringLiteral("bonusLossDesc"), QStringLiteral("This withdrawal forfeits ${amount} of your cash bonus.")},
            {QStringLiteral("bonusLossFactor"), bonusLossFactor},
            {QStringLiteral("bonusLossReason"),
             QStringLiteral("Each dollar withdrawn before the bonus is released forfeits 10 cents of it.")},
            {QStringLiteral("cashBonusUseRuleTips"),
             dec(hold(d)) > Decimal(0)
                 ? QStringLiteral("Your cash bonus is held back from withdrawals until it is released.")
                 : QString()}});
    });
    on("GET", "/pay/withdraw/common/withdrawFeeInfo", [](const SandboxRequest &r, Desk &d) {
        if (d.feeFails)
            return SandboxReply::error(500, QStringLiteral("Fee rule unavailable"));
        // Id and type must belong to the same channel: 11 with EPAY is answered, 11 with ZOTA is
        // refused like an unknown id.
        const auto channel = channelOf(r.params.value(QStringLiteral("channelId")));
        if (!channel || channel->type != r.params.value(QStringLiteral("type")))
            return SandboxReply::error(400, QStringLiteral("Unknown channel"));
        return SandboxReply::envelope(QJsonObject{{QStringLiteral("fee"), channel->fee},
                                                  {QStringLiteral("feeRate"), channel->feeRate},
                                                  {QStringLiteral("minFee"), channel->minFee},
                                                  {QStringLiteral("freeOfCharge"), channel->freeOfCharge}});
    });
    // Preview and submission share calculate, so both apply the same checks and the same fee; the
    // flag only decides whether the order is booked.
    on("GET", "/pay/withdraw/common/calcOrder",
       [this](const SandboxRequest &r, Desk &d) { return calculate(r, d, false); });
    on("POST", "/pay/withdraw/common", [this](const SandboxRequest &r, Desk &d) { return calculate(r, d, true); });
    on("GET", "/pay/withdraw/common/records",
       [this](const SandboxRequest &r, Desk &d) {
           if (d.recordsFail)
               return SandboxReply::error(500, QStringLiteral("Records unavailable"));
           // Both numbers were checked before the handler runs: a page of at least 1 and a size of
           // 1 to 100, or the defaults 1 and 20. The index below can therefore neither go negative
           // nor overflow.
           const qint64 page = r.integer(QStringLiteral("pageNum"));
           const qint64 size = r.integer(QStringLiteral("pageSize"));
           QJsonArray list;
           // Page 2 with size 20 covers indexes 20 to 39. The upper bound is clipped to the list,
           // so a page past the end gives an empty array and not an error.
           for (qint64 i = (page - 1) * size; i < qMin(qint64(d.orders.size()), page * size); ++i)
               list.append(orderJson(d.orders[i], d));
           return SandboxReply::envelope(list);
       },
       {Param::page(QStringLiteral("pageNum")), Param::size(QStringLiteral("pageSize"), 100, 20)});
    on("GET", "/pay/withdraw/common/detail", [this](const SandboxRequest &r, Desk &d) {
        for (const Order &o : std::as_const(d.orders)) {
            if (o.withdrawNo == r.params.value(QStringLiteral("withdrawNo")))
                return SandboxReply::envelope(orderJson(o, d));
        }
        return SandboxReply::error(404, QStringLiteral("No such withdrawal"));
    });
    on("PUT", "/pay/withdraw/common/cancel", [this](const SandboxRequest &r, Desk &d) {
        // Only the caller's own desk is searched, so another user's withdrawal number is answered
        // as not found.
        for (Order &o : d.orders) {
            if (o.withdrawNo != r.params.value(QStringLiteral("withdrawNo")))
                continue;
            if (!isOpen(o.status))
                return SandboxReply::error(400, QStringLiteral("This withdrawal can no longer be revoked"));
            // Revoking goes through setStatus because the money has to return with the status
            // change. If the ledger refuses, the order stays open and can be revoked again.
            if (!setStatus(d, o, QStringLiteral("CANCEL"), QStringLiteral("Revoked by the user")))
                return unbookable();
            return SandboxReply::envelope(QJsonValue());
        }
        return SandboxReply::error(404, QStringLiteral("No such withdrawal"));
    });
    // Code 200 carries the saved beneficiary, or null when there is none. Other codes send the
    // record along with the message, so the details can still be seen and corrected.
    const auto check = [](int code, const std::optional<QJsonObject> &record) {
        if (code == 200)
            return SandboxReply::envelope(record ? QJsonValue(*record) : QJsonValue());
        return SandboxReply{code, QStringLiteral("Please check your beneficiary information"),
                            record ? QJsonValue(*record) : QJsonValue()};
    };
    on("GET", "/pay/withdraw/user/check",
       [check](const SandboxRequest &, Desk &d) { return check(d.epayCheckCode, d.epay); });
    on("GET", "/pay/withdraw/zota/account/check",
       [check](const SandboxRequest &, Desk &d) { return check(d.zotaCheckCode, d.zota); });

    // Test hooks, on the demo user.
    auto hook = [this, &server](const char *path, std::function<SandboxReply(const QUrlQuery &, Desk &)> answer,
                                WireInput::Params params = {}) {
        // Hooks bypass guarded and need no login. Looking up the demo user's desk also creates it,
        // so a hook works before that user has made a single request.
        server.setHandler(
            QStringLiteral("POST"), QLatin1String(path), std::move(params),
            [this, answer](const SandboxRequest &r) { return answer(r.query, desk(MarketOperations::demoUser())); });
    };
    hook("/sandbox/withdraw/status", [this](const QUrlQuery &q, Desk &) {
        const QString status = q.queryItemValue(QStringLiteral("status"));
        // No known status shares its text with its display name, so an unchanged result means the
        // status is not in the table.
        if (statusName(status) == status)
            return SandboxReply::error(400, QStringLiteral("Unknown status"));
        // Searches every desk, not just the demo user's, because the number alone identifies the
        // order. The loop's desk is the order's owner, and passing it to setStatus sends any
        // returned money to the right book.
        for (Desk &d : m_desks) {
            for (Order &o : d.orders) {
                if (o.withdrawNo == q.queryItemValue(QStringLiteral("withdrawNo"))) {
                    if (!setStatus(d, o, status, q.queryItemValue(QStringLiteral("failReason"), QUrl::FullyDecoded)))
                        return unbookable();
                    return SandboxReply::envelope(orderJson(o, d));
                }
            }
        }
        return SandboxReply::error(404, QStringLiteral("No such withdrawal"));
    });
    hook("/sandbox/withdraw/beneficiary",
         [](const QUrlQuery &q, Desk &d) {
             const bool zota = q.queryItemValue(QStringLiteral("kind")) == QLatin1String("ZOTA");
             const QString state = q.queryItemValue(QStringLiteral("state"));
             std::optional<QJsonObject> &record = zota ? d.zota : d.epay;
             int &code = zota ? d.zotaCheckCode : d.epayCheckCode;
             // Only 1001 and 1002 change the check's code; saved and none both put it back to 200,
             // so an earlier failure does not linger.
             code = state == QLatin1String("1001") ? 1001 : state == QLatin1String("1002") ? 1002 : 200;
             // None removes the record, after which calculate refuses a withdrawal on that
             // channel. The other states seed a record only if it is missing and leave an existing
             // one alone.
             if (state == QLatin1String("none"))
                 record.reset();
             else if (!record)
                 record = zota ? zotaSeed() : epaySeed();
             return SandboxReply::envelope(QJsonValue());
         },
         {Param::choice(QStringLiteral("kind"), {QStringLiteral("EPAY"), QStringLiteral("ZOTA")}),
          Param::choice(QStringLiteral("state"), {QStringLiteral("saved"), QStringLiteral("none"),
                                                  QStringLiteral("1001"), QStringLiteral("1002")})});
    // Withdrawals need an approved identity: lets whoever tries the app skip the review.
    hook("/sandbox/withdraw/identity", [this](const QUrlQuery &q, Desk &) {
        // The identity status belongs to the trading book, not to the desk, so it is set there.
        m_trade.book(MarketOperations::demoUser()).identityStatus = q.queryItemValue(QStringLiteral("status"));
        return SandboxReply::envelope(QJsonValue());
    });
    hook("/sandbox/withdraw/records",
         [](const QUrlQuery &q, Desk &d) {
             // The switch stays on for later requests until the hook is called again; fail=0 or
             // leaving fail out turns it off.
             d.recordsFail = q.queryItemValue(QStringLiteral("fail")) == QLatin1String("1");
             return SandboxReply::envelope(QJsonValue());
         },
         {Param::hookSwitch(QStringLiteral("fail"))});
    // The hold is the book's cash bonus: the hook credits or takes back what brings it to the amount.
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/withdraw/risk"),
                      {Param::hookAmount(QStringLiteral("amount"), 1'000'000)}, [this](const SandboxRequest &r) {
                          // Registered on the server directly because it needs the checked number
                          // from the request, while the hook helper passes on only the query.
                          Ledger &book = *m_trade.book(desk(MarketOperations::demoUser()).user).ledger;
                          // The ledger takes changes, not totals, so the difference is posted:
                          // with a bonus of 50, an amount of 20 posts -30. When the bonus is
                          // already at the amount, nothing is posted.
                          const double change = r.decimal(QStringLiteral("amount")).toDouble() - book.cashBonus();
                          if (change != 0 && !book.post(Ledger::Kind::CashBonus, change, QStringLiteral("Cash bonus")))
                              return SandboxReply::error(400, QStringLiteral("The book cannot hold that cash bonus"));
                          return SandboxReply::envelope(QJsonValue());
                      });
    hook("/sandbox/withdraw/fee",
         [](const QUrlQuery &q, Desk &d) {
             // Affects only the fee information route; calculate works out its fee from the
             // channel and carries on while this is set.
             d.feeFails = q.queryItemValue(QStringLiteral("fail")) == QLatin1String("1");
             return SandboxReply::envelope(QJsonValue());
         },
         {Param::hookSwitch(QStringLiteral("fail"))});
}

// Finds the user's desk or creates one with both beneficiaries filled in, so a new user can
// withdraw straight away. The reference points into m_desks, and callers use it only while
// answering the request.
WithdrawOperations::Desk &WithdrawOperations::desk(const QString &user)
{
    auto it = m_desks.find(user);
    if (it == m_desks.end()) {
        Desk fresh;
        fresh.user = user;
        fresh.epay = epaySeed();
        fresh.zota = zotaSeed();
        it = m_desks.insert(user, fresh);
    }
    return *it;
}

// The user comes from the request through m_api and never from a parameter, which ties a desk to
// its own login. An empty id ends here and creates no desk.
SandboxReply WithdrawOperations::guarded(const SandboxRequest &request,
                                         const std::function<SandboxReply(Desk &)> &answer)
{
    const QString user = m_api.userIdOf(request);
    if (user.isEmpty())
        return expired();
    return answer(desk(user));
}

// The whole cash bonus in the user's ledger, read afresh each time. It is kept out of withdrawable
// and caps the forfeit in calculate.
QString WithdrawOperations::hold(const Desk &d) const
{
    return Ledger::text(m_trade.book(d.user).ledger->cashBonus());
}

QString WithdrawOperations::withdrawable(const Desk &d) const
{
    TradeOperations::Book &book = m_trade.book(d.user);
    // Settling has to come before capitalJson, since the figures below are read from the book as
    // settle leaves it.
    m_trade.settle(book);
    const QJsonObject capital = m_trade.capitalJson(book);
    const Decimal balance = dec(capital.value(QStringLiteral("balance")).toString());
    const Decimal free = dec(capital.value(QStringLiteral("freeMargin")).toString()) -
                         dec(capital.value(QStringLiteral("creadit")).toString());
    // The smaller of balance and free margin less credit counts, minus the held bonus. With
    // balance 1000, free margin 900, credit 100 and bonus 50, free is 800 and 750 can be
    // withdrawn. A negative result is reported as 0.
    const Decimal spare = (balance < free ? balance : free) - dec(hold(d));
    return spare > Decimal(0) ? spare.toString() : QStringLiteral("0");
}

// Checks run in a fixed order: channel, amount within the channel's limits, withdrawable amount,
// beneficiary. The first that fails decides the message. With submit false it returns the figures
// before an order number is used or anything is posted for the withdrawal.
SandboxReply WithdrawOperations::calculate(const SandboxRequest &request, Desk &d, bool submit)
{
    const auto channel = channelOf(request.params.value(QStringLiteral("channelId")));
    if (!channel)
        return SandboxReply::error(400, QStringLiteral("Unknown channel"));
    const WireInput::Checked checked =
        WireInput::amount(request.params.value(QStringLiteral("money")), channel->bottomLimit, channel->topLimit);
    if (!checked)
        return checked.reply();
    const Decimal &money = checked.value;
    // Code 1003, unlike the 400 of the other refusals, sets the lack of funds apart from them.
    if (money > dec(withdrawable(d)))
        return SandboxReply::error(1003, QStringLiteral("The withdrawable amount is not enough. Deposit to go on?"));
    const bool zota = channel->type == QLatin1String("ZOTA");
    const std::optional<QJsonObject> &beneficiary = zota ? d.zota : d.epay;
    if (!beneficiary)
        return SandboxReply::error(400, QStringLiteral("Please add a beneficiary first"));
    Decimal fee(0);
    if (!channel->freeOfCharge) {
        // The rate is a percentage, with the fixed fee added and the minimum as a floor. 250 on
        // EPAY gives 250 * 2 / 100 + 0 = 5, so 245 is paid out; ZOTA is free of charge and skips
        // this.
        fee = money * dec(channel->feeRate) / Decimal(100) + dec(channel->fee);
        if (fee < dec(channel->minFee))
            fee = dec(channel->minFee);
    }
    // The fee comes out of the amount asked for, not on top of it. The ledger is therefore charged
    // money alone, and comparing money with the withdrawable amount already covers the fee.
    const Decimal actual = money - fee;
    if (!submit) {
        // Only the last four digits go into the preview: 1234567890123456 becomes ****3456. A
        // number of four characters or fewer is shown as it is.
        const QString cardNo =
            beneficiary->value(zota ? QStringLiteral("bankAccountNumber") : QStringLiteral("cardNumber")).toString();
        return SandboxReply::envelope(QJsonObject{
            {QStringLiteral("cardBank"),
             beneficiary->value(zota ? QStringLiteral("bankName") : QStringLiteral("cardBank")).toString()},
            {QStringLiteral("cardNo"), cardNo.size() > 4 ? QStringLiteral("****") + cardNo.right(4) : cardNo},
            {QStringLiteral("exchangeRate"), channel->rate},
            {QStringLiteral("exchangeRateMoney"), inCurrency(money, channel->rate)},
            {QStringLiteral("fee"), fee.toString()},
            {QStringLiteral("receiveCurrency"), channel->currency},
            {QStringLiteral("receiveMoney"), inCurrency(actual, channel->rate)},
            {QStringLiteral("withdrawMoney"), money.toString()},
            {QStringLiteral("withdrawActualMoney"), actual.toString()}});
    }
    Order order;
    // The counter advances even if the booking below fails, so a refused attempt leaves a gap in
    // the numbers instead of a number used twice.
    order.withdrawNo = QStringLiteral("WD%1").arg(20261217000 + m_nextOrder++);
    order.channelId = channel->id;
    order.money = money.toString();
    order.fee = fee.toString();
    order.createTime = double(QDateTime::currentMSecsSinceEpoch());
    // The page's warning holds: the withdrawal forfeits its share of the cash bonus, never more than the book holds.
    const Decimal held = dec(hold(d));
    // A tenth of the amount, to the cent: withdrawing 300 forfeits 30, or only 12 when the book
    // holds 12. The cap is applied after rounding, so rounding cannot push the forfeit above the
    // bonus.
    Decimal forfeit = (money * dec(bonusLossFactor)).rounded(2, Decimal::RoundingMode::Plain);
    if (forfeit > held)
        forfeit = held;
    // Reached when the book's bonus is itself negative, since the cap above would then carry the
    // sign over and the withdrawal would credit a bonus.
    if (forfeit < Decimal(0))
        forfeit = Decimal(0);
    // Kept on the order because the bonus may have changed by the time the withdrawal is returned;
    // setStatus gives back this figure rather than working it out again.
    order.forfeit = forfeit.toString();
    Ledger &book = *m_trade.book(d.user).ledger;
    // The entry count before posting marks where to roll back to. If the second post is refused,
    // the first is undone too, so a withdrawal is never booked without its forfeit.
    const qsizetype posted = book.entries().size();
    if (!book.post(Ledger::Kind::Withdrawal, -money.toDouble(), QStringLiteral("Withdrawal"), order.withdrawNo) ||
        (forfeit > Decimal(0) && !book.post(Ledger::Kind::CashBonus, -forfeit.toDouble(),
                                            QStringLiteral("Withdrawal bonus forfeit"), order.withdrawNo))) {
        book.rollBack(posted);
        return unbookable();
    }
    // Added only after the ledger has taken the entries. Prepending keeps the newest first, the
    // order in which the records route pages through the list.
    d.orders.prepend(order);
    return SandboxReply::envelope(order.withdrawNo);
}

// Returns false, with status, reason and ledger as they were, when the money cannot be put back.
// Callers must check the result before reporting success.
bool WithdrawOperations::setStatus(Desk &d, Order &order, const QString &status, const QString &reason)
{
    // The refunded flag makes the return happen once: an order going from CANCEL to REFUNDED
    // changes its status twice but is credited only the first time.
    if (givesMoneyBack(status) && !order.refunded) {
        // The withdrawal comes back whole: its amount and the cash bonus it forfeited.
        Ledger &book = *m_trade.book(d.user).ledger;
        const qsizetype posted = book.entries().size();
        const Decimal forfeit = dec(order.forfeit);
        if (!book.post(Ledger::Kind::WithdrawalReturn, dec(order.money).toDouble(),
                       QStringLiteral("Withdrawal returned"), order.withdrawNo) ||
            (forfeit > Decimal(0) && !book.post(Ledger::Kind::CashBonus, forfeit.toDouble(),
                                                QStringLiteral("Withdrawal bonus returned"), order.withdrawNo))) {
            book.rollBack(posted);
            return false;
        }
        // Set only after both posts have held, so a refused return can be tried again later.
        order.refunded = true;
    }
    order.status = status;
    order.failReason = reason;
    return true;
}

// Money and fee come from the order as booked, but the bank details come from the desk as it is
// now. Changing the beneficiary changes older records as well, and removing it leaves their bank
// and card empty.
QJsonObject WithdrawOperations::orderJson(const Order &o, const Desk &d) const
{
    const auto channel = channelOf(o.channelId);
    const bool zota = channel && channel->type == QLatin1String("ZOTA");
    const std::optional<QJsonObject> &beneficiary = zota ? d.zota : d.epay;
    const Decimal actual = dec(o.money) - dec(o.fee);
    // An order whose channel is no longer listed still gets a record, shown in dollars at rate 1.
    const QString rate = channel ? channel->rate : QStringLiteral("1");
    const QString received = inCurrency(actual, rate);
    // The numeric id is the withdrawal number without its two-letter prefix, so the prefix must
    // stay two characters long and the rest digits only.
    return QJsonObject{
        {QStringLiteral("withdrawNo"), o.withdrawNo},
        {QStringLiteral("id"), o.withdrawNo.mid(2).toLongLong()},
        {QStringLiteral("bankName"),
         beneficiary ? beneficiary->value(zota ? QStringLiteral("bankName") : QStringLiteral("cardBank")).toString()
                     : QString()},
        {QStringLiteral("cardNo"),
         beneficiary
             ? beneficiary->value(zota ? QStringLiteral("bankAccountNumber") : QStringLiteral("cardNumber")).toString()
             : QString()},
        {QStringLiteral("createTime"), o.createTime},
        {QStringLiteral("exchangeRate"), rate},
        // The amount asked for, before the fee, in the receiving currency; what arrives is receiveMoney.
        {QStringLiteral("exchangeRateMoney"), inCurrency(dec(o.money), rate)},
        {QStringLiteral("failReason"), o.failReason},
        {QStringLiteral("handingFee"), o.fee},
        {QStringLiteral("receiveCurrency"), channel ? channel->currency : QStringLiteral("USD")},
        {QStringLiteral("receiveMoney"), received},
        {QStringLiteral("status"), o.status},
        {QStringLiteral("cancelAble"), isOpen(o.status)},
        {QStringLiteral("orderStatusName"), statusName(o.status)},
        {QStringLiteral("withdrawMoney"), o.money},
        {QStringLiteral("withdrawActualMoney"), actual.toString()},
    };
}
