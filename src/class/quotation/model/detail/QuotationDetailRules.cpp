/*
 * Holds the decisions of the symbol detail screens as free functions without state of their own.
 * The two tick functions change the model they are given, and their return value tells whether the
 * tick counted. The other functions read their arguments and return an answer: list lookups,
 * switch states, forecast figures and the list of requests that a load has to send.
 */
#include "QuotationDetailRules.h"

#include "extension/Decimal.h"
#include "extension/DecimalText.h"

#include <QJsonArray>
#include <QJsonObject>

namespace QuotationDetailRules {

namespace {

bool isShownSymbol(const QuotationSymbolDetailUnitModel &model, const LatestQuotationModel &quote)
{
    return model.symbol && quote.s == model.symbol->symbolCode;
}

} // namespace

bool applyHeaderTick(QuotationSymbolDetailUnitModel &model, const LatestQuotationModel &quote)
{
    // The bids are compared as texts, so "1.10" after "1.1" counts as new. The check has to come
    // before updateQuote, which moves the stored bid to the new one.
    if (!isShownSymbol(model, quote) || quote.b == model.symbol->bid)
        return false;
    model.symbol->updateQuote(quote.a, quote.b);
    // The day summary is separate from the symbol's own high and low, so it is widened here as
    // well. A limit that does not parse stays as it is, and the new text is stored unchanged.
    if (model.detail) {
        const std::optional<Decimal> bid = Decimal::parse(quote.b);
        const std::optional<Decimal> high = Decimal::parse(model.detail->h);
        const std::optional<Decimal> low = Decimal::parse(model.detail->l);
        if (bid && high && *bid > *high)
            model.detail->h = quote.b;
        if (bid && low && *bid < *low)
            model.detail->l = quote.b;
    }
    return true;
}

bool applyBarTick(QuotationSymbolDetailUnitModel &model, const LatestQuotationModel &quote)
{
    if (!isShownSymbol(model, quote))
        return false;
    // No trade state is passed, so the symbol keeps the one it has.
    model.symbol->updateQuote(quote.a, quote.b);
    return true;
}

bool voucherListHolds(const QList<VoucherSymbolModel> &voucherSymbols,
                      const std::optional<QuotationSymbolModel> &symbol)
{
    if (!symbol)
        return false;
    for (const VoucherSymbolModel &category : voucherSymbols) {
        for (const QuotationSymbolModel &entry : category.voucherSymbolList) {
            if (entry.symbolCode == symbol->symbolCode)
                return true;
        }
    }
    return false;
}

bool symbolSwitchOn(const QJsonValue &data, const QString &type)
{
    const auto entryOn = [&](const QJsonObject &entry) {
        return entry.value(QLatin1String("status")).toString() == QLatin1String("ENABLE");
    };
    // The data may be a single entry or an array of entries. Anything else, such as null, turns
    // into an empty array below and reads as off.
    if (data.isObject()) {
        const QJsonObject entry = data.toObject();
        return entry.value(QLatin1String("type")).toString() == type && entryOn(entry);
    }
    for (const QJsonValue &value : data.toArray()) {
        const QJsonObject entry = value.toObject();
        // The first entry of the type decides, so a later duplicate that is enabled does not
        // count.
        if (entry.value(QLatin1String("type")).toString() == type)
            return entryOn(entry);
    }
    return false;
}

ForecastShares ForecastShares::from(const QuotationSymbolDetailModel &detail)
{
    ForecastShares shares;
    // A text without a leading number gives 0 rather than the default of 50. Rounding down makes
    // "62.7" show as 62.
    const auto leading = [](const QString &text) {
        const Decimal value = Decimal::leadingNumber(text);
        return value.isNaN() ? 0 : int(value.rounded(0, Decimal::RoundingMode::Down).toDouble());
    };
    shares.buyPercent = leading(detail.buy);
    shares.sellPercent = leading(detail.sell);
    const std::optional<Decimal> share =
        decimalCalculateValue(detail.buy, DecimalOperation::divide, QStringLiteral("100"));
    // For "62.7" the share is 0.627, so a bar 330 wide gets a rise part of 300 * 0.627 = 188.1.
    // Clamping keeps that part inside the bar when the text is below 0 or above 100.
    shares.buyShare = share ? std::clamp(share->toDouble(), 0.0, 1.0) : 0.0;
    return shares;
}

SelectIndex lookupSelectIndex(const QList<QuotationCategoryModel> &datas, const QString &code, int previousSymbol)
{
    for (int c = 0; c < datas.size(); ++c) {
        const QList<QuotationSymbolModel> &list = datas.at(c).symbolList;
        for (int s = 0; s < list.size(); ++s) {
            if (list.at(s).symbolCode == code)
                return {c, s};
        }
    }
    // The previous row is handed back without a range check, also when there are no categories, so
    // a caller must check it before using it as an index.
    return {0, previousSymbol};
}

QList<QuotationSymbolModel> searchSymbols(const QList<QuotationCategoryModel> &datas, const QString &text)
{
    QList<QuotationSymbolModel> result;
    if (text.isEmpty())
        return result;
    for (const QuotationCategoryModel &category : datas) {
        for (const QuotationSymbolModel &symbol : category.symbolList) {
            // The text is used as typed: it is neither trimmed nor split into words, and only the
            // code is searched.
            if (symbol.symbolCode.contains(text, Qt::CaseSensitive))
                result.append(symbol);
        }
    }
    return result;
}

QList<DetailRequest> loadPlan(bool voucherMode, bool loggedIn)
{
    // Voucher mode is tested first and so wins over the login state.
    if (voucherMode)
        return {DetailRequest::detail, DetailRequest::voucherInfo};
    if (loggedIn)
        return {DetailRequest::detail, DetailRequest::symbolSwitch, DetailRequest::voucherSymbolList,
                DetailRequest::livingList};
    return {DetailRequest::detail, DetailRequest::livingList};
}

} // namespace QuotationDetailRules
