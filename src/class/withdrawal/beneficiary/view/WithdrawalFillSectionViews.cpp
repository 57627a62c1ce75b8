/*
 * Draws the top and bottom of a rounded card in a grid's section header and footer. The
 * constructors build the child views, and the resize handlers place them. Both views take the
 * card's left and right edges from cardFrame, so the two halves line up. The header's static
 * height method repeats the margins used by its layout, so the two have to change together.
 */
#include "WithdrawalFillSectionViews.h"

#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "extension/ui/TextMeasure.h"

#include <QLabel>

namespace {
// With a screen 390 wide, the card is 360 wide, so a view of 390 gets an inset of 15 on both
// sides. A view narrower than the card gets an inset of 0 and is filled from edge to edge.
QRect cardFrame(const QWidget *view)
{
    const int cardWidth = int(Metrics::kScreenWidth() - 30);
    const int inset = qMax(0, (view->width() - cardWidth) / 2);
    return QRect(inset, 0, view->width() - 2 * inset, view->height());
}
} // namespace

WithdrawalHeaderView::WithdrawalHeaderView(QWidget *parent)
    : BaseCollectionReusabelView(parent)
{
    m_card = new KitView(this);
    m_card->setBackgroundColor(Palette::background());
    m_card->setCornerRadius(10, KitView::TopLeft | KitView::TopRight);
    auto *ring = new KitView(m_card);
    ring->setBackgroundColor(Palette::clear());
    ring->setBorder(2, Palette::theme());
    ring->setCornerRadius(5.5);
    m_circle = ring;
    m_titleLabel = makeLabel(QString(), Fonts::system(16, QFont::Medium), Palette::text(), m_card);
    m_contentLabel = makeLabel(QString(), Fonts::system(14), Palette::subText(), m_card);
    m_contentLabel->setWordWrap(true);
}

// The explanation starts at 40, which leaves 2 to spare below it. Its wrapping width is the screen
// less 54: 30 for the card's insets and 24 for the label's margins. The height of 1e6 leaves the
// text unlimited.
double WithdrawalHeaderView::height(const QString &subtitle)
{
    return 42 + TextMeasure::textSize(subtitle, 14, QSizeF(Metrics::kScreenWidth() - 54, 1e6)).height();
}

void WithdrawalHeaderView::resizeEvent(QResizeEvent *event)
{
    BaseCollectionReusabelView::resizeEvent(event);
    // The grid gives section views its full width; the card lines up with the rows, 15 in from each side.
    m_card->setGeometry(cardFrame(this));
    const int w = m_card->width();
    m_circle->setGeometry(12, 22, 11, 11);
    m_titleLabel->setGeometry(31, 17, qMax(0, w - 31 - 12), 21);
    // The static height(subtitle) hides the inherited height(), hence the explicit QWidget:: here.
    m_contentLabel->setGeometry(12, 40, qMax(0, w - 24), qMax(0, QWidget::height() - 40));
}

WithdrawalFooterView::WithdrawalFooterView(QWidget *parent)
    : BaseCollectionReusabelView(parent)
{
    m_container = new KitView(this);
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(10, KitView::BottomLeft | KitView::BottomRight);
}

void WithdrawalFooterView::resizeEvent(QResizeEvent *event)
{
    BaseCollectionReusabelView::resizeEvent(event);
    const QRect card = cardFrame(this);
    // The card part is 20 high whatever the view's height; what is left below it shows as the gap.
    m_container->setGeometry(card.x(), 0, card.width(), 20);
}
