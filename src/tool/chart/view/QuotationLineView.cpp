/*
 * Turns close texts into a line path and a closed fill path when a model is assigned, and only
 * strokes and fills them when painting. setModel parses the texts, drawLine picks the direction
 * and builds both paths, and paintEvent uses what is stored. A resize rebuilds nothing, so
 * m_drawnSize keeps the size the paths belong to.
 */
#include "QuotationLineView.h"

#include "extension/Decimal.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

QuotationLineView::QuotationLineView(QWidget *parent)
    : QWidget(parent)
{}

void QuotationLineView::setModel(const std::optional<QuotationLineSymbol> &model)
{
    m_model = model;
    if (!model)
        return;
    QList<double> values;
    values.reserve(model->closes.size());
    for (const QString &close : model->closes) {
        bool ok = false;
        const double v = close.toDouble(&ok);
        // A text that is no number becomes 0 rather than being dropped, so the points stay as many
        // as the closes.
        values.append(ok ? v : 0);
    }
    m_values = values;
    if (!values.isEmpty())
        drawLine();
}

QList<QPointF> QuotationLineView::points(const QList<double> &values, double width, double height, double pad)
{
    QList<QPointF> out;
    if (values.isEmpty())
        return out;
    const auto [minIt, maxIt] = std::minmax_element(values.begin(), values.end());
    const double min = *minIt;
    const double max = *maxIt;
    const qsizetype n = values.size();
    for (qsizetype i = 0; i < n; ++i) {
        // The highest value lies at pad and the lowest at height - pad: with height 40 and pad 4,
        // the values 10, 12 and 11 give y 36, 4 and 20. Equal values would divide by zero, so they
        // lie at 0.
        const double y = max == min ? 0 : pad + (height - 2 * pad) * (max - values.at(i)) / (max - min);
        // Dividing by n leaves the last point one step short of the right edge: three values in a
        // width of 90 lie at 0, 30 and 60.
        out.append(QPointF(width * double(i) / double(n), y));
    }
    return out;
}

void QuotationLineView::drawLine()
{
    if (!m_values || m_values->isEmpty())
        return;
    m_rising = true;
    if (m_model) {
        const Decimal bid = Decimal::leadingNumber(m_model->bid);
        const Decimal yc = Decimal::leadingNumber(m_model->yc);
        // A bid equal to yc counts as rising.
        m_rising = bid >= yc;
    }
    const double w = width();
    const double h = height();
    const QList<QPointF> pts = points(*m_values, w, h, 4 * Metrics::kWidthScale());
    // The fill starts in the lower left corner, follows the points and closes through the lower
    // right corner.
    m_fillPath = QPainterPath(QPointF(0, h));
    m_linePath = QPainterPath(pts.first());
    for (const QPointF &p : pts)
        m_fillPath.lineTo(p);
    for (qsizetype i = 1; i < pts.size(); ++i)
        m_linePath.lineTo(pts.at(i));
    m_fillPath.lineTo(w, h);
    m_fillPath.closeSubpath();
    m_drawnSize = QSizeF(w, h);
    m_drawn = true;
    update();
}

void QuotationLineView::paintEvent(QPaintEvent *)
{
    if (!m_drawn)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = m_rising ? Palette::increase() : Palette::decrease();
    // The gradient shows only under the line, at a tenth of its strength.
    QLinearGradient gradient(0, 0, 0, m_drawnSize.height());
    QColor top = colour;
    top.setAlphaF(0.1f);
    QColor bottom = Palette::background();
    bottom.setAlphaF(0.1f);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(m_fillPath);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(m_linePath);
}
