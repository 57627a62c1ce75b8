/*
 * Runs one live room, from loading its record to leaving its chat topics. viewDidLoad builds the
 * bar and floating buttons, then requestDetail fetches the record, and a timer repeats that for
 * types that refresh. Each good reply is stored in m_detail and handed to updateAfterDetail, which
 * refreshes the buttons, the header and the two pages. recordId and the type must be set before
 * the view loads. teardown ends all of this once, and m_tornDown keeps late replies from reviving
 * it.
 */
#include "LiveViewController.h"

#include "LiveChatViewController.h"
#include "LiveHooks.h"
#include "LiveMarketsViewController.h"
#include "LivePlaybackViewController.h"
#include "base/KitScreen.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/ShareSheet.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "class/follow/model/FollowRequests.h"
#include "class/live/model/LiveRules.h"
#include "class/live/view/LiveBroadcastCell.h"
#include "class/live/view/LiveChatroomExpressionKeyboard.h"
#include "class/live/view/LiveChatroomInputView.h"
#include "class/live/view/LiveInfoView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/H5Url.h"
#include "network/socket/ChatroomBlockedSocket.h"
#include "network/socket/ChatroomSocket.h"
#include "platform/Bundle.h"
#include "platform/Localization.h"
#include "quandel/QDLDeviceInfo.h"
#include "tool/player/CLPlayer.h"
#include "tool/session/UserSession.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

LiveViewController::LiveViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{
    setObjectName(QStringLiteral("LiveViewController"));
    setHidesBottomBarWhenPushed(true);
    // QTimer counts in milliseconds, the rule in seconds.
    m_timer.setInterval(LiveRules::kRefreshSeconds * 1000);
}

LiveViewController::~LiveViewController()
{
    // Covers a room that is destroyed without having disappeared from a stack first. If it was
    // already torn down, the call returns at once.
    teardown();
}

void LiveViewController::setType(LiveType type)
{
    m_type = type;
    // m_rightItems is null until setupUI runs, and setupUI lays the buttons out itself. After
    // loading, a new type changes only these buttons; the timer was decided in viewDidLoad.
    if (m_rightItems)
        setupNavigationButtons();
}

void LiveViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    setupUI();
    countPageView();
    requestDetail(true);
    // Only rooms on air refresh; the first firing comes at once and finds the first request still running.
    if (LiveRules::refreshesDetail(m_type)) {
        QPointer<LiveViewController> self(this);
        connect(&m_timer, &QTimer::timeout, this, [self] {
            if (self)
                self->requestDetail(false);
        });
        m_timer.start();
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->requestDetail(false);
        });
    }
}

void LiveViewController::viewWillAppear(bool animated)
{
    BaseNormalPagingViewController::viewWillAppear(animated);
    // One room at a time: opening a room from a room drops the earlier one.
    removeOtherScreens<LiveViewController>();
}

void LiveViewController::viewDidDisappear(bool animated)
{
    BaseNormalPagingViewController::viewDidDisappear(animated);
    // Popped (by the bar's back button or a pop to the root): the room's work ends here.
    NavigationController *nav = navigationController();
    // Without a navigation controller there is no stack to look in, so the room counts as closed.
    if (!nav) {
        teardown();
        return;
    }
    // A screen pushed over the room makes it disappear too, but the room is then still in the
    // stack and must keep its timer, player and chat topics.
    const std::vector<ViewController *> stack = nav->viewControllers();
    if (std::find(stack.begin(), stack.end(), this) == stack.end())
        teardown();
}

