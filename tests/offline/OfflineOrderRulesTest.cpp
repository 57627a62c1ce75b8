/*
 * Checks the order models and the rules for offline deposits without opening a window or
 * contacting a server: JSON goes into a model, and the rows, bars, timeline steps or texts derived
 * from it are compared with fixed expectations. Most tests are tables, with a local Case struct,
 * an array of inputs and expected results, and a loop that names the running case through
 * SCOPED_TRACE, so a new rule usually means a new row. Orders are default-constructed and filled
 * field by field, so an expectation can also depend on the default of a field that is left unset.
 * The remitter test is the one that touches process-wide state: it swaps the UserDefaults file and
 * puts the old one back.
 */
#include "class/capital/model/OfflineOrderRules.h"
#include "class/capital/model/DepositInfoModel.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace OfflineOrderRules;

// Unwraps the parse result with value(), so it suits JSON that is expected to parse. The failing
// case below calls fromJson directly in order to look at the empty result.
RemitDepositInfoModel remit(const char *json)
{
    return JsonModel::fromJson<RemitDepositInfoModel>(QJsonDocument::fromJson(json).object()).value();
}

TEST(DepositInfoModel, ReadsEveryKindFromTheServersKeys)
{
    // The fixture mixes JSON kinds on purpose: the money is a text, while the id and the two times
    // are numbers.
    const RemitDepositInfoModel order = remit(R"({"id": 7, "orderNo": "R1", "orderMoney": "730", "currencyType": "CNY",
        "remittanceStatus": "ORDER", "remainingTime": 90500, "receiptCardNo": "GB29", "userTime": 1700000000000})");
    EXPECT_EQ(order.id, 7);
    EXPECT_EQ(order.orderNo, QStringLiteral("R1"));
    EXPECT_EQ(order.receiptCardNo, QStringLiteral("GB29"));
    EXPECT_EQ(order.remainingTime, 90500);
    // 1700000000000 does not fit in 32 bits but lies well below 2^53, so a double holds it exactly
    // and plain equality works.
    EXPECT_EQ(order.userTime, 1700000000000.0);
    const auto usdt = JsonModel::fromJson<USDTDepositInfoModel>(
        QJsonDocument::fromJson(
            R"({"id": 3, "receiveAddress": "TQn9", "payChannel": "USDT-TRC20", "orderRecharge": 5})")
            .object());
    // An ASSERT, because the next lines dereference the result.
    ASSERT_TRUE(usdt);
    EXPECT_EQ(usdt->receiveAddress, QStringLiteral("TQn9"));
    // A JSON number is accepted for a text field and written without decimals: 5 becomes "5". The
    // object given for receiptBank below has no such conversion, and one bad field leaves no order
    // at all.
    EXPECT_EQ(usdt->orderRecharge, QStringLiteral("5"));
    EXPECT_FALSE(JsonModel::fromJson<RemitDepositInfoModel>(
        QJsonDocument::fromJson(R"({"receiptBank": {"name": "x"}})").object()))
        << "a garbled field fails the whole order";
}

