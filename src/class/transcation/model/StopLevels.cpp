/*
 * Computes the numbers behind the stop loss and take profit rows: the allowed range, the expected
 * result and the starting value. An order, an open position or a pending order is first reduced to
 * StopRowInputs, after which stopRowRange and stopExpectedResult work the same way for all three.
 * The line functions turn those results into text. Default stops, voucher stops and the pending
 * price band take their arguments directly. Prices travel as decimal strings; doubles serve for
 * sign checks and the limit level.
 */
#include "StopLevels.h"

#include "class/quotation/model/QuotationSymbolDetailUnitModel.h"
#include "class/trade/model/PendingModel.h"
#include "class/trade/model/PositionModel.h"
#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"
#include "platform/Localization.h"

namespace {

// Gives the decimal routines a number where the data holds an empty text.
QString orZero(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// False for a missing, empty, unreadable or zero text alike, so callers can treat all of them as
// no price entered.
bool readsAboveZero(const std::optional<QString> &text)
{
    return text && !text->isEmpty() && text->toDouble() > 0;
}

// Rounds the result to scale decimals with the Plain mode, for values that are shown or used as
// prices.
QString rounded(const QString &a, DecimalOperation op, const QString &b, int scale)
{
    return decimalCalculate(a, op, b, scale, false, Decimal::RoundingMode::Plain);
}

// An open position and a pending order carry the same stop terms; only the side and the price the stops are
// measured from are read differently.
template <class Trade>
StopRowInputs tradeStopInputs(const Trade &p, CommonSLTPType kind, bool isBuy, const QString &openPrice)
{
    StopRowInputs in;
    in.isBuy = isBuy;
    // An emptied level stays empty: the row shows what the user left, not a zero price.
    in.level = kind == CommonSLTPType::sl ? p.sl : p.tp;
    in.openPrice = openPrice;
    in.basePrice = p.currentPrice;
    // An empty volume counts as 0.01 lots, so the row still has a result to show.
    in.volume = p.volume.isEmpty() ? QStringLiteral("0.01") : p.volume;
    in.contractSize = p.contractSize;
    // The two stops convert profit at different rates: ask for a stop loss, bid for a take profit.
    // orderStopInputs makes the same choice and the two have to agree.
    in.exchangeRate = kind == CommonSLTPType::sl ? p.profitAskExchangeRate : p.profitBidExchangeRate;
    in.stopDistance = orZero(p.u_limitLevelPrice);
    in.tickSize = p.tickSize;
    in.priceScale = p.priceScale;
    return in;
}

} // namespace

bool isUsableLevelText(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value >= 0;
}

// A range without an upper limit still needs a maximum text, so this is the longest run of nines
// that Decimal::maxDigits allows.
QString unboundedStopMaximum()
{
    return QString(Decimal::maxDigits, u'9');
}

// The bound lies one stop distance from the base price and is also the default value. With base
// 1.1 and distance 0.005, a buy's take profit must be >= 1.105 and its stop loss <= 1.095; for a
// sell the two sides swap.
StopRowRange stopRowRange(const StopRowInputs &in, CommonSLTPType kind)
{
    StopRowRange range;
    // True for a buy's take profit and a sell's stop loss, the two stops that lie above the price.
    range.above = (kind == CommonSLTPType::tp) == in.isBuy;
    const QString zero = QStringLiteral("0");
    if (range.above) {
        range.bound = rounded(in.basePrice, DecimalOperation::add, in.stopDistance, in.priceScale);
        if (range.bound.toDouble() < 0)
            range.bound = zero;
        range.minimum = range.bound;
        range.defaultValue = range.bound;
        range.maximum = unboundedStopMaximum();
        range.sign = QStringLiteral(">=");
    } else {
        range.bound = rounded(in.basePrice, DecimalOperation::subtract, in.stopDistance, in.priceScale);
        // A distance larger than the price would give a negative bound; at zero, minimum and
        // maximum meet and the range stays valid.
        if (range.bound.toDouble() < 0)
            range.bound = zero;
        range.minimum = zero;
        range.maximum = range.bound;
        range.defaultValue = range.bound;
        range.sign = QStringLiteral("<=");
    }
    return range;
}

QString stopExpectedResult(const StopRowInputs &in)
{
    // No level (an emptied field) has no result; a zero price would read as a fortune lost or won.
    if (in.noOpenPrice || !isUsableLevelText(in.level))
        return QStringLiteral("--");
    // The order of the operands carries the sign: a buy gains when the level is above the open
    // price, a sell when it is below. A buy of 0.5 lots from 1.1 to 1.105, with contract size
    // 100000 and rate 1, gives 0.005 * 0.5 * 100000 = 250.
    const QString difference = in.isBuy ? decimalCalculate(in.level, DecimalOperation::subtract, in.openPrice)
                                        : decimalCalculate(in.openPrice, DecimalOperation::subtract, in.level);
    QString amount = decimalCalculate(difference, DecimalOperation::multiply, orZero(in.volume));
    amount = decimalCalculate(amount, DecimalOperation::multiply, in.contractSize);
    // Two decimals are asked for only in this last step; on the price difference they would turn
    // 0.0012 into 0.
    amount = rounded(amount, DecimalOperation::multiply, in.exchangeRate, 2);
    return formatAmountAsCurrency(amount, QStringLiteral("--"), QStringLiteral("$"));
}

QString stopRangeLine(CommonSLTPType kind, const StopRowRange &range)
{
    const QString title =
        localized(kind == CommonSLTPType::sl ? QStringLiteral("Deal_StopLoss") : QStringLiteral("Deal_TakeProfit"));
    return title + u' ' + range.sign + u' ' + range.bound;
}

QString stopExpectedLine(CommonSLTPType kind, const QString &expected)
{
    return localized(kind == CommonSLTPType::sl ? QStringLiteral("Deal_Expected_Loss")
                                                : QStringLiteral("Deal_Expected_Profit")) +
           QStringLiteral(": ") + expected;
}

std::optional<StopRowInputs> orderStopInputs(const QuotationSymbolDetailUnitModel &unit,
                                             const TranscationSubmitModel &order, CommonSLTPType kind)
{
    // Without both the symbol's terms and its quote there is nothing to compute from, so the
    // caller has to handle nullopt.
    if (!unit.info || !unit.symbol)
        return std::nullopt;
    const QuotationSymbolInfoModel &info = *unit.info;
    StopRowInputs in;
    in.isBuy = order.type.isBuy();
    const std::optional<QString> &level = kind == CommonSLTPType::sl ? order.stopLoss : order.takeProfit;
    // A level that was never set becomes "0", while one the user emptied stays empty and so has no
    // expected result.
    in.level = level ? *level : QStringLiteral("0");
    // A buy opens at the ask and closes at the bid, a sell the other way round. The result is
    // counted from the opening side and the range from the closing side.
    in.openPrice = in.isBuy ? unit.symbol->ask : unit.symbol->bid;
    in.basePrice = in.isBuy ? unit.symbol->bid : unit.symbol->ask;
    // A pending order opens at its own price, so that price replaces both. Until one is entered
    // the market prices stay, which keeps a range available, and noOpenPrice makes the expected
    // result read "--".
    if (order.type.kind == CommonTranscationType::Kind::pending) {
        if (readsAboveZero(order.pendingPrice)) {
            in.openPrice = *order.pendingPrice;
            in.basePrice = *order.pendingPrice;
        } else {
            in.noOpenPrice = true;
        }
    }
    in.volume = order.lots && !order.lots->isEmpty() ? *order.lots : QStringLiteral("0.01");
    in.contractSize = info.contractSize;
    in.exchangeRate = kind == CommonSLTPType::sl ? info.profitAskExchangeRate : info.profitBidExchangeRate;
    in.stopDistance = orZero(info.u_limitLevelPrice);
    in.tickSize = info.tickSize;
    in.priceScale = info.priceScale;
    return in;
}

StopRowInputs positionStopInputs(const PositionModel &p, CommonSLTPType kind)
{
    return tradeStopInputs(p, kind, p.isBuy(), p.openPrice);
}

StopRowInputs pendingStopInputs(const PendingModel &p, CommonSLTPType kind)
{
    // Only the exact text "BUY" counts as a buy; anything else is treated as a sell.
    StopRowInputs in = tradeStopInputs(p, kind, p.direction == QLatin1String("BUY"), p.pendingPrice);
    in.rangeBindsLevel = false;
    return in;
}

// With bid 1.1 and ask 1.1002, a buy's stop loss is measured from 1.1 and its take profit from
// 1.1002. A pending price above zero replaces either base.
QString orderDefaultStop(const CommonTranscationType &type, const QString &bid, const QString &ask,
                         const std::optional<QString> &pendingPrice, const QString &tickSize, int priceScale,
                         double limitLevel, CommonSLTPType kind)
{
    const bool isBuy = type.isBuy();
    QString base = isBuy ? bid : ask;
    // A take profit starts beyond the price the order opens at: measured from the closing side it can lie inside
    // the spread, a take profit that loses.
    if (kind == CommonSLTPType::tp)
        base = isBuy ? ask : bid;
    if (type.kind == CommonTranscationType::Kind::pending && readsAboveZero(pendingPrice))
        base = *pendingPrice;
    // One and a half times the limit level puts the suggestion beyond the minimum distance: a
    // limit of 20 points gives 30. editDefaultStop uses the same factor.
    return priceFromPoints(base, isBuy, tickSize, kind == CommonSLTPType::sl, priceScale, 1.5 * limitLevel);
}

// An existing trade brings a single current price, so both stops are measured from it and there is
// no bid or ask to choose.
QString editDefaultStop(bool isBuy, const QString &currentPrice, const QString &tickSize, int priceScale,
                        double limitLevel, CommonSLTPType kind)
{
    return priceFromPoints(currentPrice, isBuy, tickSize, kind == CommonSLTPType::sl, priceScale, 1.5 * limitLevel);
}

QString voucherStopPrice(const CommonTranscationType &type, const QString &bid, const QString &ask,
                         const QString &tickSize, int priceScale, int points, CommonSLTPType kind)
{
    const bool sell = type.kind == CommonTranscationType::Kind::sell;
    const QString base = sell ? bid : ask;
    // No quote or no tick size yet: an empty text tells the caller there is no price to show.
    if (base.isEmpty() || tickSize.isEmpty())
        return {};
    const QString distance = rounded(tickSize, DecimalOperation::multiply, QString::number(points), priceScale);
    // A sell's stop loss lies above its price, everything else's below.
    const bool up = (kind == CommonSLTPType::sl) == sell;
    QString price = rounded(base, up ? DecimalOperation::add : DecimalOperation::subtract, distance, priceScale);
    normalizeDecimal(price);
    return price;
}

// Centre 1.2 and distance 0.01 give 1.19 and 1.21. An empty distance counts as zero, and both
// edges then fall on the centre.
PendingBand pendingBand(const QString &centre, const QString &stopDistance)
{
    const QString distance = orZero(stopDistance);
    return {decimalCalculate(centre, DecimalOperation::subtract, distance),
            decimalCalculate(centre, DecimalOperation::add, distance)};
}

// The prices allowed are those outside the band, edges included, which is why the lower edge is
// printed with <= and the upper with >=.
QString pendingBandLine(const PendingBand &band)
{
    return localized(QStringLiteral("Common_Price")) + QStringLiteral("(<=") + band.lower + QStringLiteral(" or >=") +
           band.upper + u')';
}
