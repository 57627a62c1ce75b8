/*
 * Shows one live record and sizes itself to it. The constructor builds no subviews: setupUI has to
 * run once, and after that the owner sets the model and calls reloadData for each new detail.
 * reloadData fills the labels, measures the description, sets the view's own height, applies the
 * anchors, reports a changed height through relayoutBlock and last hands the video to the player.
 * A tap on the like control goes through the login check to requestSupport, which changes the same
 * model and redraws only the like control.
 */
#include "LiveInfoView.h"

#include "LiveDescriptionLabel.h"

#include "base/KitScreen.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/model/OptimisticToggle.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitImage.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/label/EdgeLabel.h"
#include "class/follow/model/FollowRequests.h"
#include "class/live/model/LiveRules.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "tool/player/CLPlayer.h"
#include "tool/session/UserSession.h"

#include <QLabel>
#include <QPointer>

LiveInfoView::LiveInfoView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("liveInfoView"));
}

LiveInfoView::~LiveInfoView() = default;

// Creates the player on the first call, so it can be asked for before setupUI. It covers the same
// area as the cover image, 0.55 of the screen width high, and stays hidden until updatePlayer has
// a video to play.
CLPlayer *LiveInfoView::player()
{
    if (!m_player) {
        CLPlayerConfigure config;
        config.isShowMorePanel = false;
        config.topBarHiddenStyle = CLPlayerTopBarHiddenStyle::never;
        m_player = new CLPlayer(config, this);
        m_player->setObjectName(QStringLiteral("livePlayer"));
        m_player->setGeometry(0, 0, int(KitScreen::width()), int(KitScreen::width() * 0.55));
        m_player->hide();
    }
    return m_player;
}

void LiveInfoView::setupUI()
{
    setBackgroundColor(Palette::background());
    const double width = KitScreen::width();
    m_coverImageView = new ImageView(this);
    m_coverImageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    m_timeLabel = new EdgeLabel(this);
    m_timeLabel->setObjectName(QStringLiteral("liveTimeTag"));
    m_timeLabel->setEdge(QMarginsF(20, 0, 20, 0));
    m_timeLabel->setTextColor(Palette::whiteText());
    m_timeLabel->setFont(Fonts::system(12));
    m_timeLabel->setBackgroundColor(Palette::rgb(0x000000, 0.5));
    m_timeLabel->setCornerRadius(12.5);
    m_timeLabel->setAlignment(Qt::AlignCenter);
    // The player has to exist by now, because m_player is raised directly further down.
    player();
    m_titleLabel = makeLabel(QString(), Fonts::system(16, QFont::Medium), Palette::text(), this);
    m_titleLabel->setObjectName(QStringLiteral("liveInfoTitle"));
    m_titleLabel->setWordWrap(false);
    m_seenView =
        new ImageTextView(KitImage::named(QStringLiteral("icon_living_play")), QStringLiteral("0"),
                          ImageTextPosition::imageLeft, Palette::subText(), Fonts::system(14), 1, 13, 10, 5, 0, this);
    m_commentView =
        new ImageTextView(KitImage::named(QStringLiteral("icon_living_comment")), QStringLiteral("0"),
                          ImageTextPosition::imageLeft, Palette::subText(), Fonts::system(14), 1, 10, 10, 5, 0, this);
    m_likeButton =
        new ImageTextView(KitImage::named(QStringLiteral("icon_living_like_normal")), QStringLiteral("0"),
                          ImageTextPosition::imageTop, Palette::subText(), Fonts::system(14), 1, 20, 20, 5, 0, this);
    m_likeButton->setObjectName(QStringLiteral("liveLike"));
    // The tap handler holds a QPointer, which turns null when the view is destroyed, rather than a
    // bare this.
    QPointer<LiveInfoView> self(this);
    addTapAction(m_likeButton, [self](QWidget *) {
        if (self)
            self->likeAction();
    });
    m_infoLabel = new LiveDescriptionLabel(this);
    m_infoLabel->setObjectName(QStringLiteral("liveDescription"));
    m_infoLabel->setEdge(QMarginsF(15, 2.5, 15, 2.5));
    m_infoLabel->setBackgroundColor(Palette::lightBackground());
    m_infoLabel->setCornerRadius(3);
    m_infoLabel->setTextColor(Palette::subText());
    m_infoLabel->setFont(Fonts::system(12, QFont::Medium));
    m_infoLabel->setWordWrap(true);
    m_player->raise();
    m_titleLabel->raise();

    AnchorLayout::make(m_coverImageView).left(leftOf(this)).top(topOf(this)).right(rightOf(this)).height(width * 0.55);
    AnchorLayout::make(m_timeLabel).right(rightOf(this), -15).bottom(bottomOf(m_coverImageView), -15).height(25);
    AnchorLayout::make(m_likeButton).right(rightOf(this), -15).top(bottomOf(m_coverImageView), 12).width(44);
    AnchorLayout::make(m_titleLabel)
        .left(leftOf(this), 15)
        .top(bottomOf(m_coverImageView), 12)
        .rightAtMost(leftOf(m_likeButton), -15)
        .height(20);
    AnchorLayout::make(m_seenView).left(leftOf(this), 15).top(bottomOf(m_titleLabel), 5);
    AnchorLayout::make(m_commentView).left(rightOf(m_seenView), 10).top(topOf(m_seenView));
    AnchorLayout::make(m_infoLabel).top(bottomOf(m_seenView), 8).left(leftOf(this), 15).right(rightOf(this), -15);
    // A model set before setupUI shows at once; without one this call returns at its first check.
    reloadData();
}

