/*
 * Keeps a symbol's quote state and derives what rows show from it. Decoding sets the starting
 * prices, with no direction; each later quote goes through updateQuote, which widens the day's
 * range, compares new prices with old and rebuilds the display texts. Prices stay text and are
 * parsed only to compare or calculate, so a row shows the digits it received.
 */
#include "QuotationSymbolModel.h"

#include "QuotationSymbolSearchResultModel.h"
#include "extension/DecimalText.h"

namespace {

std::optional<Decimal> number(const QString &text)
{
    return Decimal::parse(text);
}

// An equal or unparsable price keeps the previous direction: 1.10 to 1.12 gives increase, and a
// second 1.12 leaves it so. With either side empty there is nothing to compare, hence hold.
CommonDirectionType direction(const QString &current, const QString &next, CommonDirectionType previous)
{
    if (current.isEmpty() || next.isEmpty())
        return CommonDirectionType::hold;
    const auto a = number(current);
    const auto b = number(next);
    if (!a || !b)
        return previous;
    if (*a < *b)
        return CommonDirectionType::increase;
    if (*a > *b)
        return CommonDirectionType::decrease;
    return previous;
}

} // namespace

QuotationSymbolModel::QuotationSymbolModel(const QuotationSymbolSearchResultModel &searchResult)
    : desc(searchResult.desc)
    , symbolCode(searchResult.symbolCode)
{}

void QuotationSymbolModel::updateQuote(const QString &newAsk, const QString &newBid, std::optional<bool> newTradeOpen)
{
    const bool open = newTradeOpen.value_or(tradeOpen);
    const auto bidValue = number(newBid);
    // Only the bid moves the range. With high 1.20 and low 1.10, a bid of 1.25 raises high and
    // leaves low. An empty bound takes the bid as it is; a bid that is no number cannot replace a
    // bound already set.
    if (high.isEmpty()) {
        high = newBid;
    } else if (const auto h = number(high); h && bidValue && *h < *bidValue) {
        high = newBid;
    }
    if (low.isEmpty()) {
        low = newBid;
    } else if (const auto l = number(low); l && bidValue && *l > *bidValue) {
        low = newBid;
    }
    tradeOpen = open;
    // Directions must be worked out before ask and bid are overwritten, and the display texts
    // built after both.
    u_askRiseType = direction(ask, newAsk, u_askRiseType);
    u_bidRiseType = direction(bid, newBid, u_bidRiseType);
    ask = newAsk;
    bid = newBid;
    bidAttr = {bid, u_bidRiseType};
    askAttr = {ask, u_askRiseType};
}

// The ask-bid distance in ticks: ask 1.1005, bid 1.1003 and tick 0.0001 give 2. A missing, zero or
// negative tick gives an empty text, which also avoids dividing by zero.
QString QuotationSymbolModel::spread() const
{
    const auto tick = number(tickSize);
    if (!tick || !(*tick > Decimal(0)))
        return {};
    const auto d = decimalCalculateValue(ask, DecimalOperation::subtract, bid, priceScale, false);
    if (!d)
        return {};
    const auto r = decimalCalculateValue(d->toString(), DecimalOperation::divide, tickSize, priceScale, false);
    if (!r)
        return {};
    return r->abs().toString();
}

// The bid's change against yc: bid 101 and yc 100 give 0.01, shown as 1 percent. If yc is missing,
// unreadable or zero, or a calculation fails, the rate stays zero.
QString QuotationSymbolModel::riseFallRate() const
{
    Decimal q(0);
    const auto close = number(yc);
    if (close && !close->isZero()) {
        const auto d = decimalCalculateValue(bid, DecimalOperation::subtract, yc, priceScale, false);
        if (d) {
            if (auto ratio = decimalCalculateValue(d->toString(), DecimalOperation::divide, yc, 4, false,
                                                   Decimal::RoundingMode::Up))
                q = *ratio;
        }
    }
    return (q * Decimal(100)).toString() + u'%';
}

// No earlier price exists to compare with, so both texts start at hold.
void QuotationSymbolModel::didDecode()
{
    if (!ask.isEmpty())
        askAttr = {ask, CommonDirectionType::hold};
    if (!bid.isEmpty())
        bidAttr = {bid, CommonDirectionType::hold};
}

template <> std::optional<QuotationSymbolModel> JsonModel::fromJson<QuotationSymbolModel>(const QJsonObject &object)
{
    QuotationSymbolModel model;
    bool ok = true;
    std::apply(
        [&](const auto &...fields) {
            ((ok = ok && read(object.value(QLatin1String(fields.key)), model.*(fields.member))), ...);
        },
        QuotationSymbolModel::jsonFields());
    if (!ok)
        return std::nullopt;
    // "description" is read only when "desc" is absent or null; an empty "desc" counts as present.
    const QJsonValue desc = object.value(QLatin1String("desc"));
    if ((desc.isUndefined() || desc.isNull()) && !read(object.value(QLatin1String("description")), model.desc))
        return std::nullopt;
    model.didDecode();
    return model;
}