void LiveViewController::setupUI()
{
    navigationItem()->setTitle(localized(QStringLiteral("Living_Live_Stream")));
    m_rightItems = new QWidget(this);
    m_rightItems->setObjectName(QStringLiteral("liveNavItems"));
    QPointer<LiveViewController> self(this);
    m_subscribeButton = themeButton(
        localized(QStringLiteral("Home_Market_Analysize_Subscribe")), Fonts::system(12, QFont::Medium),
        Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self)
                self->subscribe();
        },
        12.5, m_rightItems);
    m_subscribeButton->setObjectName(QStringLiteral("liveSubscribe"));
    m_shareButton = new KitButton(m_rightItems);
    m_shareButton->setObjectName(QStringLiteral("liveShare"));
    m_shareButton->setImage(KitImage::named(QStringLiteral("icon_share")));
    m_shareButton->addTapAction([self](KitButton *) {
        if (self)
            self->share();
    });
    setupNavigationButtons();

    m_input = new LiveChatroomInputView(this);
    m_input->messageBlock = [self](const QString &text) {
        if (self)
            self->sendMessage(text);
    };
    m_input->keyboardHost = [self](QWidget *keyboard, bool shown) {
        if (!self)
            return;
        // The keyboard becomes a child of the room so that layoutFloating can place it in the
        // room's coordinates. setParent hides a widget, so visibility has to be set after it.
        // m_keyboard is non-null only while the keyboard is shown, and the layout relies on that.
        keyboard->setParent(self);
        self->m_keyboard = shown ? keyboard : nullptr;
        keyboard->setVisible(shown);
        self->layoutFloating();
    };
    // The expression keyboard is one shared object, so the room set up last receives its messages.
    // The block checks self, so it does nothing once that room is gone.
    LiveChatroomExpressionKeyboard::shared()->messageBlock = m_input->messageBlock;

    m_onlySeeHosterView = new ImageTextView(
        KitImage::named(QStringLiteral("icon_normal")), localized(QStringLiteral("Living_See_Host_Only")),
        ImageTextPosition::imageLeft, Palette::text(), Fonts::system(10), 1, 13, 13, 5, 0, this);
    m_onlySeeHosterView->setObjectName(QStringLiteral("onlySeeHost"));
    addTapAction(m_onlySeeHosterView, [self](QWidget *) {
        if (self)
            self->toggleOnlySeeHoster();
    });
    // The title stays empty until updateAfterDetail knows the teacher's name.
    m_aboutTeacherView = themeButton(
        QString(), Fonts::system(10), Palette::theme(), Palette::theme(),
        [self](KitButton *) {
            if (self)
                self->openTeacherPage();
        },
        10, this);
    m_aboutTeacherView->setObjectName(QStringLiteral("aboutTeacher"));
    m_aboutTeacherView->setImage(KitImage::named(QStringLiteral("icon_living_teacher")));
    m_aboutTeacherView->adjustAt(KitButton::Position::right, 5);
    m_aboutTeacherView->setContentInsets(QMargins(5, 0, 5, 0));
    layoutFloating();
}

void LiveViewController::setupNavigationButtons()
{
    const bool subscribe = LiveRules::showsSubscribe(m_type);
    m_subscribeButton->setVisible(subscribe);
    m_shareButton->setGeometry(0, 0, 21, 44);
    m_subscribeButton->setGeometry(21 + 10, 9, 70, 25);
    // Share takes x 0 to 21 and subscribe x 31 to 101, so the container is 101 wide with both and
    // 21 with share alone. A container left at 101 would keep an empty gap in the navigation bar.
    m_rightItems->resize(subscribe ? 21 + 10 + 70 : 21, 44);
    navigationItem()->setRightBarButtonItem(m_rightItems);
}

void LiveViewController::resizeEvent(QResizeEvent *event)
{
    BaseNormalPagingViewController::resizeEvent(event);
    layoutFloating();
}

