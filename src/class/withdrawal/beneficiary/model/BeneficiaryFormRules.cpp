/*
 * Decides, from the user's region code, which rows the Epay and Zota beneficiary forms hold, which
 * record field each row reads and writes, and which required value is missing first. The row type
 * ties these together: the section builders put it in a RowSpec, the text functions map it to a
 * field, and the missing checks return it so that the form can find the row to mark. Sections and
 * checks test the region separately, so a row added for a region needs its check added as well.
 * The functions keep no state; records and the typed code come in as arguments.
 */
#include "BeneficiaryFormRules.h"

#include "EpayCountryCode.h"
#include "class/account/kyc/model/OpenLiveUserInfoModels.h"
#include "class/account/model/OpenAccountInfoModel.h"
#include "platform/Localization.h"

namespace BeneficiaryFormRules {

namespace {
using T = WithdrawalEpayType;
using C = WithdrawalEpayCellType;

QString tr(const char *key)
{
    return localized(QLatin1String(key));
}

// The defaults give an editable, full-width text row without an arrow. The tip stays empty, so a
// caller that wants one sets it on the returned spec.
RowSpec row(T type, const QString &placeholder, bool canEdit = true, double width = 1.0, bool arrow = false,
            C cell = C::normal)
{
    RowSpec r;
    r.type = type;
    r.cellType = cell;
    r.placeholder = placeholder;
    r.canEdit = canEdit;
    r.widthScale = width;
    r.showArrow = arrow;
    return r;
}

// An exact, case-sensitive match: "jp" is not "JP" and gets the rows of a region without special
// rules.
bool is(const QString &region, const char *code)
{
    return region == QLatin1String(code);
}

// Shared by epaySections and epayFirstMissing, so that a branch code is demanded only where its
// row is shown. JP, AR and codes outside the Epay list have neither.
bool needsBankCode(const QString &region)
{
    return is(region, "IN") || is(region, "AU") || is(region, "BR") || EpayCountryCodes::isIbanRegion(region);
}

// Asked only for regions that pass needsBankCode, which leaves BR for the last return.
QString bankCodePlaceholder(const QString &region)
{
    if (is(region, "IN"))
        return tr("WithDraw_Auth_Basic_IFSCCode");
    if (EpayCountryCodes::isIbanRegion(region))
        return QStringLiteral("SWIFT Code");
    if (is(region, "AU"))
        return tr("Withdraw_Auth_BSBCode");
    return tr("Withdraw_Auth_BranchCode");
}

// Only the hint differs by region; an IBAN, a CBU and a plain account number are all kept in the
// record's cardNumber.
QString cardNumberPlaceholder(const QString &region)
{
    if (EpayCountryCodes::isIbanRegion(region))
        return QStringLiteral("IBAN");
    if (is(region, "AR"))
        return tr("Withdraw_Auth_CBU");
    return tr("WithDraw_Auth_Basic_BankAccountNo");
}

// Closes both forms. The code belongs to neither record, which is why the text functions and
// missing checks take it as a separate argument.
SectionSpec codeSection()
{
    return {tr("Withdrawal_Phone_Verification_Code_Title"),
            tr("Withdrawal_Phone_Verification_Code_Desc"),
            {row(T::code, tr("Email_Edit_VerifyCodePlaceHolder"), true, 1.0, false, C::code)}};
}
} // namespace

// Rows appear in the order they are appended. For "BR" the basic section gets 14 rows, among them
// cpf, ifsc and accountType; "IN" drops the two date rows and adds ifsc.
QList<SectionSpec> epaySections(const QString &region)
{
    SectionSpec basic{tr("WithDraw_Auth_Title"), tr("WithDraw_Auth_Basic_SubTitle"), {}};
    // Not editable: firstEntry fills both values from the open-account information, and
    // setEpayText ignores these types.
    basic.rows.append(row(T::idType, tr("WithDraw_Auth_Basic_IDType"), false));
    basic.rows.append(row(T::idNumber, tr("WithDraw_Auth_Basic_IDNumber"), false));
    if (is(region, "BR"))
        basic.rows.append(row(T::cpf, tr("Withdraw_Auth_CPF")));
    // India's form has no document dates, and epayFirstMissing skips them for it too. Elsewhere
    // each takes half the form width, so the pair fits on one line.
    if (!is(region, "IN")) {
        basic.rows.append(row(T::issueDate, tr("WithDraw_Auth_Basic_IDIssureDate"), false, 0.5, true));
        basic.rows.append(row(T::expireDate, tr("WithDraw_Auth_Basic_IDExpireDate"), false, 0.5, true));
    }
    basic.rows.append(row(T::firstName, tr("WithDraw_Auth_Basic_FirstName"), true, 0.5));
    basic.rows.append(row(T::lastName, tr("WithDraw_Auth_Basic_LastName"), true, 0.5));
    // The middle name is optional, so epayFirstMissing never returns it.
    RowSpec middle =
        row(T::middelName, tr("WithDraw_Auth_Basic_MiddleName") + tr("WithDraw_Auth_Basic_MiddleName_Optional"));
    middle.tip = tr("WithDraw_Auth_Basic_FirstNameTip");
    basic.rows.append(middle);
    basic.rows.append(row(T::tip, QString(), false, 1.0, false, C::tip));
    // Not typed but chosen: a bank is a name plus an id, and text alone could not supply the id.
    basic.rows.append(row(T::bank, tr("WithDraw_Auth_Basic_BankName"), false, 1.0, true));
    if (is(region, "JP"))
        basic.rows.append(row(T::branch, tr("WithDraw_Auth_Basic_BranchName")));
    if (needsBankCode(region))
        basic.rows.append(row(T::ifsc, bankCodePlaceholder(region)));
    basic.rows.append(row(T::cardNumber, cardNumberPlaceholder(region)));
    if (epayNeedsAccountType(region))
        basic.rows.append(row(T::accountType, tr("Withdrawal_Bank_Account_Type_Title"), false));
    basic.rows.append(row(T::phone, tr("Input_Phone_Title"), true, 1.0, false, C::phone));

    SectionSpec other{tr("WithDraw_Auth_Other_Title"), tr("WithDraw_Auth_Other_SubTitle"), {}};
    other.rows.append(row(T::email, tr("WithDraw_Auth_Other_Email")));
    if (is(region, "AU"))
        other.rows.append(row(T::state, tr("Withdraw_Auth_State")));
    other.rows.append(row(T::city, tr("WithDraw_Auth_Other_LivingCity")));
    other.rows.append(row(T::address, tr("WithDraw_Auth_Other_ContractAddress")));
    if (is(region, "AU"))
        other.rows.append(row(T::postcode, tr("Withdraw_Auth_Postcode")));
    other.rows.append(row(T::birth, tr("WithDraw_Auth_Other_BirthDay"), false, 1.0, true));
    // The placeholder stays empty because the gender cell draws its own title; epayText has no
    // case for this type either.
    other.rows.append(row(T::gender, QString(), false, 1.0, false, C::gender));
    return {basic, other, codeSection()};
}

QList<SectionSpec> zotaSections(const QString &region)
{
    const bool japan = is(region, "JP");
    SectionSpec basic{tr("WithDraw_Auth_Title"), tr("WithDraw_Auth_Basic_SubTitle"), {}};
    // One read-only row shows the whole name here: zotaText maps firstName to the record's name,
    // and setZotaText does not write it.
    RowSpec name = row(T::firstName, tr("Open_Data_RealName"), false);
    name.tip = tr("Withdrawal_Add_Bank_Card_Name_Tip");
    basic.rows.append(name);
    if (japan) {
        basic.rows.append(row(T::kanakata, tr("Withdrawal_Zota_Katakana_Placeholder")));
        basic.rows.append(row(T::accountType, tr("Withdrawal_Bank_Account_Type_Title"), false, 1.0, true));
    }
    basic.rows.append(row(T::bank, tr("WithDraw_Auth_Basic_BankName"), false, 1.0, true));
    if (japan)
        basic.rows.append(row(T::branch, tr("WithDraw_Auth_Basic_BranchName")));
    basic.rows.append(row(T::cardNumber, tr("WithDraw_Bank_Card_Number")));
    if (is(region, "IN"))
        basic.rows.append(row(T::ifsc, tr("WithDraw_Auth_Basic_IFSCCode")));
    return {basic, codeSection()};
}

// Types without a text of their own in the Epay record, such as tip and gender, give an empty
// string.
QString epayText(const WithdrawalInfoModel &i, WithdrawalEpayType type, const QString &code)
{
    switch (type) {
    case T::idType:
        return i.idType;
    case T::idNumber:
        return i.idNumber;
    case T::cpf:
        return i.cpf;
    case T::issueDate:
        return i.issueDate;
    case T::expireDate:
        return i.expireDate;
    case T::firstName:
        return i.firstname;
    case T::lastName:
        return i.lastname;
    case T::middelName:
        return i.middlename;
    case T::bank:
        return i.cardBank;
    case T::branch:
        return i.branchName;
    // The ifsc row serves each kind of bank code, so IFSC, SWIFT and BSB values all live in
    // branchCode.
    case T::ifsc:
        return i.branchCode;
    case T::cardNumber:
        return i.cardNumber;
    // The row shows the description, while epayFirstMissing tests the accountType code; whoever
    // picks a type has to set both.
    case T::accountType:
        return i.accountTypeDesc;
    case T::phone:
        return i.phone;
    case T::email:
        return i.email;
    case T::state:
        return i.state;
    case T::city:
        return i.city;
    case T::address:
        return i.address;
    case T::postcode:
        return i.postCode;
    case T::birth:
        return i.birthdayDate;
    case T::code:
        return code;
    default:
        return QString();
    }
}

// Covers values that arrive as plain text. ID type, ID number, bank, account type and the
// verification code fall to the default and leave the record unchanged; bank and account type pair
// a shown text with an id or code, so they must be set elsewhere.
void setEpayText(WithdrawalInfoModel &i, WithdrawalEpayType type, const QString &text)
{
    switch (type) {
    case T::cpf:
        i.cpf = text;
        break;
    case T::issueDate:
        i.issueDate = text;
        break;
    case T::expireDate:
        i.expireDate = text;
        break;
    case T::firstName:
        i.firstname = text;
        break;
    case T::lastName:
        i.lastname = text;
        break;
    case T::middelName:
        i.middlename = text;
        break;
    case T::branch:
        i.branchName = text;
        break;
    case T::ifsc:
        i.branchCode = text;
        break;
    case T::cardNumber:
        i.cardNumber = text;
        break;
    case T::phone:
        i.phone = text;
        break;
    case T::email:
        i.email = text;
        break;
    case T::state:
        i.state = text;
        break;
    case T::city:
        i.city = text;
        break;
    case T::address:
        i.address = text;
        break;
    case T::postcode:
        i.postCode = text;
        break;
    case T::birth:
        i.birthdayDate = text;
        break;
    default:
        break;
    }
}

QString zotaText(const WithdrawalZotaInfoModel &i, WithdrawalEpayType type, const QString &code)
{
    switch (type) {
    case T::firstName:
        return i.name;
    case T::kanakata:
        return i.nameInKatakana;
    case T::accountType:
        return i.bankAccountTypeDesc;
    case T::bank:
        return i.bankName;
    case T::branch:
        return i.bankBranch;
    case T::cardNumber:
        return i.bankAccountNumber;
    case T::ifsc:
        return i.bankRoutingNumber;
    case T::code:
        return code;
    default:
        return QString();
    }
}

// Name, bank and account type are ignored here, since their rows are read-only or filled by a
// picker.
void setZotaText(WithdrawalZotaInfoModel &i, WithdrawalEpayType type, const QString &text)
{
    switch (type) {
    case T::kanakata:
        i.nameInKatakana = text;
        break;
    case T::branch:
        i.bankBranch = text;
        break;
    case T::cardNumber:
        i.bankAccountNumber = text;
        break;
    case T::ifsc:
        i.bankRoutingNumber = text;
        break;
    default:
        break;
    }
}

// The list order decides the answer, and it is not quite the row order: for "JP" the card number
// and phone are tested before the branch. With region "IN" and only a first name filled, the cpf
// and firstName steps pass and lastName is returned. Text is not trimmed, so a single space counts
// as filled.
std::optional<WithdrawalEpayType> epayFirstMissing(const WithdrawalInfoModel &i, const QString &code,
                                                   const QString &region)
{
    const bool india = is(region, "IN");
    const bool australia = is(region, "AU");
    const std::initializer_list<std::pair<bool, T>> steps{
        {is(region, "BR") && i.cpf.isEmpty(), T::cpf},
        {i.firstname.isEmpty(), T::firstName},
        {i.lastname.isEmpty(), T::lastName},
        {!india && i.issueDate.isEmpty(), T::issueDate},
        {!india && i.expireDate.isEmpty(), T::expireDate},
        {i.cardBank.isEmpty() || i.bankId.isEmpty(), T::bank},
        {i.cardNumber.isEmpty(), T::cardNumber},
        // An area code alone ("44-") is no phone.
        {splitPhone(i.phone).number.isEmpty(), T::phone},
        {is(region, "JP") && i.branchName.isEmpty(), T::branch},
        {needsBankCode(region) && i.branchCode.isEmpty(), T::ifsc},
        {epayNeedsAccountType(region) && i.accountType.isEmpty(), T::accountType},
        {i.email.isEmpty(), T::email},
        {i.city.isEmpty(), T::city},
        {i.address.isEmpty(), T::address},
        {i.birthdayDate.isEmpty(), T::birth},
        {australia && i.state.isEmpty(), T::state},
        {australia && i.postCode.isEmpty(), T::postcode},
        {code.isEmpty(), T::code},
    };
    for (const auto &[fails, type] : steps) {
        if (fails)
            return type;
    }
    return std::nullopt;
}

// The bank comes first although other rows stand above it, and its name alone is enough. The
// account holder's name is not tested, as the user cannot edit it.
std::optional<WithdrawalEpayType> zotaFirstMissing(const WithdrawalZotaInfoModel &i, const QString &code,
                                                   const QString &region)
{
    const bool japan = is(region, "JP");
    const std::initializer_list<std::pair<bool, T>> steps{
        {i.bankName.isEmpty(), T::bank},
        {i.bankAccountNumber.isEmpty(), T::cardNumber},
        {japan && i.nameInKatakana.isEmpty(), T::kanakata},
        {japan && i.bankAccountType.isEmpty(), T::accountType},
        {japan && i.bankBranch.isEmpty(), T::branch},
        {is(region, "IN") && i.bankRoutingNumber.isEmpty(), T::ifsc},
        {code.isEmpty(), T::code},
    };
    for (const auto &[fails, type] : steps) {
        if (fails)
            return type;
    }
    return std::nullopt;
}

// Fills email, ID number and ID type; the other fields keep their defaults. The first document
// type with a matching code supplies the shown name; without a match the raw code stays.
WithdrawalInfoModel firstEntry(const OpenAccountInfoModel &openInfo, const QList<DocumentTypeModel> &documentTypes)
{
    WithdrawalInfoModel info;
    info.email = openInfo.email;
    info.idNumber = openInfo.documentNo;
    info.idType = openInfo.documentType;
    for (const DocumentTypeModel &type : documentTypes) {
        if (type.type == openInfo.documentType) {
            info.idType = type.name;
            break;
        }
    }
    return info;
}

// Splits at the first hyphen only: "81-12-3" gives "81" and "12-3", "44-" gives "44" and an empty
// number, and "12" gives no code and the number "12". A leading hyphen gives a code that is
// present but empty.
PhoneParts splitPhone(const QString &value)
{
    const qsizetype hyphen = value.indexOf(QLatin1Char('-'));
    if (hyphen < 0)
        return {std::nullopt, value};
    const QString code = value.left(hyphen);
    QString number = value;
    // The value begins with the code and its hyphen, so the match is at 0; for "81-12" three
    // characters go and "12" is left.
    number.remove(value.indexOf(code + QLatin1Char('-')), code.size() + 1);
    return {code, number};
}

// The inverse of splitPhone: "+81" and "12" give "81-12". Titles come with a plus from the country
// picker and without one from a stored value, so one leading plus is dropped. An empty number
// gives "81-", which epayFirstMissing counts as missing.
QString joinPhone(const QString &buttonTitle, const QString &number)
{
    QString code = buttonTitle;
    if (code.startsWith(QLatin1Char('+')))
        code.remove(0, 1);
    return code + QLatin1Char('-') + number;
}

// Also decides whether the Epay form has the account type row and requires it.
bool epayNeedsAccountType(const QString &region)
{
    return is(region, "AR") || is(region, "BR");
}

// zotaSections and zotaFirstMissing test for "JP" themselves, so a change of region here has to be
// made there too.
bool zotaNeedsAccountType(const QString &region)
{
    return is(region, "JP");
}

} // namespace BeneficiaryFormRules
