/*
 * Lays out two labels on one line, the title from the left edge and the value against the right
 * edge. The size hint adds up both widths and the gap, and the labels are placed again on a
 * resize, on a show and when a label asks for a new layout. The hint and the placing both let a
 * fixed width win over the label's own, so they have to be changed together.
 */
#include "base/view/view/HorizonalTitleValueView.h"

#include "base/view/label/AlignedLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

HorizonalTitleValueView::HorizonalTitleValueView(const QString &title, const QString &value, bool flexibleGap,
                                                 const QColor &titleColor, const QColor &valueColor,
                                                 const QFont &titleFont, const QFont &valueFont, double gap,
                                                 Qt::Alignment titleAlignment, Qt::Alignment valueAlignment,
                                                 std::optional<double> titleWidth, std::optional<double> valueWidth,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_flexibleGap(flexibleGap)
    , m_gap(gap)
    , m_titleWidth(titleWidth)
    , m_valueWidth(valueWidth)
{
    m_leftLabel = AlignedLabel::make(this, title, titleColor, titleFont, titleAlignment);
    m_rightLabel = AlignedLabel::make(this, value, valueColor, valueFont, valueAlignment);
    resize(sizeHint());
}

QSize HorizonalTitleValueView::sizeHint() const
{
    const double left = m_titleWidth.value_or(m_leftLabel->sizeHint().width());
    const double right = m_valueWidth.value_or(m_rightLabel->sizeHint().width());
    const double h =
        std::max(QFontMetricsF(m_leftLabel->font()).height(), QFontMetricsF(m_rightLabel->font()).height());
    // Rounded up so that a fraction does not cost a pixel of text: 40.5 + 10 + 30 gives 81.
    return QSize(int(std::ceil(left + m_gap + right)), int(std::ceil(h)));
}

void HorizonalTitleValueView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

void HorizonalTitleValueView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    layoutLabels(); // texts changed while hidden ask for no layout
}

bool HorizonalTitleValueView::event(QEvent *event)
{
    // A label whose text changed asks for a new layout: place the labels again and let our own parent know that
    // our size changed.
    if (event->type() == QEvent::LayoutRequest) {
        layoutLabels();
        updateGeometry();
    }
    return QWidget::event(event);
}

void HorizonalTitleValueView::layoutLabels()
{
    const int titleH = int(std::ceil(QFontMetricsF(m_leftLabel->font()).height()));
    const int valueH = int(std::ceil(QFontMetricsF(m_rightLabel->font()).height()));
    // The title keeps its own width (it hugs harder); the value ends on the right edge.
    const int leftW = int(std::ceil(m_titleWidth.value_or(m_leftLabel->sizeHint().width())));
    m_leftLabel->setGeometry(0, (height() - titleH) / 2, leftW, titleH);
    const int valueLeft = leftW + int(m_gap);
    // In a view 200 wide, a title of 60 and a gap of 10 leave 130 for the value. A fixed width
    // replaces that. With a flexible gap a text 50 wide gets 50 and starts at 150, otherwise the
    // label takes all 130 and its alignment decides where the text stands.
    int rightW = width() - valueLeft;
    if (m_valueWidth)
        rightW = int(*m_valueWidth);
    else if (m_flexibleGap)
        rightW = std::min(rightW, m_rightLabel->sizeHint().width());
    m_rightLabel->setGeometry(width() - rightW, (height() - valueH) / 2, rightW, valueH);
}
