/*
 * Pins down the rules behind the beneficiary forms: which rows a region shows, which gap a submit
 * points at first, and how phones, bank searches and stored records are read. Most rules are
 * tables of cases run through one loop, with the region code as the input that changes the answer.
 * For the submit order, markOrder plays the user: it asks the check for the first gap, fills it
 * and asks again until nothing is missing. The Epay and Zota forms share the row types but have
 * separate records and checks.
 */
#include "class/account/kyc/model/OpenLiveUserInfoModels.h"
#include "class/account/model/OpenAccountInfoModel.h"
#include "class/withdrawal/beneficiary/model/BankListModel.h"
#include "class/withdrawal/beneficiary/model/BeneficiaryFormRules.h"
#include "class/withdrawal/beneficiary/model/EpayCountryCode.h"
#include "class/withdrawal/model/WithdrawalInfoRows.h"
#include "network/model/WithdrawalInfoModel.h"
#include "platform/Localization.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using T = WithdrawalEpayType;
using namespace BeneficiaryFormRules;

namespace {

QList<T> typesOf(const SectionSpec &section)
{
    QList<T> out;
    for (const RowSpec &row : section.rows)
        out.append(row.type);
    return out;
}

// Gives the first row of that type in section order, or nothing. Checks that use the result with
// an arrow rely on the region having that row.
std::optional<RowSpec> rowOf(const QList<SectionSpec> &sections, T type)
{
    for (const auto &section : sections) {
        for (const auto &row : section.rows) {
            if (row.type == type)
                return row;
        }
    }
    return std::nullopt;
}

// Fills the field a form row stands for, as the user would.
void fill(WithdrawalInfoModel &info, QString &code, T type)
{
    switch (type) {
    case T::bank:
        // Both fields are set because the Epay check wants the bank's id, not just its name; with
        // the name alone this row would be marked again.
        info.bankId = QStringLiteral("101");
        info.cardBank = QStringLiteral("Mizuho Bank");
        break;
    case T::accountType:
        info.accountType = QStringLiteral("SAVINGS");
        info.accountTypeDesc = QStringLiteral("Savings account");
        break;
    case T::code:
        // The code is not kept in the record; the check receives it as a separate string.
        code = QStringLiteral("1234");
        break;
    default:
        setEpayText(info, type, QStringLiteral("x"));
    }
}

void fill(WithdrawalZotaInfoModel &info, QString &code, T type)
{
    switch (type) {
    case T::bank:
        info.bankId = 33;
        info.bankName = QStringLiteral("MUFG Bank");
        break;
    case T::accountType:
        info.bankAccountType = QStringLiteral("ORDINARY");
        break;
    case T::code:
        code = QStringLiteral("1234");
        break;
    default:
        setZotaText(info, type, QStringLiteral("x"));
    }
}

// The rows a submit marks one after another, when the user fills each marked row and submits again.
template <typename Record, typename Check> QList<T> markOrder(Record info, const QString &region, Check firstMissing)
{
    QList<T> order;
    QString code;
    // Filling the row just marked lets the next check move on to the following gap, and the loop
    // ends when none is left. The record came by value, so the caller's copy stays as it was.
    while (const auto missing = firstMissing(info, code, region)) {
        order.append(*missing);
        // A row that fill does not satisfy would be marked for ever. The loop then stops at 31
        // entries, far above the longest expected order, 15 for BR, so the comparison fails
        // instead of the test hanging.
        if (order.size() > 30)
            break;
        fill(info, code, *missing);
    }
    return order;
}

} // namespace