// Stacks the floating views from the bottom up: the input bar, the teacher button above it, then
// the host filter. Each takes its place from the one before, so the order of the steps matters. It
// must run again whenever the size, the keyboard or the teacher's title changes.
void LiveViewController::layoutFloating()
{
    // A resize can arrive before setupUI has made the bar.
    if (!m_input)
        return;
    const int w = width();
    const int keyboard = m_keyboard ? m_keyboard->height() : 0;
    // On the keyboard the bar's own bottom inset hides behind it; the keyboard keeps the home indicator clear.
    const int barBottom = m_keyboard ? height() - keyboard + int(QDLDeviceInfo::safeAreaBottomAdapter(0)) : height();
    m_input->setGeometry(0, barBottom - m_input->height(), w, m_input->height());
    m_input->raise();
    if (m_keyboard) {
        m_keyboard->setGeometry(0, height() - keyboard, w, keyboard);
        m_keyboard->raise();
    }
    m_aboutTeacherView->adjustSize();
    // The button is as wide as its title needs, but at least 20. With the bar at y 700 it sits at
    // 670, and a host filter 20 high then sits at 642.
    const QSize teacher(std::max(20, m_aboutTeacherView->sizeHint().width()), 20);
    m_aboutTeacherView->setGeometry(w - 10 - teacher.width(), m_input->y() - 10 - teacher.height(), teacher.width(),
                                    teacher.height());
    m_aboutTeacherView->raise();
    const QSize host = m_onlySeeHosterView->size();
    m_onlySeeHosterView->setGeometry(w - 10 - host.width(), m_aboutTeacherView->y() - 8 - host.height(), host.width(),
                                     host.height());
    m_onlySeeHosterView->raise();
}

void LiveViewController::countPageView()
{
    if (recordId.isEmpty())
        return;
    // The reply is ignored: the count is only reported, and a failure changes nothing on screen.
    FollowRequests::plain(ORVNetwork::addPageViews(LiveRules::recordNumber(recordId)), [](qint64, const QString &) {});
}

void LiveViewController::requestDetail(bool showLoading)
{
    // One request at a time: a timer firing while a reply is still awaited is dropped, and the
    // next firing tries again.
    if (recordId.isEmpty() || m_task.isRunning())
        return;
    if (showLoading)
        showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<LiveViewController> self(this);
    // Kept to compare with recordId when the reply comes, so that a detail for another record is
    // not shown.
    const QString asked = recordId;
    m_task = ORVNetworkProvider::request<LivePlaybackModel>(
        ORVNetwork::recordDetail(LiveRules::recordNumber(recordId)),
        [self, showLoading, asked](const ResponseData<LivePlaybackModel> &data, qint64 code, const QString &) {
            if (!self || self->m_tornDown)
                return;
            // The loading view goes before the result is checked, so a failed first load doesn't
            // leave it covering the room.
            if (showLoading)
                hidePageLoad(self);
            // A failed refresh changes nothing and the last good detail stays in use.
            if (code != CommonResponse::SuccessCode || data.kind != ResponseData<LivePlaybackModel>::Kind::Model ||
                !data.model || asked != self->recordId)
                return;
            self->m_detail = *data.model;
            // The update runs in a later turn of the event loop, after this reply handler has
            // returned. The room may close in between, so both conditions are checked again there.
            QMetaObject::invokeMethod(
                self,
                [self] {
                    if (self && !self->m_tornDown)
                        self->updateAfterDetail();
                },
                Qt::QueuedConnection);
        });
}

// Reads m_detail without a check, because requestDetail queues this only after storing one.
void LiveViewController::updateAfterDetail()
{
    LiveBroadcastCell::showSubscribed(m_subscribeButton, m_detail->subscribeFlag);
    m_aboutTeacherView->setTitle(
        LiveRules::fill(localized(QStringLiteral("Living_About_Teacher")), m_detail->liveTeacher));
    m_input->banEnabled = m_detail->banStatus == QLatin1String("ENABLE");
    m_input->updateInputMode();
    reloadPages();
    // The new teacher title may have changed the button's width, so the floating views are placed
    // again.
    layoutFloating();
}

