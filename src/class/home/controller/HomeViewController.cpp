#include "HomeViewController.h"

#include "HomePopupSequence.h"
#include "HomeScreens.h"
#include "base/KitScreen.h"
#include "base/cell/BaseEmptyCell.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/NavigationItem.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/follow/view/FollowListCell.h"
#include "class/home/model/HomeFilterState.h"
#include "class/home/model/HomeViewModel.h"
#include "class/home/view/home/HomeBannerView.h"
#include "class/home/view/home/HomeEnteranceView.h"
#include "class/home/view/home/HomeFilterView.h"
#include "class/home/view/home/HomeUserInfoView.h"
#include "class/home/view/home/HomeWatchListView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/LinkQuery.h"
#include "platform/Bundle.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "quandel/QDLDeviceInfo.h"
#include "tool/session/UserSession.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include <utility>

namespace {

const QString taskImage = QStringLiteral("icon_home_task");
const QString messageImage = QStringLiteral("icon_home_message");

KitButton *barButton(const QString &image, const QString &name, QWidget *parent)
{
    auto *b = new KitButton(parent);
    b->setObjectName(name);
    b->setImage(KitImage::named(image));
    b->setFixedSize(34, 44);
    return b;
}

void openLink(const QString &link)
{
    if (const auto &open = HomeScreens::hooks().openURL)
        open(link);
}

void openAppURL(const QString &link)
{
    if (const auto &open = HomeScreens::hooks().openAppURL)
        open(link);
}

// Runs a call once the paints already asked for are done: the window's update request waits in the event queue at
// low priority, and this call queues behind it. Nothing runs once context is gone.
class AfterPendingPaints : public QObject
{
public:
    AfterPendingPaints(QObject *context, std::function<void()> call)
        : QObject(context)
        , m_call(std::move(call))
    {
        QCoreApplication::postEvent(this, new QEvent(eventType()), Qt::LowEventPriority);
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != eventType())
            return QObject::event(event);
        const std::function<void()> call = std::move(m_call);
        deleteLater();
        if (call)
            call();
        return true;
    }

private:
    static QEvent::Type eventType()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    std::function<void()> m_call;
};

} // namespace

HomeViewController::HomeViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("HomeViewController"));
    // Home is the first screen: its bar's pictures are drawn while the rest of the launch goes on.
    KitImage::prefetch(taskImage);
    KitImage::prefetch(messageImage);
}

HomeViewController::~HomeViewController()
{
    MessageManager::shared().removeListener(this);
}

HomeLayoutRules::Screen HomeViewController::screenRules() const
{
    HomeLayoutRules::Screen s;
    s.height = KitScreen::height();
    s.top = QDLDeviceInfo::safeAreaTopAdapter(64);
    s.bottom = QDLDeviceInfo::safeAreaBottomAdapter(49);
    s.filter = m_filterView ? m_filterView->height() : 56;
    return s;
}

void HomeViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    setupNavigationItem();
    setupTable();
    MessageManager &messages = MessageManager::shared();
    updateMessageBadge(messages.unreadTotal());
    messages.addListener(this, this);
    NotificationCenter::addNotificationObserver(
        this, CommonNotificationType::reachabilityChanged,
        [this](const Notification &n) { reachabilityChanged(n.userInfo.value(QStringLiteral("reachable")).toBool()); });
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { loginOrLogout(); });
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::introducerChanged,
                                                [this](const Notification &) { loginOrLogout(); });
    // The first load covers the table until its last reply is in, from the first frame on. Its requests leave now,
    // so they travel while a launch makes its first frame; a launch builds the sections' widgets once that frame is
    // out, and they are filled when the load ends. A network report may come later, or never (no monitor, or one
    // that spoke before this screen existed), so the first load does not wait for it.
    coverWhileLoading();
    createViewModel();
    if (FirstFrameGate::isOpen())
        ensureHeaderSections();
    else
        KeyWindow::afterFirstFrame(this, [this] { ensureHeaderSections(); });
}