TEST(EpayBeneficiaryForm, RowsByRegion)
{
    const QList<T> always2{T::email, T::city, T::address, T::birth, T::gender};
    struct Case
    {
        const char *region;
        QList<T> basic;
        QList<T> other;
        QString bankCode;   // placeholder of the bank-code row, empty when it is left out
        QString cardNumber; // placeholder of the account-number row
    };
    const QString account = localized(QStringLiteral("WithDraw_Auth_Basic_BankAccountNo"));
    // US shows the plain set of rows. The others add to it: JP a branch, IN, AU and DE a bank
    // code, AR an account type, and BR a bank code, an account type and the cpf row. AU also adds
    // state and postcode to the second section. IN is the one that drops rows, the two dates.
    const Case cases[] = {
        {"JP",
         {T::idType, T::idNumber, T::issueDate, T::expireDate, T::firstName, T::lastName, T::middelName, T::tip,
          T::bank, T::branch, T::cardNumber, T::phone},
         always2,
         {},
         account},
        {"IN",
         {T::idType, T::idNumber, T::firstName, T::lastName, T::middelName, T::tip, T::bank, T::ifsc, T::cardNumber,
          T::phone},
         always2,
         localized(QStringLiteral("WithDraw_Auth_Basic_IFSCCode")),
         account},
        {"AU",
         {T::idType, T::idNumber, T::issueDate, T::expireDate, T::firstName, T::lastName, T::middelName, T::tip,
          T::bank, T::ifsc, T::cardNumber, T::phone},
         {T::email, T::state, T::city, T::address, T::postcode, T::birth, T::gender},
         localized(QStringLiteral("Withdraw_Auth_BSBCode")),
         account},
        {"BR",
         {T::idType, T::idNumber, T::cpf, T::issueDate, T::expireDate, T::firstName, T::lastName, T::middelName, T::tip,
          T::bank, T::ifsc, T::cardNumber, T::accountType, T::phone},
         always2,
         localized(QStringLiteral("Withdraw_Auth_BranchCode")),
         account},
        {"AR",
         {T::idType, T::idNumber, T::issueDate, T::expireDate, T::firstName, T::lastName, T::middelName, T::tip,
          T::bank, T::cardNumber, T::accountType, T::phone},
         always2,
         {},
         localized(QStringLiteral("Withdraw_Auth_CBU"))},
        {"DE",
         {T::idType, T::idNumber, T::issueDate, T::expireDate, T::firstName, T::lastName, T::middelName, T::tip,
          T::bank, T::ifsc, T::cardNumber, T::phone},
         always2,
         QStringLiteral("SWIFT Code"),
         QStringLiteral("IBAN")},
        {"US",
         {T::idType, T::idNumber, T::issueDate, T::expireDate, T::firstName, T::lastName, T::middelName, T::tip,
          T::bank, T::cardNumber, T::phone},
         always2,
         {},
         account},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.region);
        const auto sections = epaySections(QLatin1String(c.region));
        ASSERT_EQ(sections.size(), 3);
        EXPECT_EQ(typesOf(sections[0]), c.basic);
        EXPECT_EQ(typesOf(sections[1]), c.other);
        EXPECT_EQ(typesOf(sections[2]), QList<T>{T::code});
        const auto bankCode = rowOf(sections, T::ifsc);
        // A row that is left out reads as an empty placeholder, which is what {} in the table
        // stands for.
        EXPECT_EQ(bankCode ? bankCode->placeholder : QString(), c.bankCode);
        EXPECT_EQ(rowOf(sections, T::cardNumber)->placeholder, c.cardNumber);
    }
    // Half-width pairs, picker rows and cells that are not text rows.
    const auto jp = epaySections(QStringLiteral("JP"));
    for (T half : {T::issueDate, T::expireDate, T::firstName, T::lastName})
        EXPECT_EQ(rowOf(jp, half)->widthScale, 0.5);
    for (T picker : {T::issueDate, T::expireDate, T::bank, T::birth}) {
        EXPECT_TRUE(rowOf(jp, picker)->showArrow);
        EXPECT_FALSE(rowOf(jp, picker)->canEdit);
    }
    EXPECT_EQ(rowOf(jp, T::phone)->cellType, WithdrawalEpayCellType::phone);
    EXPECT_EQ(rowOf(jp, T::code)->cellType, WithdrawalEpayCellType::code);
    EXPECT_EQ(rowOf(jp, T::gender)->cellType, WithdrawalEpayCellType::gender);
    // The placeholder tells the user that this row may stay empty, which agrees with the orders in
    // the next test: the middle name is in none of them.
    EXPECT_EQ(rowOf(jp, T::middelName)->placeholder,
              localized(QStringLiteral("WithDraw_Auth_Basic_MiddleName")) +
                  localized(QStringLiteral("WithDraw_Auth_Basic_MiddleName_Optional")));
    EXPECT_FALSE(rowOf(jp, T::middelName)->tip.isEmpty());
}

