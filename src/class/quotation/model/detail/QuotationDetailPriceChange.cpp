/*
 * Works out the price, change, percentage and direction of a detail header as display texts, then
 * adds the signs. compute starts from the default texts and returns early when an input is missing
 * or no number, so whatever was not reached keeps its default. The line and landscape methods only
 * format the stored texts and calculate nothing anew.
 */
#include "QuotationDetailPriceChange.h"

#include "extension/Decimal.h"

namespace {

bool isAboveZero(const QString &text)
{
    // The "%" is cut off first so that "0.46%" can be read as a number like the plain change text.
    const auto value = Decimal::parse(QStringView(text).chopped(text.endsWith(u'%') ? 1 : 0));
    return value && !value->isNaN() && !value->isZero() && !value->isNegative();
}

QString plusUnlessMinus(const QString &text)
{
    return text.contains(u'-') ? text : u'+' + text;
}

} // namespace

QuotationDetailPriceChange QuotationDetailPriceChange::compute(const std::optional<QuotationSymbolModel> &symbol,
                                                               const std::optional<QuotationSymbolDetailModel> &detail)
{
    QuotationDetailPriceChange result;
    if (symbol)
        result.price = symbol->bid;
    if (!symbol || !detail)
        return result;
    const std::optional<Decimal> bid = Decimal::parse(symbol->bid);
    if (!bid || bid->isNaN())
        return result;
    // An empty close counts as 0 for the change and the percentage; a close that is no number leaves no
    // reference to colour against.
    const QString closeText = detail->c.trimmed();
    const std::optional<Decimal> parsed =
        closeText.isEmpty() || closeText == u"null" ? std::optional<Decimal>(Decimal(0)) : Decimal::parse(closeText);
    if (!parsed || parsed->isNaN())
        return result;
    const Decimal close = *parsed;
    const Decimal change = (*bid - close).rounded(symbol->priceScale, Decimal::RoundingMode::Plain);
    result.change = change.toString();
    // The zero case avoids a division by zero. Otherwise the rounded change is divided: bid
    // 1.1050, close 1.1000 and scale 4 give 0.0050, then 0.004545..., rounded up to 0.0046, so
    // 0.46%.
    if (close.isZero())
        result.percent = QStringLiteral("0%");
    else
        result.percent = ((change / close).rounded(4, Decimal::RoundingMode::Up) * Decimal(100)).toString() + u'%';
    // The direction compares the unrounded prices, so it can be rise while the rounded change is
    // zero.
    if (closeText.isEmpty() || closeText == u"null")
        result.direction = Direction::flat;
    else if (*bid > close)
        result.direction = Direction::rise;
    else if (*bid < close)
        result.direction = Direction::fall;
    return result;
}

QString QuotationDetailPriceChange::portraitLine() const
{
    const auto signedText = [](const QString &text) { return isAboveZero(text) ? u'+' + text : text; };
    return signedText(change) + QStringLiteral("  ") + signedText(percent);
}

QString QuotationDetailPriceChange::landscapeChange() const
{
    return plusUnlessMinus(change);
}

QString QuotationDetailPriceChange::landscapePercent() const
{
    return plusUnlessMinus(percent);
}
