/*
 * Runs a paged screen from the catalogue held by QuotationManager. loadCategories shows what is
 * cached and then asks for a fresh list; reloadPages turns the result into titles and controllers,
 * which must stay in the same order. Socket, notification and appearance events meet in
 * reloadIfNeeded, which acts only when the last load failed or no pages exist yet. Edit mode cuts
 * the pager down to the watch list and swaps the bar buttons; applyEditFlag keeps the list, the
 * pages and the buttons in step.
 */
#include "QuotationViewController.h"

#include "QuotationTabBarVisibility.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/loading/PageLoadView.h"
#include "class/quotation/controller/QuotationPageState.h"
#include "class/quotation/controller/list/QuotationSymbolListViewController.h"
#include "class/quotation/controller/list/QuotationWatchListViewController.h"
#include "class/quotation/controller/setting/QuotationSettingViewController.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/manager/QuotationRoute.h"
#include "class/reward/view/VoucherStrip.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/RequestContext.h"
#include "network/socket/QuotationSocket.h"
#include "network/socket/WebSockset.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

#include <QHBoxLayout>

namespace {

KitButton *imageButton(const QString &image, QWidget *parent)
{
    auto *b = new KitButton(parent);
    b->setImage(KitImage::named(image));
    b->setFixedSize(24, 44);
    return b;
}

} // namespace

QuotationViewController::QuotationViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{}

QuotationViewController::~QuotationViewController()
{
    // Listening ends before the members and the base class are torn down, so no socket or
    // notification call reaches a half-destroyed screen.
    m_listener.reset();
    NotificationCenter::shared().removeObserver(this);
}

void QuotationViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    // Made once and reused by every later rebuild, while the category pages are replaced. It has
    // to exist before loadCategories, which can build the pages at once from the cache.
    watchlist = new QuotationWatchListViewController(this);
    setupNavigationItems();
    loadCategories();
    NotificationCenter::addNotificationObserverNamed(this, WebSockset::didBecomeActiveNotification,
                                                     [this](const Notification &) { reloadIfNeeded(); });
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::reachabilityChanged,
                                                [this](const Notification &) { reloadIfNeeded(); });
    m_listener = QuotationSocket::shared().addListener(this);
    m_voucherStrip = new VoucherStrip(this);
}

void QuotationViewController::viewWillAppear(bool animated)
{
    BaseNormalPagingViewController::viewWillAppear(animated);
    // The strip is null until viewDidLoad has reached its last line.
    if (m_voucherStrip)
        m_voucherStrip->requestVoucherSymbols(true);
}

void QuotationViewController::socketConnectionChanged(bool connected, const QString &)
{
    // Only a change from down to up counts: the reports up, up, down, up trigger a reload check on
    // the first and the last.
    const bool cameBack = connected && !m_socketUp;
    m_socketUp = connected;
    if (cameBack)
        reloadIfNeeded();
}

void QuotationViewController::setupNavigationItems()
{
    navigationItem()->setTitle(localized(QStringLiteral("Tab_Markets")));
    editB = imageButton(QStringLiteral("icon_quotation_edit"), this);
    connect(editB, &KitButton::clicked, this, [this] { editAction(); });
    searchB = imageButton(QStringLiteral("icon_quotation_search"), this);
    connect(searchB, &KitButton::clicked, this, [] { QuotationRoute::open(QuotationRoute::add); });
    settingB = imageButton(QStringLiteral("icon_quotation_setting"), this);
    connect(settingB, &KitButton::clicked, this, [this] {
        if (navigationController())
            navigationController()->pushViewController(new QuotationSettingViewController, true);
    });
    completeB = new KitButton(this);
    completeB->setTitle(localized(QStringLiteral("Deal_Complete")));
    completeB->setTitleColor(Palette::text());
    completeB->setTitleFont(Fonts::system(14));
    completeB->setFixedSize(completeB->sizeHint().width() + 8, 44);
    connect(completeB, &KitButton::clicked, this, [this] {
        // Sets the flag outright instead of toggling it, so a repeated tap can't switch edit mode
        // on again.
        editFlag = false;
        applyEditFlag();
    });
    setRightItems({settingB, searchB, editB});
}

// Moves the wanted buttons into a fresh holder and swaps that in as the bar item. The four buttons
// live as long as the screen; only the holders are thrown away.
void QuotationViewController::setRightItems(const QList<KitButton *> &buttons)
{
    // One bar item holding the buttons, the first at the right edge.
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    for (KitButton *b : {editB, searchB, settingB, completeB})
        b->hide();
    // The row fills from the left, so the list is walked backwards: {settingB, searchB, editB} is
    // laid out as edit, search, setting, which puts settingB at the right edge.
    for (auto it = buttons.crbegin(); it != buttons.crend(); ++it) {
        row->addWidget(*it);
        (*it)->show();
    }
    holder->adjustSize();
    QWidget *old = navigationItem()->rightBarButtonItem();
    navigationItem()->setRightBarButtonItem(holder);
    // Deleting a widget deletes its children. Buttons left out of the new row still belong to the
    // old holder and are taken back first, or the next mode change would use deleted buttons.
    if (old) {
        for (KitButton *b : {editB, searchB, settingB, completeB}) {
            if (b->parent() == old)
                b->setParent(this);
        }
        old->deleteLater();
    }
}