void HomeViewController::viewWillAppear(bool animated)
{
    BaseTableViewController::viewWillAppear(animated);
    // The ticker and the carousel go on from where they were, back in line.
    if (m_noticeView)
        m_noticeView->adjustWhenAppear();
    if (const auto &adjust = HomeScreens::sections().adjustProfitPosts; adjust && m_profitPostView)
        adjust(m_profitPostView);
}

void HomeViewController::setupNavigationItem()
{
    navigationItem()->setTitle(Bundle::displayName().value_or(QString()));
    m_taskB = barButton(taskImage, QStringLiteral("taskButton"), this);
    m_messageB = barButton(messageImage, QStringLiteral("messageButton"), this);
    connect(m_taskB, &KitButton::clicked, this,
            [] { openAppURL(QStringLiteral("tallyvane://qmz/account/redpackage")); });
    connect(m_messageB, &KitButton::clicked, this, [this] {
        if (!UserSession::shared().isLoggedIn()) {
            pushLoginIfNeeded();
            return;
        }
        openAppURL(QStringLiteral("tallyvane://qmz/message/list"));
    });
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_taskB);
    row->addWidget(m_messageB);
    holder->adjustSize();
    navigationItem()->setRightBarButtonItem(holder);
}

void HomeViewController::setupTable()
{
    TableView *table = orv_table();
    table->setBackgroundColor(Palette::background());
    table->registerCell<FollowListCell>();
    table->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    table->setContentInset(QMarginsF(0, 0, 0, QDLDeviceInfo::safeAreaBottomAdapter(49)));

    QPointer<HomeViewController> self(this);
    addHeaderRefresh(table, [self] {
        if (!self)
            return;
        if (!self->m_viewModel) {
            endRefreshing(self->orv_table()); // nothing to refresh before the first load
            return;
        }
        self->loadData(false);
    });
    addFooterRefresh(table, [self] {
        if (self)
            self->loadMoreFollows();
    });
}

void HomeViewController::ensureHeaderSections()
{
    if (m_header)
        return;
    // The screen's until the first rebuild hands it to the table, hidden till then.
    m_header = new QWidget(this);
    m_header->hide();
    m_header->setObjectName(QStringLiteral("homeHeader"));
    m_header->setAutoFillBackground(true);
    QPalette pal = m_header->palette();
    pal.setColor(QPalette::Window, Palette::background());
    m_header->setPalette(pal);
    m_userInfoView = new HomeUserInfoView(m_header);
    m_bannerView = new HomeBannerView(m_header);
    m_bannerView->openLink = &openLink;
    m_noticeView = new HomeNoticeView(m_header);
    m_noticeView->openLink = &openLink;
    const HomeScreens::Sections &sections = HomeScreens::sections();
    if (sections.makeProfitPostView)
        m_profitPostView = sections.makeProfitPostView(m_header);
    m_liveView = new HomeLiveView(m_header);
    m_liveView->openLive = [](qint64 recordId) {
        if (const auto &open = HomeScreens::hooks().openType)
            open(RouterType::living, QStringLiteral("recordId=") + QString::number(recordId));
    };
    if (sections.makeIntroducerView)
        m_introducerView = sections.makeIntroducerView(m_header);
    m_watchListView = new HomeWatchListView(m_header);
    m_titleLabel = makeLabel(localized(QStringLiteral("Home_Genius_Follow")), Fonts::system(18, QFont::Medium),
                             Palette::text(), m_header);
    // Owned by the screen until the table first takes it as its section header: a screen closed before its
    // first reload takes the bar along.
    m_filterView = new HomeFilterView(this);
    m_filterView->hide();
    m_filterView->bindTable(orv_table());
    m_filterView->filterBlock = [this](const FollowFilterType::Request &) { filterChanged(); };

    // Under the first load's cover nothing of it is seen: the load's end fills the sections, once.
    if (!m_loadingShown)
        rebuildHeader();
}

