/*
 * Lists a Zota bank account as a single section of title and value rows, with extra rows for JP
 * and IN. Rows appear in the order of the calls.
 */
#include "WithdrawalZotaInfoModel.h"

#include "platform/Localization.h"

QList<QList<QMap<QString, QString>>> WithdrawalZotaInfoModel::infoRows(const QString &region) const
{
    QList<QMap<QString, QString>> rows;
    // Adds the row even when the value is empty, so the region alone sets the count: six rows for
    // JP, four for IN, three elsewhere.
    const auto add = [&rows](const char *key, const QString &value) {
        rows.append({{QStringLiteral("title"), localized(QLatin1String(key))}, {QStringLiteral("value"), value}});
    };
    const bool japan = region == QLatin1String("JP");
    add("Open_Data_RealName", name);
    if (japan) {
        add("Withdrawal_Zota_Katakana", nameInKatakana);
        add("Withdrawal_Bank_Account_Type_Title", bankAccountTypeDesc);
    }
    add("WithDraw_Auth_Basic_BankName", bankName);
    if (japan)
        add("WithDraw_Auth_Basic_BranchName", bankBranch);
    add("WithDraw_Auth_Basic_BankAccountNo", bankAccountNumber);
    if (region == QLatin1String("IN"))
        add("WithDraw_Auth_Basic_IFSCCode", bankRoutingNumber);
    // The outer list holds just this section, which gives the same shape as
    // WithdrawalInfoRows::of.
    return {rows};
}