void QuotationViewController::loadCategories()
{
    categories = QuotationManager::shared().categorySymbolList;
    // Cleared at the start of each attempt; only a failed reply sets it again.
    m_loadFailed = false;
    if (categories.isEmpty())
        showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    else
        reloadPages(); // the cached catalogue, at once
    // The reply may come after the screen is gone. The guarded pointer then reads null and the
    // reply is dropped; the retry block below relies on it too.
    QPointer<QuotationViewController> self(this);
    QuotationManager::shared().requestCategorySymbolList([self](bool ok) {
        if (!self)
            return;
        if (ok) {
            self->categories = QuotationManager::shared().categorySymbolList;
            self->reloadPages();
            return;
        }
        // Remembered even when cached pages are showing, so the next trigger tries again although
        // the user sees no error.
        self->m_loadFailed = true;
        if (!self->m_hasPages) {
            showPageLoad(self, QuotationPageState::networkErrorWithRetry([self] {
                             if (self)
                                 self->loadCategories();
                         }),
                         Palette::background());
        }
    });
}

void QuotationViewController::reloadIfNeeded()
{
    if (m_loadFailed || !m_hasPages)
        loadCategories();
}

void QuotationViewController::reloadPages()
{
    // With nothing cached and nothing watched there is no page worth showing. m_hasPages is left
    // as it was, so after a first empty reply the next trigger loads again. A single watched
    // symbol is enough to build the pages.
    if (categories.isEmpty() && QuotationManager::shared().watchList.isEmpty()) {
        showPageLoad(this, PageLoadConfig::empty(), Palette::background());
        return;
    }
    hidePageLoad(this);
    categoriesName.clear();
    // The old pages are only set aside here, as the pager still shows them. They are deleted after
    // it has reloaded with the new controllers.
    const auto old = symbollist;
    symbollist.clear();
    for (const auto &category : std::as_const(categories)) {
        categoriesName.append(category.categoryName);
        auto *page = new QuotationSymbolListViewController(this);
        page->categoryCode = category.categoryCode;
        symbollist.append(page);
    }
    // The watch list takes index 0 in both lists, so category n sits at index n + 1.
    // didSelectSegment counts on this order.
    titles = QStringList{localized(QStringLiteral("Market_WatchList"))} + categoriesName;
    controllers.clear();
    controllers.push_back(watchlist);
    for (auto *page : std::as_const(symbollist))
        controllers.push_back(page);
    reloadSegmentTitles();
    pager()->reloadData();
    for (auto *page : old)
        page->deleteLater();
    if (auto *bar = segmented()) {
        bar->dataSource.titleSelectedColor = Palette::theme();
        bar->indicatorColor = Palette::theme();
        bar->indicatorWidth = 18;
        bar->indicatorHeight = 3;
        bar->indicatorCornerRadius = 1.5;
        bar->reloadData();
    }
    m_hasPages = true;
}

// Rebuilds the lists from the existing pages without a request. Leaving edit mode puts the same
// category pages back, with the data they had.
void QuotationViewController::reloadPagesForEditMode()
{
    titles = QStringList{localized(QStringLiteral("Market_WatchList"))};
    controllers.clear();
    controllers.push_back(watchlist);
    if (!editFlag) {
        titles += categoriesName;
        for (auto *page : std::as_const(symbollist))
            controllers.push_back(page);
    }
    reloadSegmentTitles();
    pager()->reloadData();
}

void QuotationViewController::editAction()
{
    // Editing needs a signed-in user. Without a token the tap leads to the login and the flag
    // stays untouched.
    if (RequestContext::shared().token().isEmpty()) {
        pushLoginIfNeeded();
        return;
    }
    editFlag = !editFlag;
    applyEditFlag();
}

void QuotationViewController::applyEditFlag()
{
    // Expects editFlag to hold the new value already; both callers set it first.
    watchlist->setEditFlag(editFlag);
    reloadPagesForEditMode();
    if (editFlag)
        setRightItems({completeB});
    else
        setRightItems({settingB, searchB, editB});
}

void QuotationViewController::didSelectSegment(int index)
{
    handleInteractivePopDisabled(index != 0);
    // In edit mode the bar must keep completeB, so a page selection may not bring the normal
    // buttons back.
    if (editFlag)
        return;
    // Editing applies to the watch list alone, so editB is offered only on index 0.
    if (index == 0)
        setRightItems({settingB, searchB, editB});
    else
        setRightItems({settingB, searchB});
}

void QuotationViewController::rootViewDidAppear()
{
    // Applied on each appearance, the first included, so the tab bar matches the edit state when
    // the user comes back in the middle of an edit.
    QuotationTabBarVisibility::setHidden(this, editFlag);
    // Back on the tab: the lists load again (a failed catalogue too); the first appearance is the initial load.
    if (!m_appearedOnce) {
        m_appearedOnce = true;
        return;
    }
    // The watch list asks again by itself as its page comes on screen.
    reloadIfNeeded();
    // Only pages that have been opened and whose last load failed ask again. A page not yet loaded
    // has nothing to repeat.
    for (auto *page : std::as_const(symbollist)) {
        if (page->isViewLoaded() && page->hasLoadFailed())
            page->getListData();
    }
}

void QuotationViewController::rootViewWillDisappear()
{}
