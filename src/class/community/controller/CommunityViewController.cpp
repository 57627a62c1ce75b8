#include "CommunityViewController.h"

#include "AnalysisViewController.h"
#include "CommunityNavigation.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/NavigationItem.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/session/UserSession.h"

#include <QHBoxLayout>

namespace {

// The badge dot (8 across) reaches this far beyond the bell's item: 4 + 2 to the right of the image.
constexpr int kDotRoom = 6;

PagingViewListViewDelegate *pageOr(const std::function<PagingViewListViewDelegate *(QWidget *)> &make, QWidget *parent)
{
    PagingViewListViewDelegate *page = make ? make(parent) : nullptr;
    // A page whose feature is not there yet shows an empty list.
    return page ? page : new BasePagingChildViewController(parent);
}

} // namespace

CommunityViewController::CommunityViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{
    setObjectName(QStringLiteral("CommunityViewController"));
}

CommunityViewController::~CommunityViewController()
{
    MessageManager::shared().removeListener(this);
}

void CommunityViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    setupPages();
    setupNavigationItem();
    MessageManager &messages = MessageManager::shared();
    showBadge(messages.unreadTotal());
    messages.addListener(this, this);
}

void CommunityViewController::setupPages()
{
    titles = QStringList{localized(QStringLiteral("Living_Live_Stream")),
                         localized(QStringLiteral("Home_Market_Analysize")), localized(QStringLiteral("Home_News"))};
    reloadSegmentTitles();
    const CommunityNavigation::Hooks &hooks = CommunityNavigation::hooks();
    m_analysis = new AnalysisViewController(this);
    controllers = {pageOr(hooks.makeLivePage, this), m_analysis, pageOr(hooks.makeNewsPage, this)};
    pager()->reloadData();
    if (SegmentedTitleBar *bar = segmented()) {
        bar->dataSource.titleSelectedColor = Palette::theme();
        bar->indicatorColor = Palette::theme();
        bar->indicatorWidth = 18;
        bar->indicatorHeight = 3;
        bar->indicatorCornerRadius = 1.5;
        bar->reloadData();
    }
}

void CommunityViewController::setupNavigationItem()
{
    navigationItem()->setTitle(localized(QStringLiteral("Tab_Community")));
    // The button is as large as its image, placed as in a 30 x 44 item, so that the dot sits at the image's corner;
    // the item is wide enough to hold the whole dot, and the dot goes with it.
    // with the item.
    auto *item = new QWidget(this);
    item->setFixedSize(30 + kDotRoom, 44);
    m_messageB = new KitButton(item);
    m_messageB->setObjectName(QStringLiteral("messageButton"));
    const QPixmap image = KitImage::named(QStringLiteral("icon_home_message"));
    m_messageB->setImage(image);
    const QSize size = image.isNull() ? QSize(22, 22) : image.deviceIndependentSize().toSize();
    m_messageB->setFixedSize(size);
    const int dx = (30 - size.width()) / 2, dy = (44 - size.height()) / 2;
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(dx, dy, 30 + kDotRoom - size.width() - dx, 44 - size.height() - dy);
    row->addWidget(m_messageB);
    // Placed at once too: the dot may be put on before the bar lays the item out.
    m_messageB->move(dx, dy);
    connect(m_messageB, &KitButton::clicked, this, [] {
        if (!UserSession::shared().isLoggedIn()) {
            if (ViewController *top = KeyWindow::topViewController())
                top->pushLoginIfNeeded();
            return;
        }
        if (const auto &open = CommunityNavigation::hooks().openAppURL)
            open(QStringLiteral("tallyvane://qmz/message/list"));
    });
    navigationItem()->setRightBarButtonItem(item);
}

void CommunityViewController::showBadge(int count)
{
    if (!m_messageB)
        return;
    if (count <= 0) {
        if (QWidget *dot = badgeView(m_messageB))
            dot->hide();
        return;
    }
    // A dot, no number: one unread and a hundred look the same.
    ::showBadge(m_messageB, Palette::red(), 8, 2, -2);
}

void CommunityViewController::unreadCountChanged(int count)
{
    showBadge(count);
}

void CommunityViewController::selectSegmentIndex(int index)
{
    if (SegmentedTitleBar *bar = segmented(); bar && index >= 0 && index < int(controllers.size()))
        bar->selectItemAt(index);
}

// The card behind the tab bar shows while the tab is on screen and hides as it goes (a screen pushed over it);
// another tab that comes has the shell show its bar and card again.
void CommunityViewController::rootViewDidAppear()
{
    if (const auto &set = CommunityNavigation::hooks().setTabBackgroundHidden)
        set(this, false);
}

void CommunityViewController::rootViewWillDisappear()
{
    if (const auto &set = CommunityNavigation::hooks().setTabBackgroundHidden)
        set(this, true);
}
