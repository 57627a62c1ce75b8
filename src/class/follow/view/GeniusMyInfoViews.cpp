/*
 * Builds two fixed-height strips entirely in their constructors: three figures on a shadowed card,
 * and three icons that can be tapped. Both read the screen width once, at construction, and divide
 * it in three. Neither has a setter, so new figures or a new width need a new view. The icon strip
 * opens nothing itself: it passes the tapped Entry to the callback it was given.
 */
#include "GeniusMyInfoViews.h"

#include "FollowViewKit.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/view/TitleValueLabelView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

GeniusTranscationInfoView::GeniusTranscationInfoView(const GeniusInfoModel &info, QWidget *parent)
    : BaseView(parent)
{
    const double W = KitScreen::width();
    resize(int(W), int(kHeight));
    setBackgroundColor(Palette::background());
    auto *container = new KitView(this);
    container->setBackgroundColor(Palette::background());
    container->setCornerRadius(15);
    container->setShadow(Palette::grayGreen(), 15, QPointF(0, 3), 1);
    auto *grayContainer = new KitView(container);
    grayContainer->setBackgroundColor(Palette::lightBackground());
    grayContainer->setCornerRadius(10);
    // This order decides both the left-to-right order on the card and what cell(0) to cell(2)
    // return.
    const std::pair<int, const char *> cells[3] = {{info.fansCount, "Genius_Fans_Number"},
                                                   {info.followPeopleCount, "Home_Follows_Number"},
                                                   {info.publishOrderCount, "Genius_Publish_Follow_Number"}};
    // Each box is inset by 15 in the one around it: at a width of 375 the card is 345 by 116 and
    // the gray box 315 by 86.
    AnchorLayout::make(container).left(leftOf(this), 15).top(topOf(this), 5).size(W - 30, 116);
    AnchorLayout::make(grayContainer).left(leftOf(container), 15).top(topOf(container), 15).size(W - 60, 86);
    // At 375 this is 105, so the cells start 0, 105 and 210 from the gray box's left edge.
    const double w = (W - 60) / 3;
    for (int i = 0; i < 3; ++i) {
        m_cells[i] = FollowViewKit::makeValueCell(QLatin1String(cells[i].second), grayContainer,
                                                  QString::number(cells[i].first));
        AnchorLayout::make(m_cells[i]).left(leftOf(grayContainer), w * i).centerY(centerYOf(grayContainer)).size(w, 40);
    }
}

GeniusActionInfoView::GeniusActionInfoView(std::function<void(Entry)> open, QWidget *parent)
    : BaseView(parent)
{
    const double W = KitScreen::width();
    resize(int(W), int(kHeight));
    setBackgroundColor(Palette::background());
    // Keep the rows in the order of Entry: the loop index is cast to it below, so a row moved here
    // alone would send its tap to another entry's page.
    const std::pair<const char *, const char *> entries[3] = {{"icon_genius_info_following", "Genius_Focused_On"},
                                                              {"icon_genius_info_order", "Genius_Followed_Order"},
                                                              {"icon_genius_info_record", "Genius_Follow_Record"}};
    const double w = W / 3;
    for (int i = 0; i < 3; ++i) {
        m_entries[i] = new ImageTextView(KitImage::named(QLatin1String(entries[i].first)),
                                         localized(QLatin1String(entries[i].second)), ImageTextPosition::imageTop,
                                         Palette::text(), Fonts::system(12), 1, 30, 30, 8, w, this);
        m_entries[i]->setObjectName(QLatin1String(entries[i].first));
        // The callback and the index are captured by value because the tap comes long after this
        // loop has ended. An empty callback makes the tap do nothing.
        addTapAction(m_entries[i], [open, i](QWidget *) {
            if (open)
                open(Entry(i));
        });
        // Centres each entry in its own third: at 375 the centres lie at 62.5, 187.5 and 312.5.
        AnchorLayout::make(m_entries[i]).centerX(leftOf(this), w * i + w / 2).top(topOf(this), 25);
    }
}