// SUCCESS switches both money rows from the ordered fields to the actual ones; the other statuses
// tried here, including an unknown one, keep the ordered values.
TEST(DepositInfoModel, RecordRowsShowWhatWasCreditedOnceSucceeded)
{
    struct Case
    {
        const char *label;
        const char *status;
        const char *recharge;
        QString amountRow, paidRow;
    };
    // With SUCCESS, actualRecharge 1000 becomes $1,000.00 and actualMoney 7000 becomes 7000CNY.
    // Otherwise orderRecharge 1234.5 becomes $1,234.50 and orderMoney 730 becomes 730CNY. The
    // dollar amount gets grouping and two decimals, while the paid sum is simply joined to its
    // currency.
    const Case cases[] = {
        {"success shows the credited amounts", "SUCCESS", "1234.5", QStringLiteral("$1,000.00"),
         QStringLiteral("7000CNY")},
        {"waiting shows the ordered ones", "WAIT", "1234.5", QStringLiteral("$1,234.50"), QStringLiteral("730CNY")},
        {"an unknown status as well", "DONE", "1234.5", QStringLiteral("$1,234.50"), QStringLiteral("730CNY")},
        {"an empty amount is a dash", "ORDER", "", QStringLiteral("--"), QStringLiteral("730CNY")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RemitDepositInfoModel order;
        order.remittanceStatus = QLatin1String(c.status);
        order.orderRecharge = QLatin1String(c.recharge);
        // Ordered and actual values differ in both pairs, so a row that reads the wrong field
        // shows up.
        order.actualRecharge = QStringLiteral("1000");
        order.orderMoney = QStringLiteral("730");
        order.actualMoney = QStringLiteral("7000");
        order.currencyType = QStringLiteral("CNY");
        order.orderNo = QStringLiteral("R9");
        // The time zone is passed in, which keeps the expected times the same on machines in other
        // zones.
        const auto rows = order.detailRows(QTimeZone::utc());
        ASSERT_EQ(rows.size(), 4);
        EXPECT_EQ(rows[0], qMakePair(QStringLiteral("Amount"), c.amountRow));
        EXPECT_EQ(rows[1], qMakePair(QStringLiteral("Actual amount paid:"), c.paidRow));
        // No time was set on this order, and an unset time is shown as the epoch, unlike an empty
        // amount, which becomes a dash.
        EXPECT_EQ(rows[2], qMakePair(QStringLiteral("Order start time"), QStringLiteral("1970-01-01 00:00:00")));
        EXPECT_EQ(rows[3], qMakePair(QStringLiteral("Order number"), QStringLiteral("R9")));
    }
    USDTDepositInfoModel coins;
    coins.payChannel = QStringLiteral("USDT-TRC20");
    // The 999 milliseconds are cut off, not rounded up: 1700000000 seconds is 22:13:20, and that
    // is what the row must show.
    coins.createTime = 1700000000999;
    EXPECT_EQ(coins.detailRows(QTimeZone::utc())[1], qMakePair(QStringLiteral("Currency"), coins.payChannel));
    EXPECT_EQ(coins.detailRows(QTimeZone::utc())[2].second, QStringLiteral("2023-11-14 22:13:20"));
    DepositRecordsModel channel;
    channel.orderMoney = QStringLiteral("1234.5");
    // A channel order has three rows and takes its amount from orderMoney, where the remittance
    // above used orderRecharge. Its empty order number still gets a row, in contrast to the
    // receiving rows in the next test.
    EXPECT_EQ(channel.detailRows(QTimeZone::utc()),
              (QList<QPair<QString, QString>>{{QStringLiteral("Amount"), QStringLiteral("$1,234.50")},
                                              {QStringLiteral("Time"), QStringLiteral("1970-01-01 00:00:00")},
                                              {QStringLiteral("Order number"), QString()}}));
}

// A value that is empty produces no row, so a row's index depends on which fields before it are
// filled. Callers cannot rely on a fixed position for the bank or the IFSC code.
TEST(DepositInfoModel, ReceivingRowsLeaveOutEmptyValues)
{
    RemitDepositInfoModel order;
    EXPECT_TRUE(order.receiptRows().isEmpty());
    order.receiptAccountName = QStringLiteral("Veltra");
    order.receiptCardNo = QStringLiteral("GB29");
    order.receiptBank = QStringLiteral("NatWest");
    const auto three = order.receiptRows();
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three[2], qMakePair(QStringLiteral("Beneficiay bank Name:"), QStringLiteral("NatWest")));
    // The IFSC code goes after the bank, so it is checked as the last row; with three fields
    // filled before it, it is the fourth.
    order.ifscCode = QStringLiteral("IFSC1");
    EXPECT_EQ(order.receiptRows().last(), qMakePair(QStringLiteral("IFSC Code"), QStringLiteral("IFSC1")));
}

