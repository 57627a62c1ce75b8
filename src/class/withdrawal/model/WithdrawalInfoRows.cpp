/*
 * Builds the confirm page's two sections of title and value rows from a beneficiary record. The
 * region picks which bank rows appear and what they are called, while the personal rows are common
 * to all regions. Rows are appended in display order, so moving a call moves its row on the page.
 */
#include "class/withdrawal/model/WithdrawalInfoRows.h"

#include "class/withdrawal/beneficiary/model/EpayCountryCode.h"
#include "network/model/WithdrawalInfoModel.h"
#include "platform/Localization.h"

namespace {
// The map keys "title" and "value" are what a reader of the rows looks up, so they must stay in
// step with it.
QMap<QString, QString> row(const QString &title, const QString &value)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("value"), value}};
}
} // namespace

namespace WithdrawalInfoRows {

QList<QList<QMap<QString, QString>>> of(const WithdrawalInfoModel &info, const QString &region)
{
    QList<QMap<QString, QString>> basic;
    // Takes a localization key and adds the row even when the value is empty.
    const auto always = [&basic](const char *key, const QString &value) {
        basic.append(row(localized(QLatin1String(key)), value));
    };
    // Takes a finished title instead of a key, because some titles, such as "SWIFT Code", are
    // literals with no lookup. An empty value drops the row.
    const auto ifSet = [&basic](const QString &title, const QString &value) {
        if (!value.isEmpty())
            basic.append(row(title, value));
    };
    always("WithDraw_Auth_Basic_IDType", info.idType);
    always("WithDraw_Auth_Basic_IDNumber", info.idNumber);
    always("WithDraw_Auth_Basic_FirstName", info.firstname);
    always("WithDraw_Auth_Basic_LastName", info.lastname);
    ifSet(localized(QStringLiteral("WithDraw_Auth_Basic_MiddleName")), info.middlename);
    ifSet(localized(QStringLiteral("WithDraw_Auth_Basic_IDIssureDate")), info.issueDate);
    ifSet(localized(QStringLiteral("WithDraw_Auth_Basic_IDExpireDate")), info.expireDate);
    ifSet(localized(QStringLiteral("WithDraw_Auth_Basic_BankName")), info.cardBank);
    // The branch name appears for JP only, and only when it is set.
    if (region == QLatin1String("JP"))
        ifSet(localized(QStringLiteral("WithDraw_Auth_Basic_BranchName")), info.branchName);
    // The one field branchCode holds a different code by region, so only its title changes: IN
    // shows it under the IFSC title, an IBAN region under "SWIFT Code". The order of the tests
    // matters if a region matches two of them: IN comes before the IBAN test, AU and BR after it.
    QString codeTitle;
    const bool iban = EpayCountryCodes::isIbanRegion(region);
    if (region == QLatin1String("IN"))
        codeTitle = localized(QStringLiteral("WithDraw_Auth_Basic_IFSCCode"));
    else if (iban)
        codeTitle = QStringLiteral("SWIFT Code");
    else if (region == QLatin1String("AU"))
        codeTitle = localized(QStringLiteral("Withdraw_Auth_BSBCode"));
    else if (region == QLatin1String("BR"))
        codeTitle = localized(QStringLiteral("Withdraw_Auth_BranchCode"));
    // A region with no title of its own gets no code row, even if branchCode is set.
    if (!codeTitle.isEmpty())
        ifSet(codeTitle, info.branchCode);
    // The IBAN test comes first, then AR; other regions use the general account number title. The
    // value is cardNumber in each case.
    const QString accountTitle = iban ? QStringLiteral("IBAN")
                                 : region == QLatin1String("AR")
                                     ? localized(QStringLiteral("Withdraw_Auth_CBU"))
                                     : localized(QStringLiteral("WithDraw_Auth_Basic_BankAccountNo"));
    ifSet(accountTitle, info.cardNumber);
    // AR and BR also name the type of account, when the server gave a description.
    if (region == QLatin1String("AR") || region == QLatin1String("BR"))
        ifSet(localized(QStringLiteral("Withdrawal_Bank_Account_Type_Desc")), info.accountTypeDesc);
    always("Input_Phone_Title", info.phone);

    // Rows of this second section are added without a check for empty values.
    QList<QMap<QString, QString>> other;
    other.append(row(localized(QStringLiteral("WithDraw_Auth_Other_Email")), info.email));
    other.append(row(localized(QStringLiteral("WithDraw_Auth_Other_LivingCity")), info.city));
    // State and postcode sit between the city and the address, for AU only.
    if (region == QLatin1String("AU")) {
        other.append(row(localized(QStringLiteral("Withdraw_Auth_State")), info.state));
        other.append(row(localized(QStringLiteral("Withdraw_Auth_Postcode")), info.postCode));
    }
    other.append(row(localized(QStringLiteral("WithDraw_Auth_Other_ContractAddress")), info.address));
    other.append(row(localized(QStringLiteral("WithDraw_Auth_Other_BirthDay")), info.birthdayDate));
    other.append(
        row(localized(QStringLiteral("WithDraw_Auth_Other_Gender")),
            localized(info.gender == QLatin1String("MALE") ? QStringLiteral("WithDraw_Auth_Other_Gender_Meal")
                                                           : QStringLiteral("WithDraw_Auth_Other_Gender_Femal"))));
    // The order is fixed: the bank card section first, the other section second.
    return {basic, other};
}

} // namespace WithdrawalInfoRows