// Fills the subviews from the model, so setupUI must have created them by the time a model is set.
// Without a model the view is left as it was.
void LiveInfoView::reloadData()
{
    if (!model)
        return;
    const double width = KitScreen::width();
    m_coverImageView->setImageUrl(model->coverImage);
    const QString tag = LiveRules::infoTimeTag(model->status, model->liveTime);
    m_timeLabel->setText(tag);
    // The text is set before sizing, as the tag's anchors fix its height and right edge but not
    // its width.
    m_timeLabel->sizeToFit();
    m_timeLabel->setVisible(!tag.isEmpty());
    m_titleLabel->setText(model->title);
    // The counts grow with their numbers: the layout below sizes them to their content.
    m_seenView->textL()->setText(QString::number(model->pageviews));
    m_commentView->textL()->setText(QString::number(model->commentCount));
    updateLike();

    double descriptionHeight = 0;
    if (!model->subheading.isEmpty()) {
        m_infoLabel->setDescription(model->subheading);
        m_infoLabel->show();
        // The label stands 15 in from both sides and has insets of 15 on both sides, so its text
        // gets the width less 60: 315 on a 375 wide screen. This must match the width the label
        // paints with, or the lines would break differently from the measured ones.
        descriptionHeight = m_infoLabel->textHeight(width - 60);
        // The anchors are made anew to carry a fixed height. The 5 added to the text height is the
        // label's top and bottom insets of 2.5 each.
        AnchorLayout::remake(m_infoLabel)
            .top(bottomOf(m_seenView), 8)
            .left(leftOf(this), 15)
            .right(rightOf(this), -15)
            .height(descriptionHeight + 5);
    } else {
        m_infoLabel->hide();
    }
    const double height = LiveRules::infoHeight(width, descriptionHeight);
    // Compared before setGeometry replaces the old height. The room is told only after the new
    // size and anchors are in place, so its callback reads the final height.
    const bool changed = std::abs(height - this->height()) > 0.5;
    setGeometry(0, 0, int(width), int(std::ceil(height)));
    AnchorLayout::of(this)->apply();
    if (changed && relayoutBlock)
        relayoutBlock();
    updatePlayer();
}

void LiveInfoView::updateLike()
{
    if (!model)
        return;
    m_likeButton->imageView()->setPixmap(KitImage::named(
        model->supportFlag ? QStringLiteral("icon_living_like_selected") : QStringLiteral("icon_living_like_normal")));
    m_likeButton->textL()->setText(QString::number(model->supportCount));
}

// Reads the model unchecked; its one caller, reloadData, has returned already if there is none.
void LiveInfoView::updatePlayer()
{
    CLPlayer *p = player();
    p->setTitle(model->title);
    if (!model->videoUrl.isEmpty()) {
        // A later detail never changes or restarts the video.
        if (!p->url().isEmpty())
            return;
        p->setUrl(QUrl(model->videoUrl));
        p->play();
        p->show();
        p->raise();
    } else {
        p->stop();
        // With the address cleared, a later detail that brings a video passes the check above and
        // starts it.
        p->setUrl(QUrl());
    }
}

// Without a login the tap only leads to the login page. The like is not kept for later, so it
// takes another tap once logged in.
void LiveInfoView::likeAction()
{
    if (!UserSession::shared().isLoggedIn()) {
        if (ViewController *top = KeyWindow::topViewController())
            top->pushLoginIfNeeded();
        return;
    }
    requestSupport();
}

// Flips the like state. The id and the old flag are read now, because the model may be replaced
// before the server's answer arrives.
void LiveInfoView::requestSupport()
{
    if (!model)
        return;
    const qint64 id = model->id;
    const bool from = model->supportFlag;
    QPointer<LiveInfoView> self(this);
    // The send and reply handlers share this lock. The reply releases it whatever the code says,
    // before passing the result on, so a failed request doesn't keep the screen locked.
    auto lock = ScreenLock::hold(KeyWindow::topViewController());
    OptimisticToggle<bool> toggle;
    toggle.show = [self, id](bool liked) {
        // The view may be gone or show another record by now; the id check keeps this like from
        // changing the count of a different one.
        if (!self || !self->model || self->model->id != id)
            return;
        // The count moves only when the flag really changes, so showing the same state twice
        // doesn't count twice. From 10 and not liked, showing true gives 11, and showing false
        // again gives 10.
        if (self->model->supportFlag != liked) {
            self->model->supportFlag = liked;
            self->model->supportCount += liked ? 1 : -1;
        }
        self->updateLike();
    };
    toggle.send = [id, lock](bool liked, OptimisticToggle<bool>::Answer answer) {
        FollowRequests::plain(ORVNetwork::socialSupport(id, liked, CommonSocialType::live),
                              [answer, lock](qint64 code, const QString &) {
                                  lock->release();
                                  answer(ToggleReply::fromCode(code));
                              });
    };
    toggle.run(from, !from);
}