// Brings the header and pages in line with m_detail. It runs after every successful refresh, so
// the child pages and the header are made once and reused, which keeps their state between
// refreshes.
void LiveViewController::reloadPages()
{
    if (!m_detail)
        return;
    if (!m_chat) {
        m_chat = new LiveChatViewController(this);
        m_chat->detail = m_detail;
        m_chat->input = m_input;
    }
    if (!m_market) {
        m_market = new LiveMarketsViewController(this);
        m_market->setDetail(*m_detail);
    }
    if (!m_playback)
        m_playback = new LivePlaybackViewController(this);
    // The record's status picks the second page, markets or recordings, while the chat is always
    // the first.
    const bool living = LiveRules::secondPage(m_detail->status) == LiveRules::SecondPage::markets;
    const QStringList newTitles{
        localized(QStringLiteral("Living_Chatroom")),
        localized(living ? QStringLiteral("Living_Markets") : QStringLiteral("Living_Playback"))};
    QWidget *second = living ? static_cast<QWidget *>(m_market) : static_cast<QWidget *>(m_playback);
    // The titles reveal a change of second page. They differ on the first run and when the status
    // moves from one kind to the other; on an ordinary refresh they are equal, and the pager isn't
    // rebuilt under the user.
    const bool pagesChanged = newTitles != titles;
    if (pagesChanged) {
        titles = newTitles;
        reloadSegmentTitles();
        // The two pages have different types, so both branches are cast to the interface the pager
        // takes.
        controllers = {m_chat.data(), living ? static_cast<PagingViewListViewDelegate *>(m_market.data())
                                             : static_cast<PagingViewListViewDelegate *>(m_playback.data())};
        (living ? static_cast<QWidget *>(m_playback) : static_cast<QWidget *>(m_market))->hide();
        second->show();
        if (SegmentedTitleBar *bar = segmented()) {
            bar->dataSource.titleSelectedColor = Palette::theme();
            bar->indicatorColor = Palette::theme();
            bar->indicatorWidth = 9;
            bar->indicatorHeight = 3;
            bar->indicatorCornerRadius = 1.5;
            bar->reloadData();
        }
    }
    // On later runs the existing header just gets the new detail, and the pager reloads only if
    // its pages were swapped.
    if (m_infoView) {
        m_infoView->model = m_detail;
        m_infoView->reloadData();
        if (pagesChanged)
            pager()->reloadData();
        return;
    }
    auto *info = new LiveInfoView(this);
    info->model = m_detail;
    info->setupUI();
    m_infoView = info;
    QPointer<LiveViewController> self(this);
    info->relayoutBlock = [self] {
        if (self)
            self->relayoutHeader();
    };
    header = info;
    // The first reload hands the pager its header. The pin offset is then taken from the header's
    // height, and the second reload runs with that offset in place.
    pager()->reloadData();
    pinSectionHeaderVerticalOffset = int(info->height());
    pager()->pinSectionHeaderVerticalOffset = int(info->height());
    pager()->reloadData();
}

// Called by the header through relayoutBlock. Handing over the same view and reloading makes the
// pager take in its new layout.
void LiveViewController::relayoutHeader()
{
    if (!m_infoView)
        return;
    header = m_infoView;
    pager()->reloadData();
}

void LiveViewController::subscribe()
{
    // A guest is sent to the login and the tap ends there; nothing is subscribed afterwards on its
    // own.
    if (!UserSession::shared().isLoggedIn()) {
        pushLoginIfNeeded();
        return;
    }
    if (!m_detail)
        return;
    // Asks for the opposite of what the button shows now: a selected button sends false and so
    // unsubscribes.
    const bool to = !m_subscribeButton->isSelected();
    auto lock = ScreenLock::hold(this);
    QPointer<LiveViewController> self(this);
    FollowRequests::plain(ORVNetwork::orderColumn(m_detail->columnId, to),
                          [self, lock, to](qint64 code, const QString &) {
                              // Released before any check, so that neither a failure nor a closed
                              // room leaves the screen locked.
                              lock->release();
                              if (!self || code != CommonResponse::SuccessCode)
                                  return;
                              LiveBroadcastCell::showSubscribed(self->m_subscribeButton, to);
                              // The stored detail follows the button, so a later update from
                              // m_detail doesn't turn it back.
                              if (self->m_detail)
                                  self->m_detail->subscribeFlag = to;
                              if (to)
                                  LiveBroadcastCell::showSubscribedTip();
                          });
}

