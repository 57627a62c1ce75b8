/*
 * Decodes a specification field by field, then derives the client-side values from the result.
 */
#include "QuotationSymbolInfoModel.h"

#include "extension/DecimalText.h"

void QuotationSymbolInfoModel::didDecode()
{
    u_limitLevelPrice =
        decimalCalculate(tickSize, DecimalOperation::multiply, JsonModel::numberText(limitLevel), 0, true);
    // "0.1,1,5" gives three steps; an empty text gives one empty entry, not an empty list.
    u_volumeInterval = volumeInterval.split(u',');
}

template <>
std::optional<QuotationSymbolInfoModel> JsonModel::fromJson<QuotationSymbolInfoModel>(const QJsonObject &object)
{
    QuotationSymbolInfoModel model;
    bool ok = true;
    // The first field that fails stops further reads and rejects the object, so didDecode sees
    // only complete models.
    std::apply(
        [&](const auto &...fields) {
            ((ok = ok && read(object.value(QLatin1String(fields.key)), model.*(fields.member))), ...);
        },
        QuotationSymbolInfoModel::jsonFields());
    if (!ok)
        return std::nullopt;
    model.didDecode();
    return model;
}
