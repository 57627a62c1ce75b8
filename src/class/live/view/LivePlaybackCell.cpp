/*
 * Fills one grid cell from either a broadcast or a recording. Each setter reduces its model to a
 * cover, a title, a time text and a tag kind, and hands these to show(), which writes them to the
 * views and applies the layout again. The views are made in setupUI(), so a setter has that done
 * before it shows anything.
 */
#include "LivePlaybackCell.h"

#include "LiveTagLabel.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/label/EdgeLabel.h"
#include "class/live/model/LiveRules.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

LivePlaybackCell::LivePlaybackCell(QWidget *parent)
    : BaseCollectionViewCell(parent)
{}

void LivePlaybackCell::setupUI()
{
    m_imageView = new ImageView(this);
    m_imageView->setCornerRadius(10);
    m_imageView->setBackgroundColor(Palette::lightBackground());
    m_imageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    m_tagLabel = LiveTagLabel::make(LiveType::playback, this);
    m_titleLabel = makeLabel(QString(), Fonts::system(14), Palette::text(), this);
    m_titleLabel->setObjectName(QStringLiteral("liveTitle"));
    m_titleLabel->setWordWrap(false);
    m_timeLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), this);
    m_timeLabel->setObjectName(QStringLiteral("liveTime"));
    m_timeLabel->setWordWrap(false);
    // From the top, the cover takes 0 to 95, the title 103 to 121 (8 below the cover, 18 high),
    // and the time starts at 122.
    AnchorLayout::make(m_imageView).left(leftOf(this)).right(rightOf(this)).top(topOf(this)).height(95);
    AnchorLayout::make(m_tagLabel).left(leftOf(this), 8).top(topOf(this), 8);
    AnchorLayout::make(m_titleLabel)
        .top(bottomOf(m_imageView), 8)
        .left(leftOf(this), 5)
        .right(rightOf(this), -5)
        .height(18);
    AnchorLayout::make(m_timeLabel).left(leftOf(m_titleLabel)).top(bottomOf(m_titleLabel), 1);
}

void LivePlaybackCell::setModel(const std::optional<LiveBroadcastModel> &model)
{
    // The view pointers stay null until setupUI() has run, and show() uses them unchecked.
    setupIfNeeded();
    // An empty model changes nothing: the cell goes on showing its previous entry.
    if (!model)
        return;
    m_model = model;
    show(model->coverImage, model->title, LiveRules::cellTimeText(model->liveTime, model->u_isplayback),
         model->u_isplayback);
}

void LivePlaybackCell::setPlayback(const std::optional<LivePlaybackModel> &playback)
{
    setupIfNeeded();
    if (!playback)
        return;
    m_playback = playback;
    show(playback->coverImage, playback->title, LiveRules::cellTimeText(playback->liveTime, true), true);
}

void LivePlaybackCell::show(const QString &cover, const QString &title, const QString &time, bool playbackTag)
{
    m_imageView->setImageUrl(cover);
    m_titleLabel->setText(title);
    m_timeLabel->setText(time);
    // setupUI() makes the tag as playback, so a broadcast has to switch it here.
    LiveTagLabel::apply(m_tagLabel, playbackTag ? LiveType::playback : LiveType::broadcast);
    AnchorLayout::of(this)->apply();
}
