/*
 * Turns a price direction and a stale state into a text colour, and applies colours to labels
 * through their palette. The result of isStale is meant for priceColor, whose colour setTextColor
 * can then set.
 */
#include "QuotationDetailColors.h"

#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"

#include <QWidget>

namespace QuotationDetailColors {

QColor directionColor(QuotationDetailPriceChange::Direction direction)
{
    switch (direction) {
    case QuotationDetailPriceChange::Direction::rise:
        return Palette::increase();
    case QuotationDetailPriceChange::Direction::fall:
        return Palette::decrease();
    case QuotationDetailPriceChange::Direction::flat:
        break;
    }
    return Palette::subText();
}

bool isStale(const std::optional<QuotationSymbolModel> &symbol)
{
    // Evaluated left to right: without a symbol, or with its market closed, the answer is false
    // and the socket is not asked.
    return symbol && symbol->tradeOpen && QuotationSocket::shared().isStale(symbol->symbolCode);
}

QColor priceColor(QuotationDetailPriceChange::Direction direction, bool stale)
{
    return stale ? Palette::staleText() : directionColor(direction);
}

void setTextColor(QWidget *label, const QColor &color)
{
    // Changes a copy of the label's own palette, so its other colour roles stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace QuotationDetailColors
