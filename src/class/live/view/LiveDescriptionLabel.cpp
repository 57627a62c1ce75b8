/*
 * Lays the text out in a QTextDocument that serves both measuring and painting, so textHeight
 * agrees with what is drawn at the same width. Setting a description drops the cached layout, and
 * the next textHeight or paint builds a new one.
 */
#include "LiveDescriptionLabel.h"

#include "LiveTextLayout.h"
#include "base/view/KitView.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double kDescriptionCornerRadius = 3;
}

LiveDescriptionLabel::LiveDescriptionLabel(QWidget *parent)
    : EdgeLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void LiveDescriptionLabel::setDescription(const QString &text)
{
    setText(text);
    // A label's width is not negative, so -1 forces a new layout even if width and font are
    // unchanged.
    m_laidOutWidth = -1;
    update();
}

void LiveDescriptionLabel::layOut(double width) const
{
    if (m_laidOutWidth == width && m_doc.defaultFont() == font())
        return;
    // The document is fed HTML, so the text is escaped first: a typed "<b>" shows as those three
    // characters.
    LiveTextLayout::layOut(m_doc, LiveTextLayout::paragraphHtml(text().toHtmlEscaped()), font(), width);
    m_laidOutWidth = width;
}

double LiveDescriptionLabel::textHeight(double width) const
{
    layOut(width);
    return LiveTextLayout::linesHeight(m_doc);
}

void LiveDescriptionLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(KitView::roundedPath(QRectF(rect()), kDescriptionCornerRadius, KitView::AllCorners),
                     backgroundColor());
    const QRectF area = QRectF(rect()).marginsRemoved(edge());
    layOut(area.width());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, textColor());
    // The insets are room inside the label, not a border: a script's tall marks may reach into them.
    painter.setClipRect(QRectF(rect()));
    painter.translate(area.topLeft());
    m_doc.documentLayout()->draw(&painter, context);
}
