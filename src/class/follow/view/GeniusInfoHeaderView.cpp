/*
 * Stacks a master's identity view on the figures card and hands both the same info. The identity
 * takes it in its constructor, while the card is built with dashes and filled by setInfo right
 * after, so both are complete once construction ends.
 */
#include "GeniusInfoHeaderView.h"

#include "GeniusBaseInfoView.h"
#include "GeniusInfoTranscationDataView.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "extension/ui/Palette.h"

GeniusInfoHeaderView::GeniusInfoHeaderView(const GeniusInfoModel &info, QWidget *parent)
    : BaseView(parent)
{
    const double W = KitScreen::width();
    resize(int(W), int(kHeight));
    setBackgroundColor(Palette::background());
    m_infoView = new GeniusBaseInfoView(info, this);
    m_dataView = new GeniusInfoTranscationDataView(this);
    m_dataView->setInfo(info);
    AnchorLayout::make(m_infoView).left(leftOf(this)).top(topOf(this)).size(W, GeniusBaseInfoView::kHeight);
    AnchorLayout::make(m_dataView)
        .left(leftOf(this))
        .top(bottomOf(m_infoView))
        .size(W, GeniusInfoTranscationDataView::kHeight);
}
