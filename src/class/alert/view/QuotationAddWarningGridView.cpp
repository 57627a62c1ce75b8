/*
 * Draws a radio option and keeps its group exclusive without a separate group object. A left click
 * released inside the option leads to selectAction, which switches the flags of this option and
 * its siblings and then runs the owner's callback. paintEvent draws the ring and dot from the flag
 * alone, so each change of the flag asks for a repaint.
 */
#include "QuotationAddWarningGridView.h"

#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr double ringSize = 12;
constexpr double dotSize = 8;
} // namespace

QuotationAddWarningGridView::QuotationAddWarningGridView(const QString &title, bool selectFlag,
                                                         std::function<void()> selectBlock, QWidget *parent)
    : QWidget(parent)
    , m_selectFlag(selectFlag)
    , m_title(title)
    , m_selectBlock(std::move(selectBlock))
{
    // Two options fill a row with margins of 15: a screen of 375 gives 172.5, cut to 172.
    resize(int((Metrics::kScreenWidth() - 30) / 2), 45);
    setCursor(Qt::PointingHandCursor);
    m_titleLabel = new QLabel(title, this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(Fonts::system(13));
    QPalette p = m_titleLabel->palette();
    p.setColor(QPalette::WindowText, Palette::text());
    m_titleLabel->setPalette(p);
    m_titleLabel->adjustSize();
    m_titleLabel->move(int(ringSize + 10), (height() - m_titleLabel->height()) / 2);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QuotationAddWarningGridView::setSelectFlag(bool on)
{
    m_selectFlag = on;
    update();
}

void QuotationAddWarningGridView::selectAction()
{
    // Tapping the selected option again does nothing, so the callback runs only on a real change.
    if (m_selectFlag)
        return;
    setSelectFlag(true);
    if (QWidget *group = parentWidget()) {
        // Only direct children of the same parent are cleared, so options in another row keep
        // their state. Their callbacks stay silent.
        for (auto *sibling : group->findChildren<QuotationAddWarningGridView *>(Qt::FindDirectChildrenOnly)) {
            if (sibling != this)
                sibling->setSelectFlag(false);
        }
    }
    if (m_selectBlock)
        m_selectBlock();
}

void QuotationAddWarningGridView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-wide outline inside the 12 by 12 box. At height 45 the ring
    // starts at y = 17 and is 11 across, centred at 22.5.
    const QRectF ring(0.5, (height() - ringSize) / 2 + 0.5, ringSize - 1, ringSize - 1);
    painter.setPen(QPen(m_selectFlag ? Palette::theme() : Palette::subText(), 1));
    painter.setBrush(Palette::background());
    painter.drawEllipse(ring);
    if (m_selectFlag) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::theme());
        painter.drawEllipse(QRectF(ring.center() - QPointF(dotSize / 2, dotSize / 2), QSizeF(dotSize, dotSize)));
    }
}

void QuotationAddWarningGridView::mouseReleaseEvent(QMouseEvent *event)
{
    // Dragging off the option before releasing cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        selectAction();
}
