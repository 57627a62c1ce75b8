/*
 * Paints a strip 40 high in the page colour, with a 12-high panel at its top whose lower corners
 * are rounded; the remaining 28 is plain space below the card.
 */
#include "FirstDepositFooterView.h"

#include "base/layout/AnchorLayout.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

FirstDepositFooterView::FirstDepositFooterView(QWidget *parent)
    : BaseView(parent)
{
    resize(int(Metrics::kScreenWidth()), 40);
    setBackgroundColor(Palette::lightBackground());
    auto *panel = new BaseView(this);
    panel->setBackgroundColor(Palette::background());
    panel->setCornerRadius(12, BaseView::BottomLeft | BaseView::BottomRight);
    AnchorLayout::make(panel).left(leftOf(this), 15).right(rightOf(this), -15).top(topOf(this)).height(12);
}
