/*
 * Checks the withdrawal models without a window or a server: JSON literals or hand-filled models
 * go in, and the exact titles, amounts, states and routes that come out are compared. Raw order
 * codes are first parsed into an optional status, and that optional is what the three-step audit
 * timeline is built from, so an unknown code travels on as an empty value. The record tests decode
 * their JSON through one shared helper. Most tests walk a table of cases and name the failing case
 * in the message.
 */
#include "class/withdrawal/model/CommonOrderStatus.h"
#include "class/withdrawal/model/WithdrawalAuditPlan.h"
#include "class/withdrawal/model/WithdrawalBeneficiaryCheck.h"
#include "class/withdrawal/model/WithdrawalInfoRows.h"
#include "class/withdrawal/model/WithdrawalRecordsModel.h"
#include "class/withdrawal/model/WithdrawalZotaInfoModel.h"
#include "network/model/WithdrawalInfoModel.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Matching is on the whole code, case-sensitive and without trimming: "VERIFY" is not taken for
// "VERIFY_PASS", and " WAIT" or an empty string gives nullopt instead of a default status.
TEST(CommonOrderStatus, CodesAreExact)
{
    struct Case
    {
        const char *code;
        std::optional<CommonOrderStatus> status;
    };
    const Case cases[] = {
        {"WAIT", CommonOrderStatus::wait},
        {"VERIFY_PASS", CommonOrderStatus::verify},
        {"PROCESSING", CommonOrderStatus::processing},
        {"REFUNDED", CommonOrderStatus::refunded},
        {"VERIFY", std::nullopt},
        {"wait", std::nullopt},
        {" WAIT", std::nullopt},
        {"WAIT ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CommonOrderStatus::fromRawValue(QLatin1String(c.code)), c.status);
    }
    // The walk casts each integer from wait up to processing, so it needs these values to be
    // contiguous. A status added between the two is covered without an edit; one placed after
    // processing is not.
    for (int v = CommonOrderStatus::wait; v <= CommonOrderStatus::processing; ++v) {
        const CommonOrderStatus status{CommonOrderStatus::Value(v)};
        EXPECT_EQ(CommonOrderStatus::fromRawValue(status.rawValue()), status);
    }
}

// The first step is finished whatever the status; the status decides the other two and the tip.
// PROCESSING keeps the layout of the waiting codes but renames step two and drops the tip. FAIL,
// TIMEOUT and CANCEL share one failed layout, while REFUNDED has its own titles and tip.
TEST(WithdrawalAuditPlan, StatusToTimeline)
{
    using S = CommonAuditStepStatus;
    using T = WithdrawalAuditPlan::Tip;
    struct Case
    {
        const char *status;
        const char *step2;
        const char *image2;
        // True when step two carries the arrival estimate. When false the content is compared with
        // QString(), which equals any empty string.
        bool arrival2;
        S state2;
        const char *step3;
        const char *image3;
        S state3;
        T tip;
    };
    const Case cases[] = {
        {"WAIT", "Under review", "icon_audit_step_progress", true, S::progress, "Audit complete", "", S::waiting,
         T::dealing},
        {"ORDER", "Under review", "icon_audit_step_progress", true, S::progress, "Audit complete", "", S::waiting,
         T::dealing},
        {"VERIFY_PASS", "Under review", "icon_audit_step_progress", true, S::progress, "Audit complete", "", S::waiting,
         T::dealing},
        {"PROCESSING", "Wiring", "icon_audit_step_progress", true, S::progress, "Audit complete", "", S::waiting,
         T::none},
        {"SUCCESS", "Under review", "", false, S::finished, "Withdrawal successful", "icon_audit_step_success",
         S::progress, T::none},
        {"FAIL", "Under review", "", false, S::finished, "Audit failure", "icon_audit_step_error", S::error, T::failed},
        {"TIMEOUT", "Under review", "", false, S::finished, "Audit failure", "icon_audit_step_error", S::error,
         T::failed},
        {"CANCEL", "Under review", "", false, S::finished, "Audit failure", "icon_audit_step_error", S::error,
         T::failed},
        {"REFUNDED", "Refunding", "", false, S::finished, "Order refunded", "icon_audit_step_error", S::error,
         T::refunded},
        {"SOMETHING_NEW", "Under review", "", false, S::progress, "Audit complete", "", S::waiting, T::none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        // SOMETHING_NEW parses to nullopt, so its row pins the fallback: step two is in progress
        // like WAIT, but without icon, arrival estimate or tip.
        const WithdrawalAuditPlan plan =
            WithdrawalAuditPlan::make(CommonOrderStatus::fromRawValue(QLatin1String(c.status)));
        EXPECT_EQ(plan.steps[0].title, QStringLiteral("Submit payment"));
        EXPECT_EQ(plan.steps[0].status, S::finished);
        EXPECT_EQ(plan.steps[1].title, QLatin1String(c.step2));
        EXPECT_EQ(plan.steps[1].image, QLatin1String(c.image2));
        EXPECT_EQ(plan.steps[1].content,
                  c.arrival2 ? QStringLiteral("It is expected to arrive in 1-3 Working day (s)") : QString());
        EXPECT_EQ(plan.steps[1].status, c.state2);
        EXPECT_EQ(plan.steps[2].title, QLatin1String(c.step3));
        EXPECT_EQ(plan.steps[2].image, QLatin1String(c.image3));
        EXPECT_EQ(plan.steps[2].status, c.state3);
        EXPECT_EQ(plan.tip, c.tip);
    }
}

// value() throws when decoding yields nothing, which fails the test at once. A typo in a literal
// is quieter: QJsonDocument::fromJson then gives a null document, whose object() is empty.
WithdrawalRecordsModel record(const char *json)
{
    return JsonModel::fromJson<WithdrawalRecordsModel>(QJsonDocument::fromJson(json).object()).value();
}

// createTime is in milliseconds and the remainder is dropped: 1700000000999 shows as 22:13:20. The
// bank text puts the last four card digits in brackets after the bank name, so 9876543210 gives
// "MUFG(3210)"; a shorter number is used whole, and without a bank the digits stand alone. A fee
// above zero adds one audit row: "0.01" gives 5 rows, "0" and "-1" give 4.
TEST(WithdrawalRecordsModel, RecordRows)
{
    struct Case
    {
        const char *label;
        const char *json;
        const char *amount;
        const char *time;
        const char *bank;
        int auditRows;
    };
    const Case cases[] = {
        {"grouped dollars", R"({"withdrawMoney":"1234.5","createTime":1700000000999,"withdrawNo":"W1",
            "bankName":"MUFG","cardNo":"9876543210","handingFee":"0"})",
         "$1,234.50", "2023-11-14 22:13:20", "MUFG(3210)", 4},
        {"empty amount", R"({"withdrawMoney":"","createTime":0,"cardNo":"1234","handingFee":"0.01"})", "--",
         "1970-01-01 00:00:00", "1234", 5},
        {"short card number with a bank", R"({"bankName":"Bank","cardNo":"12","handingFee":"-1"})", "--",
         "1970-01-01 00:00:00", "Bank(12)", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const WithdrawalRecordsModel r = record(c.json);
        // The zone is passed in, so the expected times hold on a machine in any time zone.
        const auto rows = r.recordRows(QTimeZone::utc());
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0], qMakePair(QStringLiteral("Amount"), QString::fromUtf8(c.amount)));
        EXPECT_EQ(rows[1], qMakePair(QStringLiteral("Time"), QString::fromUtf8(c.time)));
        EXPECT_EQ(rows[2].first, QStringLiteral("Order number"));
        EXPECT_EQ(r.bankText(), QString::fromUtf8(c.bank));
        EXPECT_EQ(r.auditRows().size(), c.auditRows);
    }
}

