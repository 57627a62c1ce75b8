/*
 * Keeps a price as styled runs and paints them itself as one centred line. setPrice stores the
 * runs and gives QLabel the plain text, which the base class paints only when there are no runs.
 * Otherwise paintEvent draws each run at the point runOrigins works out from the label's current
 * size.
 */
#include "QuotationPriceLabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {
constexpr double kPadding = 6;
}

void QuotationPriceLabel::setPrice(const AttributedText &price)
{
    m_price = price;
    setText(price.plainText().isEmpty() ? QStringLiteral("--") : price.plainText());
    update();
}

double QuotationPriceLabel::neededWidth() const
{
    double advance = 0;
    for (const auto &span : m_price.spans())
        advance += QFontMetricsF(span.font).horizontalAdvance(span.text);
    return advance + kPadding;
}

QList<QPointF> QuotationPriceLabel::runOrigins() const
{
    QList<QPointF> origins;
    if (m_price.spans().isEmpty())
        return origins;
    // The first pass sums the advances and finds the largest ascent and descent; the second places
    // the runs. In a 100 by 20 label, runs 30 and 20 wide start at x 25 and 55, and with ascent 12
    // and descent 4 the baseline is (20 - 16) / 2 + 12 = 14.
    double advance = 0, ascent = 0, descent = 0;
    for (const auto &span : m_price.spans()) {
        const QFontMetricsF metrics(span.font);
        advance += metrics.horizontalAdvance(span.text);
        ascent = std::max(ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
    }
    double x = (width() - advance) / 2;
    const double baseline = (height() - (ascent + descent)) / 2 + ascent;
    for (const auto &span : m_price.spans()) {
        // The y axis points down, so subtracting a positive offset raises the run.
        origins.append(QPointF(x, baseline - span.baselineOffset));
        x += QFontMetricsF(span.font).horizontalAdvance(span.text);
    }
    return origins;
}

void QuotationPriceLabel::paintEvent(QPaintEvent *event)
{
    if (m_price.spans().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // The styled background (the rounded colour cell) is drawn before this by the widget itself.
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QList<QPointF> origins = runOrigins();
    for (qsizetype i = 0; i < m_price.spans().size(); ++i) {
        const auto &span = m_price.spans().at(i);
        p.setFont(span.font);
        p.setPen(span.color);
        p.drawText(origins.at(i), span.text);
    }
}