void HomeViewController::createViewModel()
{
    if (m_viewModel)
        return;
    m_viewModel =
        std::make_unique<HomeViewModel>(HomeViewModel::serverRequests(HomeScreens::sections().introducerPresent));
    HomeViewModel *model = m_viewModel.get();
    connect(model, &HomeViewModel::sectionsChanged, this, &HomeViewController::scheduleHeaderRebuild);
    // Under the first load's cover the replies only store their data: its end reloads the rows once.
    connect(model, &HomeViewModel::followsChanged, this, [this] {
        if (!m_loadingShown)
            reloadRows();
    });
    connect(model, &HomeViewModel::batchFinished, this, &HomeViewController::loadCompleted);
    m_firstLoadBeforeReport = !m_reachabilityReported;
    m_launchPopupsPending = true;
    loadData(true);
}

void HomeViewController::loadData(bool showLoading)
{
    if (!m_viewModel)
        return;
    // Only a screen with nothing to show yet is covered while it loads.
    if (showLoading && m_viewModel->banners.isEmpty() && m_viewModel->follows().isEmpty())
        coverWhileLoading();
    // Before the launch's first frame the bar is not built yet: the first load asks in the filter it starts with.
    m_viewModel->loadData(m_filterView ? m_filterView->currentFilter() : HomeFilterState().currentFilter());
    if (FirstFrameGate::isOpen())
        ensureHeaderSections();
}

void HomeViewController::coverWhileLoading()
{
    if (m_loadingShown)
        return;
    showPageLoad(orv_table(), PageLoadConfig::loading(), Palette::background());
    m_loadingShown = true;
}

void HomeViewController::loadCompleted()
{
    QPointer<HomeViewController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        // A load that ended before the launch's first frame shows in that frame.
        self->ensureHeaderSections();
        self->rebuildHeader();
        self->reloadRows();
        endRefreshing(self->orv_table());
        if (self->m_loadingShown) {
            hidePageLoad(self->orv_table());
            self->m_loadingShown = false;
        }
        // A reload after the network came back takes the error cover away.
        if (self->m_networkErrorShown && !self->m_notReachable) {
            hidePageLoad(self);
            self->m_networkErrorShown = false;
        }
        // The launch popups wait for the window on screen and for the filled screen's paint.
        if (std::exchange(self->m_launchPopupsPending, false)) {
            KeyWindow::afterFirstFrame(self, [self] {
                if (self)
                    new AfterPendingPaints(self, [] { HomePopupSequence::start(); });
            });
        }
    });
}

void HomeViewController::scheduleHeaderRebuild()
{
    // Under the first load's cover the replies only store their data: its end rebuilds once.
    if (m_rebuildScheduled || m_loadingShown)
        return;
    m_rebuildScheduled = true;
    QPointer<HomeViewController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->m_rebuildScheduled = false;
        self->rebuildHeader();
    });
}

void HomeViewController::rebuildHeader()
{
    if (!m_header)
        return;
    const int width = int(KitScreen::width());
    int y = 0;
    const auto place = [&](QWidget *view, bool shown, int gap = 0) {
        if (!view)
            return;
        view->setVisible(shown);
        if (!shown)
            return;
        y += gap;
        view->setGeometry(0, y, width, view->height());
        y += view->height();
    };
    HomeViewModel *model = m_viewModel.get();
    place(m_userInfoView, true);
    if (model) {
        m_bannerView->banners = model->banners;
        m_bannerView->reloadData();
        m_noticeView->datas = model->notices;
        m_noticeView->reloadData();
    }
    place(m_bannerView, true);
    place(m_noticeView, model && !model->notices.isEmpty());
    const QList<MenuModel> menus = model ? model->menus : QList<MenuModel>();
    if (!m_enteranceView || m_enteranceView->datas().size() != menus.size() ||
        !std::equal(menus.begin(), menus.end(), m_enteranceView->datas().begin(),
                    [](const MenuModel &a, const MenuModel &b) {
                        return a.link == b.link && a.icon == b.icon && a.menuName == b.menuName;
                    })) {
        delete m_enteranceView;
        m_enteranceView = HomeEnteranceView::create(menus, m_header);
        m_enteranceView->openLink = &openLink;
    }
    place(m_enteranceView, true);
    if (m_profitPostView && model) {
        if (const auto &set = HomeScreens::sections().setProfitPosts)
            set(m_profitPostView, model->profits);
    }
    place(m_profitPostView, m_profitPostView != nullptr);
    if (model && !model->livings.isEmpty()) {
        m_liveView->model = model->livings.first();
        m_liveView->reloadData();
    }
    place(m_liveView, model && !model->livings.isEmpty(), 15);
    place(m_introducerView, model && model->introducer, 15);
    if (model) {
        m_watchListView->datas = model->watchList;
        m_watchListView->reloadData();
    }
    place(m_watchListView, true);
    y += 23;
    m_titleLabel->setGeometry(15, y, width - 30, 22);
    y += 22 + 20;
    m_header->resize(width, y);
    orv_table()->setTableHeaderView(m_header);
}