// In the first case 100 dollars become 15000 yen, and the 97.5 left after the fee become 14625.
// The rate row therefore pairs 100 with 15000, and 97.5 appears in no row. Comparing whole lists
// also fixes the order of the rows.
TEST(WithdrawalRecordsModel, AuditRowsPairTheAmountBeforeTheFeeWithItsExchangeAndReceiveWhatArrives)
{
    struct Case
    {
        const char *label;
        const char *json;
        QStringList lines;
    };
    // With a fee the exchanged amount and what arrives differ: the rate row takes the one before the fee, the received
    // row what arrives after it, in the receiving currency.
    const Case cases[] = {
        {"a fee and a payout in yen",
         R"({"withdrawNo":"WD7","bankName":"MUFG","cardNo":"9876543210",
            "handingFee":"2.5","withdrawMoney":"100","withdrawActualMoney":"97.5","exchangeRateMoney":"15000",
            "receiveMoney":"14625","receiveCurrency":"JPY"})",
         {"Order number=WD7", "Withdrawal Bank=MUFG(3210)", "Fee=2.5USD", "The exchange rate=100USD=15000JPY",
          "Received=14625JPY"}},
        {"a fee in dollars",
         R"({"withdrawNo":"WD8","cardNo":"1234","handingFee":"2","withdrawMoney":"100",
            "withdrawActualMoney":"98","exchangeRateMoney":"100","receiveMoney":"98","receiveCurrency":"USD"})",
         {"Order number=WD8", "Withdrawal Bank=1234", "Fee=2USD", "The exchange rate=100USD=100USD", "Received=98USD"}},
        {"free: no fee row",
         R"({"withdrawNo":"WD9","cardNo":"1234","handingFee":"0",
            "withdrawMoney":"50","exchangeRateMoney":"7500","receiveMoney":"7500","receiveCurrency":"JPY"})",
         {"Order number=WD9", "Withdrawal Bank=1234", "The exchange rate=50USD=7500JPY", "Received=7500JPY"}},
    };
    for (const Case &c : cases) {
        QStringList lines;
        for (const auto &row : record(c.json).auditRows())
            lines << row.value(QStringLiteral("title")) + QLatin1Char('=') + row.value(QStringLiteral("content"));
        EXPECT_EQ(lines, c.lines) << c.label;
    }
}