// The fee amount is added to orderRecharge for the total, and the rate appears in the title of the
// fee row. paymentMoney is printed as it stands on the right of the equation.
TEST(DepositInfoModel, AuditRowsAddTheFeeToTheAmount)
{
    DepositOrderDetailModel order;
    order.orderNo = QStringLiteral("D1");
    order.orderRecharge = QStringLiteral("100");
    // handingFee itself stays unset here. The total then remains 100, and the fee row shows the
    // bare unit "USD" with no number in front.
    order.handingFeeRate = QStringLiteral("0");
    order.paymentMoney = QStringLiteral("730");
    order.currencyType = QStringLiteral("CNY");
    const auto title = [](const QMap<QString, QString> &m) { return m.value(QStringLiteral("title")); };
    const auto content = [](const QMap<QString, QString> &m) { return m.value(QStringLiteral("content")); };
    auto rows = order.auditRows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(content(rows[0]), QStringLiteral("D1"));
    EXPECT_EQ(content(rows[1]), QStringLiteral("100USD"));
    EXPECT_EQ(content(rows[2]), QStringLiteral("100USD=730CNY"));
    EXPECT_EQ(title(rows[3]), QStringLiteral("Fee: (0%)"));
    EXPECT_EQ(content(rows[3]), QStringLiteral("USD"));
    // Fee and rate agree in this example, as 1.5% of 100 is 1.5. The total becomes 100 + 1.5 =
    // 101.5, in the amount row and on the left of the equation, while 730CNY does not move.
    order.handingFee = QStringLiteral("1.5");
    order.handingFeeRate = QStringLiteral("1.5");
    rows = order.auditRows();
    EXPECT_EQ(content(rows[1]), QStringLiteral("101.5USD"));
    EXPECT_EQ(content(rows[2]), QStringLiteral("101.5USD=730CNY"));
    EXPECT_EQ(title(rows[3]), QStringLiteral("Fee: (1.5%)"));
}

// The status chooses the kind of bar, its title and the space the page keeps free below its table.
// fromRecord matters for ORDER, where it decides whether the bar links to the records.
TEST(OfflineOrderRules, ActionBarFollowsTheStatus)
{
    using K = ActionBar::Kind;
    struct Case
    {
        const char *status;
        bool fromRecord;
        K kind;
        const char *titleKey;
        bool link;
        int inset;
    };
    // For ORDER the link costs 24 points of inset: 102 with it, 78 without. A single button takes
    // 76, and TIMEOUT and CANCEL have no bar and so an inset of 0. A status the rules do not know,
    // such as SOMETHING, gets the same button as SUCCESS.
    const Case cases[] = {
        {"ORDER", false, K::pending, "", true, 102},
        {"ORDER", true, K::pending, "", false, 78},
        {"WAIT", false, K::single, "Remit_UserAccountInfo", false, 76},
        {"SUCCESS", false, K::single, "Remit_CheckUserInfo", false, 76},
        {"FAIL", true, K::single, "Remit_CheckUserInfo", false, 76},
        {"REFUNDED", false, K::single, "Remit_CheckUserInfo", false, 76},
        {"VERIFY_PASS", false, K::single, "Remit_CheckUserInfo", false, 76},
        {"PROCESSING", false, K::single, "Remit_CheckUserInfo", false, 76},
        {"SOMETHING", false, K::single, "Remit_CheckUserInfo", false, 76},
        {"TIMEOUT", false, K::none, "", false, 0},
        {"CANCEL", true, K::none, "", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.fromRecord ? " from records" : ""));
        const ActionBar bar = actionBar(QLatin1String(c.status), c.fromRecord);
        EXPECT_EQ(bar.kind, c.kind);
        EXPECT_EQ(bar.titleKey, QLatin1String(c.titleKey));
        EXPECT_EQ(bar.recordLink, c.link);
        EXPECT_EQ(bar.bottomInset, c.inset);
    }
    // The result is an optional bool with three meanings: enabled, disabled, and no answer for an
    // unknown status. Compare it with a value as here; testing the optional itself would take a
    // contained false for true.
    EXPECT_EQ(submitEnabled(QStringLiteral("ORDER")), true);
    EXPECT_EQ(submitEnabled(QStringLiteral("WAIT")), true);
    EXPECT_EQ(submitEnabled(QStringLiteral("SUCCESS")), false);
    EXPECT_EQ(submitEnabled(QStringLiteral("TIMEOUT")), false);
    EXPECT_EQ(submitEnabled(QStringLiteral("??")), std::nullopt);
}

