/*
 * Keeps the parsed closes in m_closes when a model is set, so that painting works on numbers and
 * parses no text.
 */
#include "QuotationLineView.h"

#include "extension/Decimal.h"
#include "extension/ui/Palette.h"

#include <QPainter>
#include <QPainterPath>

QuotationLineView::QuotationLineView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QuotationLineView::setModel(const QuotationSymbolModel &model)
{
    m_closes.clear();
    for (const auto &bar : model.selectKlineCache) {
        // A close that does not parse is skipped, and the remaining points are spread evenly over
        // the full width.
        if (const auto value = Decimal::parse(bar.c))
            m_closes.append(value->toDouble());
    }
    m_model = model;
    update();
}

void QuotationLineView::paintEvent(QPaintEvent *)
{
    // One point makes no line, and the x step divides by the count less one.
    if (m_closes.size() < 2)
        return;
    const auto [lo, hi] = std::minmax_element(m_closes.cbegin(), m_closes.cend());
    const double range = *hi - *lo;
    const QRectF area = QRectF(rect()).adjusted(1, 2, -1, -2);
    QPainterPath path;
    for (qsizetype i = 0; i < m_closes.size(); ++i) {
        const double x = area.left() + area.width() * double(i) / double(m_closes.size() - 1);
        // The y axis grows downwards: 10, 12, 11 land at the bottom, top and middle. Equal closes
        // would divide by zero, so they run through the centre.
        const double y = range > 0 ? area.bottom() - area.height() * (m_closes.at(i) - *lo) / range : area.center().y();
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    const QColor color = m_closes.last() >= m_closes.first() ? Palette::increase() : Palette::decrease();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.2));
    p.drawPath(path);
}