int HomeViewController::orderCount() const
{
    return m_viewModel ? int(m_viewModel->follows().size()) : 0;
}

void HomeViewController::reloadRows()
{
    const double inset = HomeLayoutRules::bottomInset(screenRules(), orderCount());
    QMarginsF margins = orv_table()->contentInset();
    if (margins.bottom() != inset) {
        margins.setBottom(inset);
        orv_table()->setContentInset(margins);
    }
    orv_table()->reloadData();
}

int HomeViewController::numberOfRows(TableView *, int)
{
    return HomeLayoutRules::rowCount(m_viewModel != nullptr, orderCount());
}

TableViewCell *HomeViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    if (orderCount() == 0)
        return table->dequeueReusableCell(QStringLiteral("BaseEmptyCell"));
    auto *cell = static_cast<FollowListCell *>(table->dequeueReusableCell(QStringLiteral("FollowListCell")));
    cell->setModel(m_viewModel->follows().at(indexPath.row));
    return cell;
}

double HomeViewController::heightForRow(TableView *, IndexPath)
{
    return HomeLayoutRules::rowHeight(screenRules(), orderCount());
}

double HomeViewController::heightForHeader(TableView *, int)
{
    return m_filterView ? m_filterView->height() : 0;
}

QWidget *HomeViewController::viewForHeader(TableView *, int)
{
    return m_filterView;
}

void HomeViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    if (indexPath.row >= orderCount())
        return;
    if (const auto &open = HomeScreens::hooks().openType)
        open(RouterType::follow,
             LinkQuery::pair(QStringLiteral("followOrderId"), m_viewModel->follows().at(indexPath.row).followOrderId));
}

void HomeViewController::filterChanged()
{
    if (!m_viewModel)
        return;
    QPointer<HomeViewController> self(this);
    m_viewModel->refreshFollows(m_filterView->currentFilter(), [self] {
        if (self)
            self->reloadRows();
    });
}

void HomeViewController::loadMoreFollows()
{
    QPointer<HomeViewController> self(this);
    const auto done = [self] {
        if (!self)
            return;
        endRefreshing(self->orv_table());
        self->reloadRows();
    };
    // Nothing to ask (no model yet, a page on its way, the list ended): the footer stops at once.
    if (!m_viewModel || !m_viewModel->loadMoreFollows(done))
        endRefreshing(orv_table());
}

void HomeViewController::reachabilityChanged(bool reachable)
{
    const bool firstReport = !std::exchange(m_reachabilityReported, true);
    m_notReachable = !reachable;
    if (!reachable) {
        showPageLoad(this, PageLoadConfig::networkError([this] { retryAfterNetworkError(); }), Palette::background());
        m_networkErrorShown = true;
        return;
    }
    MessageManager::shared().requestUnread();
    // The load this first report would start left at launch without waiting for it: nothing more to ask.
    if (firstReport && m_firstLoadBeforeReport)
        return;
    if (m_viewModel)
        loadData(false);
    else
        createViewModel();
}

void HomeViewController::retryAfterNetworkError()
{
    m_notReachable = false;
    if (m_viewModel)
        loadData(false);
    else
        createViewModel();
}

void HomeViewController::loginOrLogout()
{
    if (m_viewModel)
        loadData(false);
    else if (UserSession::shared().isLoggedIn())
        createViewModel();
}

void HomeViewController::updateMessageBadge(int count)
{
    if (!m_messageB)
        return;
    if (count <= 0) {
        if (QWidget *dot = badgeView(m_messageB))
            dot->hide();
        return;
    }
    showBadge(m_messageB, Palette::red(), 8, 2, -2);
}