// The rules return one missing entry, the first in form order, or nothing when the form is
// complete. That is what lets a form mark a single field at a time.
TEST(OfflineOrderRules, FormsNameTheFirstMissingEntry)
{
    struct Case
    {
        const char *label;
        // The column names fit the remittance form. The coin table reuses name for the transaction
        // id and card for the sender.
        const char *amount, *name, *card, *voucher;
        std::optional<Missing> missing;
    };
    // The order of checks is amount, name, account, voucher. In the second row the amount and the
    // name are both empty, and the amount is the one reported.
    const Case remitCases[] = {
        {"everything missing marks the amount", "", "", "", "", Missing::amount},
        {"amount and name missing marks only the amount", "", "", "1", "v", Missing::amount},
        {"name before account", "5", "", "", "v", Missing::name},
        {"account", "5", "Ann", "", "v", Missing::account},
        {"no screenshot", "5", "Ann", "1", "", Missing::voucher},
        {"complete", "5", "Ann", "1", "v", std::nullopt},
    };
    for (const Case &c : remitCases) {
        SCOPED_TRACE(c.label);
        RemitDepositInfoModel order;
        order.userActualMoney = QLatin1String(c.amount);
        order.userName = QLatin1String(c.name);
        order.userCardNo = QLatin1String(c.card);
        order.pictureVoucher = QLatin1String(c.voucher);
        order.orderMoney = QStringLiteral("730"); // the ordered amount is no report
        EXPECT_EQ(firstMissingRemit(order), c.missing);
    }
    // The order here is amount, transaction id, sender, voucher. The second row lacks three
    // entries and still reports the transaction id alone.
    const Case coinCases[] = {
        {"amount first", "", "", "", "", Missing::amount},
        {"then the transaction id", "5", "", "", "", Missing::txId},
        {"then the sender", "5", "tx", "", "v", Missing::from},
        {"then the screenshot", "5", "tx", "0xab", "", Missing::voucher},
        {"complete", "5", "tx", "0xab", "v", std::nullopt},
    };
    for (const Case &c : coinCases) {
        SCOPED_TRACE(c.label);
        // The coin form reports its amount in orderRecharge, whereas the remittance form has a
        // separate userActualMoney.
        USDTDepositInfoModel order;
        order.orderRecharge = QStringLiteral("100"); // the ordered amount is no report
        order.orderRecharge = QLatin1String(c.amount);
        order.txId = QLatin1String(c.name);
        order.fromId = QLatin1String(c.card);
        order.pictureVoucher = QLatin1String(c.voucher);
        EXPECT_EQ(firstMissingUSDT(order), c.missing);
    }
}

// The first tick counts as zero seconds elapsed, although its text already shows one second less.
// The end comes on the first tick at which the elapsed time covers the remaining time, so the text
// can stay at 00:00 before that.
TEST(OfflineOrderRules, CountdownTicksDownAndEndsOnce)
{
    struct Case
    {
        double remainingMs;
        int tick;
        const char *text;
        bool ended;
    };
    // For 90500 ms, tick 1 shows 90 - 1 = 89 seconds, or 01:29, and tick 90 shows 00:00. At tick
    // 91, 90000 ms have passed and 500 remain; tick 92 stands at 91000 and ends it. An exact
    // 3600000 ends at tick 3601. Minutes do not roll over into hours, so two hours start at
    // 119:59.
    const Case cases[] = {
        {90500, 1, "01:29", false},   {90500, 2, "01:28", false},      {90500, 90, "00:00", false},
        {90500, 91, "00:00", false},  {90500, 92, "00:00", true},      {7200000, 1, "119:59", false},
        {3600000, 1, "59:59", false}, {3600000, 3600, "00:00", false}, {3600000, 3601, "00:00", true},
        {400, 1, "00:00", false},     {400, 2, "00:00", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.remainingMs) + " tick " + std::to_string(c.tick));
        Countdown countdown(c.remainingMs);
        std::optional<Countdown::Tick> tick;
        int ends = 0;
        for (int i = 0; i < c.tick; ++i) {
            tick = countdown.tick();
            ASSERT_TRUE(tick);
            // Adding up the flags over the whole run catches an end that is reported early or
            // twice, which looking at the last tick alone would miss.
            ends += tick->ended;
        }
        EXPECT_EQ(tick->text, QLatin1String(c.text));
        EXPECT_EQ(tick->ended, c.ended);
        EXPECT_EQ(ends, c.ended ? 1 : 0);
        if (c.ended) {
            EXPECT_FALSE(countdown.tick()) << "no tick after the end";
        }
    }
    DepositInfoModel order;
    order.remainingTime = 1000;
    order.remittanceStatus = QStringLiteral("ORDER");
    // A countdown needs both the ORDER status and time left; the two checks after this one take
    // away one condition each.
    EXPECT_TRUE(Countdown::runs(order));
    order.remittanceStatus = QStringLiteral("WAIT");
    EXPECT_FALSE(Countdown::runs(order));
    order.remittanceStatus = QStringLiteral("ORDER");
    order.remainingTime = 0;
    EXPECT_FALSE(Countdown::runs(order));
}