TEST(EpayBeneficiaryForm, ValidationOrderByRegion)
{
    // Checks do not run in the order of the rows. Names are asked for before the dates, although
    // the dates stand higher in the form, and for AU the state comes after birth although its row
    // stands before the city. idType, idNumber and gender have rows but are not marked; gender
    // starts out as FEMALE.
    const QList<T> head{T::firstName, T::lastName, T::issueDate, T::expireDate, T::bank, T::cardNumber, T::phone};
    const QList<T> tail{T::email, T::city, T::address, T::birth};
    struct Case
    {
        const char *region;
        QList<T> order;
    };
    const Case cases[] = {
        {"JP", head + QList<T>{T::branch} + tail + QList<T>{T::code}},
        {"IN",
         QList<T>{T::firstName, T::lastName, T::bank, T::cardNumber, T::phone, T::ifsc} + tail + QList<T>{T::code}},
        {"AU", head + QList<T>{T::ifsc} + tail + QList<T>{T::state, T::postcode, T::code}},
        {"BR", QList<T>{T::cpf} + head + QList<T>{T::ifsc, T::accountType} + tail + QList<T>{T::code}},
        {"AR", head + QList<T>{T::accountType} + tail + QList<T>{T::code}},
        {"DE", head + QList<T>{T::ifsc} + tail + QList<T>{T::code}},
        {"US", head + tail + QList<T>{T::code}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.region);
        EXPECT_EQ(markOrder(WithdrawalInfoModel{}, QLatin1String(c.region), epayFirstMissing), c.order);
    }
    // A bank name without the bank's id (a record from elsewhere) still points at the bank row.
    WithdrawalInfoModel named;
    // Fills what the US order checks before the bank, so the check gets as far as that row. The
    // account number and phone come later and can stay empty.
    named.firstname = named.lastname = named.issueDate = named.expireDate = QStringLiteral("x");
    named.cardBank = QStringLiteral("Mizuho Bank");
    EXPECT_EQ(epayFirstMissing(named, QStringLiteral("1"), QStringLiteral("US")), T::bank);
}

TEST(ZotaBankAccountForm, RowsAndSubmitOrderByRegion)
{
    struct Case
    {
        const char *region;
        QList<T> rows;
        QList<T> order;
    };
    // The submit starts with the bank, not with the top row. For JP the rows begin firstName,
    // kanakata, accountType, bank, but the marks run bank, cardNumber, kanakata, accountType,
    // branch, code. firstName has a row and no mark; it is a row the user cannot edit.
    const Case cases[] = {
        {"JP",
         {T::firstName, T::kanakata, T::accountType, T::bank, T::branch, T::cardNumber},
         {T::bank, T::cardNumber, T::kanakata, T::accountType, T::branch, T::code}},
        {"IN", {T::firstName, T::bank, T::cardNumber, T::ifsc}, {T::bank, T::cardNumber, T::ifsc, T::code}},
        {"GB", {T::firstName, T::bank, T::cardNumber}, {T::bank, T::cardNumber, T::code}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.region);
        const auto sections = zotaSections(QLatin1String(c.region));
        ASSERT_EQ(sections.size(), 2);
        EXPECT_EQ(typesOf(sections[0]), c.rows);
        EXPECT_EQ(typesOf(sections[1]), QList<T>{T::code});
        EXPECT_EQ(markOrder(WithdrawalZotaInfoModel{}, QLatin1String(c.region), zotaFirstMissing), c.order);
    }
    EXPECT_FALSE(rowOf(zotaSections(QStringLiteral("JP")), T::firstName)->canEdit);
    // The bank row asks for a bank name only; its id is the server's to judge.
    WithdrawalZotaInfoModel stored;
    // For GB the check covers bank, account number and code. With a number here and a code passed
    // in, the bank is the one question left open.
    stored.bankAccountNumber = QStringLiteral("9876543210");
    stored.bankId = 33;
    EXPECT_EQ(zotaFirstMissing(stored, QStringLiteral("1234"), QStringLiteral("GB")), T::bank);
    stored.bankName = QStringLiteral("Japan Post Bank");
    stored.bankId = 0;
    // No value means the form is complete. A name with id 0 passes here, while the Epay check
    // refuses a bank name without its id.
    EXPECT_EQ(zotaFirstMissing(stored, QStringLiteral("1234"), QStringLiteral("GB")), std::nullopt);
}

