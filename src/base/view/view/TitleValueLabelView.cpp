#include "base/view/view/TitleValueLabelView.h"

#include "base/view/label/AlignedLabel.h"

#include <QEvent>
#include <QLabel>

#include <cmath>

namespace {

// The font's size in points (our fonts carry it as a pixel size: one point is one pixel).
double fontSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

} // namespace

TitleValueLabelView::TitleValueLabelView(const QString &title, const QString &value, const QColor &titleColor,
                                         const QColor &valueColor, const QFont &titleFont, const QFont &valueFont,
                                         double spacing, double inset, Qt::Alignment titleAlignment,
                                         Qt::Alignment valueAlignment, QWidget *parent)
    : QWidget(parent)
    , m_spacing(spacing)
    , m_inset(inset)
{
    m_topLabel = AlignedLabel::make(this, title, titleColor, titleFont, titleAlignment);
    m_bottomLabel = AlignedLabel::make(this, value, valueColor, valueFont, valueAlignment);
    resize(sizeHint());
}

double TitleValueLabelView::titleHeight(double width) const
{
    const double line = fontSize(m_topLabel->font()) + 4;
    if (!m_topLabel->wordWrap())
        return line;
    return std::max(line, double(m_topLabel->heightForWidth(int(width - 2 * m_inset))));
}

double TitleValueLabelView::valueHeight() const
{
    return fontSize(m_bottomLabel->font()) + 4;
}

QSize TitleValueLabelView::sizeHint() const
{
    const int w = std::max(m_topLabel->sizeHint().width(), m_bottomLabel->sizeHint().width()) + int(2 * m_inset);
    return QSize(w, int(std::ceil(fontSize(m_topLabel->font()) + 4 + m_spacing + valueHeight())));
}

bool TitleValueLabelView::hasHeightForWidth() const
{
    return m_topLabel->wordWrap();
}

int TitleValueLabelView::heightForWidth(int width) const
{
    return int(std::ceil(titleHeight(width) + m_spacing + valueHeight()));
}

void TitleValueLabelView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

void TitleValueLabelView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    layoutLabels(); // texts changed while hidden ask for no layout
}

bool TitleValueLabelView::event(QEvent *event)
{
    // A label whose text changed asks for a new layout: place the labels again and let our own parent know that
    // our size changed.
    if (event->type() == QEvent::LayoutRequest) {
        layoutLabels();
        updateGeometry();
    }
    return QWidget::event(event);
}

void TitleValueLabelView::layoutLabels()
{
    const QRectF top(m_inset, 0, width() - 2 * m_inset, titleHeight(width()));
    m_topLabel->setGeometry(top.toRect());
    m_bottomLabel->setGeometry(
        QRectF(m_inset, top.bottom() + m_spacing, width() - 2 * m_inset, valueHeight()).toRect());
}