// The first step is the same for each status in the table; the status decides the titles and
// states of the second and third, and the third step's image.
TEST(OfflineOrderRules, TimelineStepsByStatus)
{
    using S = CommonAuditStepStatus;
    struct Case
    {
        const char *status;
        const char *step2;
        S state2;
        const char *step3;
        S state3;
        const char *image3;
    };
    // TIMEOUT and CANCEL put the error on the second step and leave the result waiting. SUCCESS
    // finishes the second step and puts the third in the progress state, not in finished.
    const Case cases[] = {
        {"WAIT", "Transaction is processing", S::progress, "Top-up results", S::waiting, ""},
        {"ORDER", "Transaction is processing", S::progress, "Top-up results", S::waiting, ""},
        {"PROCESSING", "Transaction review", S::finished, "Top-up failed", S::error, "icon_audit_step_error"},
        {"VERIFY_PASS", "Transaction review", S::finished, "Top-up failed", S::error, "icon_audit_step_error"},
        {"SUCCESS", "Transaction review", S::finished, "Top up successfully", S::progress, "icon_audit_step_success"},
        {"FAIL", "Transaction review", S::finished, "Top-up failed", S::error, "icon_audit_step_error"},
        {"REFUNDED", "Transaction review", S::finished, "Top-up failed", S::error, "icon_audit_step_error"},
        {"TIMEOUT", "Order is overdue", S::error, "Top-up results", S::waiting, ""},
        {"CANCEL", "Cancel order", S::error, "Top-up results", S::waiting, ""},
        {"NEW_CODE", "Transaction is processing", S::progress, "Top-up results", S::waiting, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        const auto steps = auditSteps(CommonOrderStatus::fromRawValue(QLatin1String(c.status)), 30);
        EXPECT_EQ(steps[0].title, QStringLiteral("Submit payment"));
        EXPECT_EQ(steps[0].status, S::finished);
        EXPECT_EQ(steps[1].title, QLatin1String(c.step2));
        EXPECT_EQ(steps[1].status, c.state2);
        EXPECT_EQ(steps[2].title, QLatin1String(c.step3));
        EXPECT_EQ(steps[2].status, c.state3);
        EXPECT_EQ(steps[2].image, QLatin1String(c.image3));
        EXPECT_TRUE(steps[2].content.isEmpty());
    }
    // The 30 is the expected arrival in minutes, which is worded by the rule tested next: up to
    // 120 minutes reads as two hours.
    EXPECT_EQ(auditSteps(CommonOrderStatus::wait, 30)[1].content,
              QStringLiteral("It is expected to arrive in 2Hour(s)"));
    EXPECT_EQ(auditSteps(CommonOrderStatus::timeout, 30)[1].content,
              QStringLiteral("Please submit the order within the specified time"));
    // Without a known status the second step keeps the processing title, as the NEW_CODE row
    // shows, but promises no arrival time.
    EXPECT_TRUE(auditSteps(std::nullopt, 30)[1].content.isEmpty());
}

TEST(OfflineOrderRules, ArrivalTextIsTwoHoursOrWholeWorkingDays)
{
    struct Case
    {
        qint64 minutes;
        const char *text;
    };
    // Up to 120 minutes the text is fixed. Beyond that, minutes are divided by 1440 as whole
    // numbers and the quotient is printed with one decimal: 600 gives 0.0 and 4321 gives 3.0, so
    // the decimal is a zero in each row. For -90 the text matches signed division, where -90 /
    // 1440 is 0.
    const Case cases[] = {
        {0, "2Hour(s)"},
        {30, "2Hour(s)"},
        {120, "2Hour(s)"},
        {121, "0.0Working day (s)"},
        {600, "0.0Working day (s)"},
        {1440, "1.0Working day (s)"},
        {2880, "2.0Working day (s)"},
        {4320, "3.0Working day (s)"},
        {4321, "3.0Working day (s)"},
        {-90, "0.0Working day (s)"}, // read as unsigned it is past two hours
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(expectedArrivalText(c.minutes), QLatin1String(c.text));
    }
}

TEST(OfflineOrderRules, RemitterIsRememberedUnderItsTwoKeys)
{
    QTemporaryDir dir;
    // The standard defaults are shared by the whole process, so the old path is kept for the last
    // line. The checks in between are EXPECTs, which do not leave the function, so a failed one
    // still reaches the restore.
    const QString previous = UserDefaults::standard().filePath();
    UserDefaults::setStandardFile(dir.filePath(QStringLiteral("defaults.ini")));
    EXPECT_TRUE(RemitterMemory::read().name.isEmpty()) << "nothing stored yet";
    RemitterMemory::write(QStringLiteral("Ann Lee"), QStringLiteral("GB29"));
    // The keys are written out literally because they name data already on users' machines: a
    // changed spelling would leave stored remitters unread.
    EXPECT_EQ(UserDefaults::standard().stringValue(QStringLiteral("kRemitInfoUserNameChacheKey")),
              QStringLiteral("Ann Lee"));
    EXPECT_EQ(UserDefaults::standard().stringValue(QStringLiteral("kRemitInfoCardNumberChacheKey")),
              QStringLiteral("GB29"));
    EXPECT_EQ(RemitterMemory::read().cardNo, QStringLiteral("GB29"));
    // A logout forgets them.
    RemitterMemory::clear();
    EXPECT_TRUE(RemitterMemory::read().name.isEmpty());
    EXPECT_TRUE(RemitterMemory::read().cardNo.isEmpty());
    UserDefaults::setStandardFile(previous);
}

} // namespace