TEST(BeneficiaryPhone, SplitAndJoin)
{
    struct Split
    {
        const char *label;
        const char *value;
        // No value means there was no hyphen at all, so the text is a bare number. A hyphen with
        // nothing after it still gives a code.
        std::optional<QString> code;
        const char *number;
    };
    const Split splits[] = {
        {"code and number", "81-12", QStringLiteral("81"), "12"},
        {"no hyphen stays whole", "812", std::nullopt, "812"},
        {"only the first hyphen splits", "49-151-123", QStringLiteral("49"), "151-123"},
        {"empty number", "44-", QStringLiteral("44"), ""},
        {"empty value", "", std::nullopt, ""},
    };
    for (const Split &c : splits) {
        SCOPED_TRACE(c.label);
        const PhoneParts parts = splitPhone(QLatin1String(c.value));
        EXPECT_EQ(parts.code, c.code);
        EXPECT_EQ(parts.number, QLatin1String(c.number));
    }
    struct Join
    {
        const char *label;
        const char *title;
        const char *number;
        const char *value;
    };
    // One leading plus is taken off the title, and the hyphen is written even before an empty
    // number. Splitting the result therefore finds the code again: +81 without a number becomes
    // 81-, the same shape as 44- above.
    const Join joins[] = {
        {"stored title without plus", "81", "123", "81-123"},
        {"picked title with plus", "+44", "7700900", "44-7700900"},
        {"only one plus is dropped", "++1", "5", "+1-5"},
        {"empty number", "+81", "", "81-"},
    };
    for (const Join &c : joins) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(joinPhone(QLatin1String(c.title), QLatin1String(c.number)), QLatin1String(c.value));
    }
}

TEST(BankPicker, SearchAndIds)
{
    const QList<BankListModel> banks{{QStringLiteral("1"), QStringLiteral("Mizuho Bank"), {}, {}},
                                     {QStringLiteral("2"), QStringLiteral("MUFG BANK"), {}, {}},
                                     {QStringLiteral("3"), QStringLiteral("resona bank"), {}, {}},
                                     {QStringLiteral("4"), QStringLiteral("Japan Post Bank"), {}, {}}};
    struct Case
    {
        const char *label;
        const char *search;
        QStringList ids;
    };
    // The text is trimmed and then looked for inside the names without regard to case; matches
    // keep the order of the list. Blanks are the edge case: trimmed they are an empty text, which
    // is contained in any name, so a plain substring test would return the whole list instead of
    // nothing.
    const Case cases[] = {
        {"case never matters", "bAnK", {"1", "2", "3", "4"}},
        {"spaces and tabs around are dropped", " \tmufg  ", {"2"}},
        {"a space inside must match", "post bank", {"4"}},
        {"only blanks match nothing", "  \t ", {}},
        {"ids are not searched", "3", {}},
        {"no match", "barclays", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QStringList ids;
        for (const BankListModel &bank : BankSearch::filter(banks, QLatin1String(c.search)))
            ids.append(bank.bankId);
        EXPECT_EQ(ids, c.ids);
    }
    // The Zota account takes the number at the start of the id; without one it holds 0.
    struct Id
    {
        const char *text;
        qint64 id;
    };
    // Blanks in front are skipped, a sign is kept, and reading stops at the first character that
    // is not a digit, so 12abc gives 12. JPB-X has no number in front and gives 0, the same as an
    // empty id.
    const Id ids[] = {{"33", 33}, {" 33 ", 33}, {"12abc", 12}, {"JPB-X", 0}, {"", 0}, {"-5", -5}};
    for (const Id &c : ids) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BankSearch::leadingNumber(QLatin1String(c.text)), c.id);
    }
    // The Zota list's short keys read like the Epay list's long ones.
    const auto zota =
        JsonModel::fromJson<BankListModel>(QJsonDocument::fromJson(R"({"id":33,"name":"MUFG Bank"})").object());
    ASSERT_TRUE(zota);
    // The JSON number 33 has to arrive as text, since bankId is a string here.
    EXPECT_EQ(zota->bankId, QStringLiteral("33"));
    EXPECT_EQ(zota->bankName, QStringLiteral("MUFG Bank"));
}