// The code is looked at together with the payload. 200 leads to the confirm page only with a
// decoded record; 1001 and 1002 open the form, filled when data came along; any other code tried
// here leads nowhere, even with data attached.
TEST(WithdrawalBeneficiaryCheck, CodeRouting)
{
    using N = WithdrawalBeneficiaryCheck::Next;
    using Data = ResponseData<WithdrawalInfoModel>;
    const QJsonObject object{{QStringLiteral("firstname"), QStringLiteral("Ann")}};
    struct Case
    {
        const char *label;
        qint64 code;
        Data data;
        N next;
        const char *firstname; // nullptr: no record
    };
    // A record arrives in two shapes: already decoded under kind Model, or as raw JSON under kind
    // Data, which the route has to decode itself. withNothing has kind Data but no content, so the
    // kind alone must not count as a record.
    Data model;
    model.kind = Data::Kind::Model;
    model.model = JsonModel::fromJson<WithdrawalInfoModel>(object);
    Data envelope;
    envelope.kind = Data::Kind::Envelope;
    Data withObject;
    withObject.kind = Data::Kind::Data;
    withObject.data = object;
    Data withNothing;
    withNothing.kind = Data::Kind::Data;
    const Case cases[] = {
        {"200 with a record: confirm", 200, model, N::confirm, "Ann"},
        {"200 without data: empty form", 200, envelope, N::form, nullptr},
        {"1001 with data: filled form", 1001, withObject, N::form, "Ann"},
        {"1002 with data: filled form", 1002, withObject, N::form, "Ann"},
        {"1002 without data: empty form", 1002, withNothing, N::form, nullptr},
        {"other code: nothing", 500, withObject, N::nothing, nullptr},
        {"transport failure: nothing", -1001, Data{}, N::nothing, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto route = WithdrawalBeneficiaryCheck::route(c.data, c.code);
        EXPECT_EQ(route.next, c.next);
        // Fatal on a mismatch, because the next check dereferences the optional.
        ASSERT_EQ(route.record.has_value(), c.firstname != nullptr);
        if (c.firstname) {
            EXPECT_EQ(route.record->firstname, QLatin1String(c.firstname));
        }
    }
}

// Identity and account numbers appear in full, with no masking, while the gender code MALE is
// turned into "Male". Fields left empty keep their row with an empty value, as in "First name=".
TEST(WithdrawalInfoRows, NumbersShowAsStored)
{
    WithdrawalInfoModel epay;
    epay.idNumber = QStringLiteral("TK1234567");
    epay.cardNumber = QStringLiteral("1234567890123456");
    epay.cardBank = QStringLiteral("Mizuho");
    epay.gender = QStringLiteral("MALE");
    const auto sections = WithdrawalInfoRows::of(epay, QStringLiteral("JP"));
    ASSERT_EQ(sections.size(), 2);
    QStringList basic;
    for (const auto &row : sections[0])
        basic << row.value(QStringLiteral("title")) + QLatin1Char('=') + row.value(QStringLiteral("value"));
    EXPECT_EQ(basic, (QStringList{"ID type=", "ID number=TK1234567", "First name=", "Last name=", "Bank name=Mizuho",
                                  "Bank account number=1234567890123456", "Phone number="}));
    EXPECT_EQ(sections[1].last().value(QStringLiteral("value")), QStringLiteral("Male"));

    WithdrawalZotaInfoModel zota;
    zota.bankAccountNumber = QStringLiteral("9876543210");
    const auto zotaRows = zota.infoRows(QStringLiteral("IN"));
    // The rows are then read by position: the account number is the third row and the IFSC code
    // the fourth, so inserting a row before them breaks these checks.
    ASSERT_EQ(zotaRows.size(), 1);
    EXPECT_EQ(zotaRows[0][2].value(QStringLiteral("value")), QStringLiteral("9876543210"));
    EXPECT_EQ(zotaRows[0][3].value(QStringLiteral("title")), QStringLiteral("IFSC Code"));
}

} // namespace