namespace {

// splitByLimit sorts the networks into those that admit the amount and those that do not, and sets
// u_isOuntRange on each to match. The selection mark is passed through untouched, even on a
// network that has become unavailable.
TEST(OfflineOrderRules, NetworksAdmitAmountsWithinTheirLimitsBothIncluded)
{
    struct Case
    {
        const char *label;
        const char *amount;
        QStringList available;
    };
    const auto network = [](const char *id, const char *low, const char *high) {
        DepositChannelModel n;
        n.id = QLatin1String(id);
        n.limitMinMoney = QLatin1String(low);
        n.limitMaxMoney = QLatin1String(high);
        n.u_isselected = QLatin1String(id) == QLatin1String("b");
        return n;
    };
    // Networks a and b have ordinary limits that overlap from 50 to 100. c has an empty minimum
    // and d a minimum above its maximum, and neither may admit an amount: 100.01 meets d's minimum
    // but exceeds its maximum of 20.
    const QList<DepositChannelModel> networks{network("a", "10", "100"), network("b", "50", "1000"),
                                              network("c", "", "1000"), network("d", "100.01", "20")};
    // 100 is a's maximum and lies within b's 50 to 1000, so both admit it. 49.99 misses b by a
    // cent and 100.01 misses a by a cent. An empty or unreadable amount admits no network.
    const Case cases[] = {
        {"the minimum itself", "10", {"a"}},
        {"the maximum itself", "100", {"a", "b"}},
        {"a cent below the minimum", "49.99", {"a"}},
        {"a cent above the maximum", "100.01", {"b"}},
        {"above every limit", "5000", {}},
        {"no amount", "", {}},
        {"not a number", "ten", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto [available, unavailable] = OfflineOrderRules::splitByLimit(networks, QLatin1String(c.amount));
        QStringList ids;
        for (const DepositChannelModel &n : available) {
            ids << n.id;
            EXPECT_FALSE(n.u_isOuntRange);
        }
        EXPECT_EQ(ids, c.available);
        EXPECT_EQ(available.size() + unavailable.size(), networks.size()) << "every network lands somewhere";
        for (const DepositChannelModel &n : unavailable) {
            EXPECT_TRUE(n.u_isOuntRange);
            // b is the network marked as selected, and it is unavailable in five of the seven
            // cases.
            if (n.id == QLatin1String("b")) {
                EXPECT_TRUE(n.u_isselected) << "the selection is carried over";
            }
        }
    }
}

} // namespace