TEST(BeneficiaryRecords, RegionTitlesDefaultsAndKeys)
{
    EXPECT_TRUE(EpayCountryCodes::isIbanRegion(QStringLiteral("DE")));
    EXPECT_TRUE(EpayCountryCodes::isIbanRegion(QStringLiteral("SK")));
    // The match is exact in case, so de is outside although DE is inside.
    for (const char *outside : {"JP", "IN", "AU", "BR", "AR", "US", "de", ""})
        EXPECT_FALSE(EpayCountryCodes::isIbanRegion(QLatin1String(outside))) << outside;
    EXPECT_EQ(EpayCountryCodes::fromRaw(QStringLiteral("US")), std::nullopt);

    WithdrawalInfoModel info;
    EXPECT_EQ(info.gender, QStringLiteral("FEMALE"));
    info.branchCode = QStringLiteral("DEUTDEFF");
    info.cardNumber = QStringLiteral("DE89370400440532013000");
    QStringList titles;
    // The rows of a stored record must use the words of the DE form, SWIFT Code and IBAN, not the
    // general titles.
    const auto sections = WithdrawalInfoRows::of(info, QStringLiteral("DE"));
    for (const auto &row : sections[0])
        titles.append(row.value(QStringLiteral("title")));
    EXPECT_TRUE(titles.contains(QStringLiteral("SWIFT Code")));
    EXPECT_TRUE(titles.contains(QStringLiteral("IBAN")));

    const auto byId = JsonModel::fromJson<WithdrawalInfoModel>(QJsonDocument::fromJson(R"({"id":77})").object());
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->idField, 77);
    // A key that the JSON lacks leaves the default in place.
    EXPECT_EQ(byId->gender, QStringLiteral("FEMALE"));
    const auto both =
        JsonModel::fromJson<WithdrawalInfoModel>(QJsonDocument::fromJson(R"({"id":77,"idField":5})").object());
    // With both keys present idField wins; id fills the field when the other is absent, as with
    // the 77 above.
    EXPECT_EQ(both->idField, 5);
}

TEST(EpayBeneficiaryForm, FirstEntryFromOpenAccountInformation)
{
    OpenAccountInfoModel open;
    open.email = QStringLiteral("a@b.c");
    open.documentNo = QStringLiteral("TK1");
    open.documentType = QStringLiteral("PASSPORT");
    open.name = QStringLiteral("Not used");
    // Pairs of a title and its code. The open-account type PASSPORT equals the second code, so the
    // entry takes the title Passport.
    const QList<DocumentTypeModel> types{{QStringLiteral("ID card"), QStringLiteral("ID")},
                                         {QStringLiteral("Passport"), QStringLiteral("PASSPORT")}};
    const WithdrawalInfoModel matched = firstEntry(open, types);
    EXPECT_EQ(matched.idType, QStringLiteral("Passport"));
    EXPECT_EQ(matched.idNumber, QStringLiteral("TK1"));
    EXPECT_EQ(matched.email, QStringLiteral("a@b.c"));
    EXPECT_EQ(matched.gender, QStringLiteral("FEMALE"));
    EXPECT_TRUE(matched.firstname.isEmpty());
    // Without a matching code in the list the raw type is kept, so the field does not end up
    // empty.
    EXPECT_EQ(firstEntry(open, {}).idType, QStringLiteral("PASSPORT"));
}
