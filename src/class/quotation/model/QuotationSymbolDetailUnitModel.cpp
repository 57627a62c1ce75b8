/*
 * Decodes the detail reply by hand because two of its parts may be absent and symbol is derived
 * rather than read.
 */
#include "QuotationSymbolDetailUnitModel.h"

namespace {

// Null or absent succeeds and leaves out unset; a value that is present but unreadable fails the
// whole reply.
template <typename M> bool readOptional(const QJsonValue &json, std::optional<M> &out)
{
    if (json.isNull() || json.isUndefined())
        return true;
    M model{};
    if (!JsonModel::read(json, model))
        return false;
    out = std::move(model);
    return true;
}

} // namespace

template <>
std::optional<QuotationSymbolDetailUnitModel>
JsonModel::fromJson<QuotationSymbolDetailUnitModel>(const QJsonObject &object)
{
    QuotationSymbolDetailUnitModel model;
    if (!read(object.value(QLatin1String("symbolPriceList")), model.priceList) ||
        !readOptional(object.value(QLatin1String("symbolTradeDetailsDTO")), model.detail) ||
        !readOptional(object.value(QLatin1String("symbolTradeInfoDTO")), model.info))
        return std::nullopt;
    // This is a copy, so later changes to priceList do not reach symbol.
    if (!model.priceList.isEmpty())
        model.symbol = model.priceList.first();
    return model;
}
