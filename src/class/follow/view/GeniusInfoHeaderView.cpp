#include "GeniusInfoHeaderView.h"

#include "GeniusBaseInfoView.h"
#include "GeniusInfoTranscationDataView.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

GeniusInfoHeaderView::GeniusInfoHeaderView(const GeniusInfoModel &info, bool withFollow, QWidget *parent)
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
    if (!withFollow)
        return;
    m_followButton = new KitButton(this);
    m_followButton->setObjectName(QStringLiteral("geniusFollow"));
    m_followButton->setTitleFont(Fonts::system(14));
    m_followButton->setCornerRadius(15);
    m_followButton->setContentInsets(QMargins(12, 0, 12, 0));
    showFollowState(m_followButton, info.followFlag);
    AnchorLayout::make(m_followButton).right(rightOf(this), -15).centerY(centerYOf(m_infoView)).height(30).width(96);
}

void GeniusInfoHeaderView::showFollowState(KitButton *button, bool followed)
{
    button->setTitle(followed ? localized(QStringLiteral("Genius_Info_Focused"))
                              : QStringLiteral("+ ") + localized(QStringLiteral("Genius_Info_FocusOn")));
    button->setTitleColor(followed ? Palette::subText() : Palette::whiteText());
    button->setBackgroundColor(followed ? Palette::lightBackground() : Palette::theme());
    button->setSelected(followed);
}
