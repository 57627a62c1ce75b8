#pragma once

#include "WithdrawalEpayType.h"
#include "WithdrawalZotaAccountTypeModel.h"
#include "class/withdrawal/model/WithdrawalZotaInfoModel.h"
#include "network/model/WithdrawalInfoModel.h"

#include <QList>
#include <QString>

#include <optional>

struct OpenAccountInfoModel;
struct DocumentTypeModel;

// What the beneficiary forms show and require, by the user's region code. The screens turn these into rows.
namespace BeneficiaryFormRules {

// One row of a form, before the screen gives it its actions.
struct RowSpec
{
    WithdrawalEpayType type = WithdrawalEpayType::idType;
    WithdrawalEpayCellType cellType = WithdrawalEpayCellType::normal;
    QString placeholder; // already localised
    QString tip;         // already localised
    bool canEdit = true;
    double widthScale = 1.0;
    bool showArrow = false;
};

struct SectionSpec
{
    QString title;
    QString subtitle;
    QList<RowSpec> rows;
};

// The Epay form's three sections for a region.
QList<SectionSpec> epaySections(const QString &region);
// The Zota form's two sections for a region.
QList<SectionSpec> zotaSections(const QString &region);

// The record field (or the code) a row of the Epay form shows.
QString epayText(const WithdrawalInfoModel &info, WithdrawalEpayType type, const QString &code);
void setEpayText(WithdrawalInfoModel &info, WithdrawalEpayType type, const QString &text);
QString zotaText(const WithdrawalZotaInfoModel &info, WithdrawalEpayType type, const QString &code);
void setZotaText(WithdrawalZotaInfoModel &info, WithdrawalEpayType type, const QString &text);

// The first empty required field of the Epay record, in the order the form checks them; none when all are there.
std::optional<WithdrawalEpayType> epayFirstMissing(const WithdrawalInfoModel &info, const QString &code,
                                                   const QString &region);
std::optional<WithdrawalEpayType> zotaFirstMissing(const WithdrawalZotaInfoModel &info, const QString &code,
                                                   const QString &region);

// A first Epay entry, filled from the open-account information.
WithdrawalInfoModel firstEntry(const OpenAccountInfoModel &openInfo, const QList<DocumentTypeModel> &documentTypes);

// A phone value is the area code, "-" and the number ("81-12").
struct PhoneParts
{
    std::optional<QString> code; // as stored, none when the value has no hyphen
    QString number;
};
PhoneParts splitPhone(const QString &value);
// The value for an area-code button title ("+81" or "81") and a number.
QString joinPhone(const QString &buttonTitle, const QString &number);

// The account types the Epay and Zota forms load, when the region needs them.
bool epayNeedsAccountType(const QString &region);
bool zotaNeedsAccountType(const QString &region);

} // namespace BeneficiaryFormRules
