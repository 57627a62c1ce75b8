/*
 * Adds a subscribe button to the playback cell and carries a tap through login check, request and
 * result. setModel shows the model's flag on the button; a tap runs an OptimisticToggle whose
 * three callbacks draw the state, send the request and store the outcome. The callbacks can run
 * after the cell is gone or shows another model, so they hold a guarded pointer and the column id
 * instead of relying on the cell.
 */
#include "LiveBroadcastCell.h"

#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/model/OptimisticToggle.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "class/account/manager/AccountAnalytics.h"
#include "class/follow/model/FollowRequests.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/session/UserSession.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>

LiveBroadcastCell::LiveBroadcastCell(QWidget *parent)
    : LivePlaybackCell(parent)
{}

void LiveBroadcastCell::setupUI()
{
    LivePlaybackCell::setupUI();
    const QFont font = Fonts::system(12);
    const QFontMetricsF metrics(font);
    // Measured for the longer of the two titles, so the button keeps its width when the title
    // switches; 15 is added as padding.
    const double width =
        std::max(metrics.horizontalAdvance(localized(QStringLiteral("Home_Market_Analysize_Subscribe"))),
                 metrics.horizontalAdvance(localized(QStringLiteral("Home_Market_Analysize_Subscribed")))) +
        15;
    QPointer<LiveBroadcastCell> self(this);
    m_subscribeB = themeButton(
        localized(QStringLiteral("Home_Market_Analysize_Subscribe")), font, Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self)
                self->toggleSubscribe();
        },
        10.5, this);
    m_subscribeB->setObjectName(QStringLiteral("subscribeButton"));
    // Hangs below timeLabel(), so the base class's setupUI has to run before this.
    AnchorLayout::make(m_subscribeB).left(leftOf(this), 5).top(bottomOf(timeLabel()), 8).size(width, 21);
}

void LiveBroadcastCell::showSubscribed(KitButton *button, bool subscribed)
{
    if (!button)
        return;
    button->setSelected(subscribed);
    button->setTitle(localized(subscribed ? QStringLiteral("Home_Market_Analysize_Subscribed")
                                          : QStringLiteral("Home_Market_Analysize_Subscribe")));
    button->setTitleColor(subscribed ? Palette::subText() : Palette::whiteText());
    button->setBackgroundColor(subscribed ? Palette::lightBackground() : Palette::theme(), Palette::disabledTheme());
}

// An empty model leaves the button's look unchanged.
void LiveBroadcastCell::setModel(const std::optional<LiveBroadcastModel> &model)
{
    LivePlaybackCell::setModel(model);
    if (model)
        showSubscribed(m_subscribeB, model->subscribeFlag == 1);
}

void LiveBroadcastCell::showSubscribedTip()
{
    auto *alert = new AlertActionPopupView(localized(QStringLiteral("Setting_Logout_Alert_Title")),
                                           AttributedString(localized(QStringLiteral("Living_Subscribe_Tip")),
                                                            AlertActionPopupView::defaultContentAttributes()),
                                           {{localized(QStringLiteral("Btn_IKnow")), AlertActionType::sure, {}}});
    alert->setObjectName(QStringLiteral("liveSubscribeTip"));
    alert->showInQueue();
}

void LiveBroadcastCell::toggleSubscribe()
{
    if (!m_model)
        return;
    // Subscribing is the user's: without one the login screen comes first and nothing is sent.
    if (!UserSession::shared().isLoggedIn()) {
        // Without a view controller on top the tap ends here with no effect.
        if (ViewController *top = KeyWindow::topViewController())
            top->pushLoginIfNeeded();
        return;
    }
    // The starting state is what the button shows, not the model's flag.
    const bool from = m_subscribeB->isSelected();
    // Copied now because the cell may hold another model by the time the answer arrives.
    const qint64 columnId = m_model->columnId;
    QPointer<LiveBroadcastCell> self(this);
    OptimisticToggle<bool> toggle;
    toggle.show = [self](bool on) {
        if (self)
            showSubscribed(self->m_subscribeB, on);
    };
    // Doesn't capture the cell, so the event and the tip still follow when the cell is deleted
    // during the request.
    toggle.send = [columnId](bool on, OptimisticToggle<bool>::Answer answer) {
        FollowRequests::plain(ORVNetwork::orderColumn(columnId, on), [answer, on](qint64 code, const QString &) {
            // The toggle gets the reply for failures too, so this has to stay ahead of the return
            // below; what follows is for code 200 alone.
            answer(ToggleReply::fromCode(code));
            if (code != 200)
                return;
            // The event's key is 0 for subscribing and 1 for unsubscribing.
            AccountAnalytics::logAnalyticsEvent(AnalyticsEventType::subscribed_live,
                                                {{QStringLiteral("key"), on ? 0 : 1}});
            if (on)
                showSubscribedTip();
        });
    };
    toggle.commit = [self, columnId](bool on) {
        if (!self)
            return;
        // A cell reused for another column must not have that model's flag overwritten.
        if (self->m_model && self->m_model->columnId == columnId)
            self->m_model->subscribeFlag = on ? 1 : 0;
        // Reported even if the cell has moved on to another column, since the listener gets the
        // column id along with the state.
        if (self->subscribeChanged)
            self->subscribeChanged(columnId, on);
    };
    // The callbacks have to be set before this call, which passes the shown state and its opposite
    // as the target.
    toggle.run(from, !from);
}