void LiveViewController::share()
{
    if (!m_detail)
        return;
    // The link may be missing. The sheet still opens then, with an empty link in its text and an
    // empty URL.
    const std::optional<QUrl> link = H5Url::liveShare(QString::number(m_detail->id), m_detail->liveTeacher).url();
    const QString text = LiveRules::shareText(Bundle::displayName().value_or(QString()), m_detail->status,
                                              link ? link->toString(QUrl::FullyEncoded) : QString());
    auto *sheet = new ShareSheet(text, link.value_or(QUrl()),
                                 KitImage::named(Bundle::appIcon().value_or(QStringLiteral("AppIcon"))).toImage());
    sheet->setObjectName(QStringLiteral("liveShareSheet"));
    sheet->showInQueue();
}

void LiveViewController::openTeacherPage()
{
    if (!m_detail || m_detail->liveTeacher.isEmpty())
        return;
    // The web page catalogue encodes the teacher as a query component itself.
    const std::optional<QUrl> url = H5Url::liveTeacher(m_detail->liveTeacher).url();
    // Without a URL or an installed hook the tap does nothing.
    if (url && LiveHooks::hooks().openURL)
        LiveHooks::hooks().openURL(url->toString(QUrl::FullyEncoded));
}

void LiveViewController::toggleOnlySeeHoster()
{
    m_onlySeeHoster = !m_onlySeeHoster;
    if (m_chat)
        m_chat->setOnlyShowHost(m_onlySeeHoster);
    m_onlySeeHosterView->imageView()->setPixmap(
        KitImage::named(m_onlySeeHoster ? QStringLiteral("icon_selected") : QStringLiteral("icon_normal"))
            .scaled(13, 13, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Receives text from both the input bar and the expression keyboard, so the checks here hold for
// either.
void LiveViewController::sendMessage(const QString &text)
{
    if (text.isEmpty())
        return;
    if (!UserSession::shared().isLoggedIn()) {
        // The focus is dropped before the login opens, so text entry doesn't stay active behind
        // it. The message is not sent later.
        if (QWidget *focus = focusWidget())
            focus->clearFocus();
        pushLoginIfNeeded();
        return;
    }
    if (m_chat)
        m_chat->sendMessage(text);
}

void LiveViewController::didSelectSegment(int index)
{
    BaseNormalPagingViewController::didSelectSegment(index);
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
    // The input bar and the host filter belong to the chat, which is page 0. The teacher button
    // stays on both pages.
    m_input->setVisible(index == 0);
    m_onlySeeHosterView->setVisible(index == 0);
    // toggleKeyboard flips the state, so it may be called only while the keyboard is shown;
    // otherwise leaving the chat would open it.
    if (index != 0 && m_input->isKeyboardShown())
        m_input->toggleKeyboard();
}

// Reached from the destructor, from viewDidDisappear and from leaveRoom, often more than once for
// the same room. The flag lets the first call do the work and is set before anything is stopped,
// so replies and updates already on their way find it and drop out.
void LiveViewController::teardown()
{
    if (m_tornDown)
        return;
    m_tornDown = true;
    if (m_infoView) {
        m_infoView->player()->pause();
        m_infoView->player()->stop();
    }
    m_timer.stop();
    m_task.cancel();
    // The loaded detail's id names the room; if none ever arrived, the id the room was opened with
    // is used.
    const QString room = m_detail ? QString::number(m_detail->id) : recordId;
    // Only this room's topics: a room that closes after the next one opened leaves that one alone.
    ChatroomSocket::shared().leave(room);
    ChatroomBlockedSocket::shared().leave(room);
    if (m_keyboard)
        m_keyboard->hide();
}

void LiveViewController::leaveRoom()
{
    // The work ends before the screen goes back, and the teardown that follows from disappearing
    // then finds nothing left to do.
    teardown();
    backAction();
}
