#include "QuotationDetailColors.h"

#include "extension/ui/Palette.h"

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

void setTextColor(QWidget *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace QuotationDetailColors
