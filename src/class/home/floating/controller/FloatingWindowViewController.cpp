/*
 * Builds one page of switches for the watch list and one for each symbol category, then feeds them
 * to the base class's title bar and pager. Categories already held by the quotation manager are
 * used at once; otherwise they are requested and the pages wait for the reply. Later watch list
 * changes refresh the first page alone, unless no pages exist yet.
 */
#include "class/home/floating/controller/FloatingWindowViewController.h"

#include "base/view/loading/PageLoadView.h"
#include "class/home/floating/controller/FloatingWindowListViewController.h"
#include "class/home/floating/manager/FloatingWindowManager.h"
#include "class/quotation/manager/QuotationManager.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

#include <QPointer>

namespace {

// Wraps the symbols in QVariants, the form showRows takes and the list page unwraps again.
QVariantList rows(const QList<QuotationSymbolModel> &symbols)
{
    QVariantList out;
    for (const QuotationSymbolModel &symbol : symbols)
        out.append(QVariant::fromValue(symbol));
    return out;
}

} // namespace

FloatingWindowViewController::FloatingWindowViewController(QWidget *parent)
    : FloatingWindowViewController(FloatingWindowManager::shared(), QuotationManager::shared(), parent)
{}

// The watch list page is built from the parameter, not from m_floating, which is declared later
// and so is not yet bound at that point.
FloatingWindowViewController::FloatingWindowViewController(FloatingWindowManager &floating, QuotationManager &quotation,
                                                           QWidget *parent)
    : BaseNormalPagingViewController(parent)
    , watchlist(new FloatingWindowListViewController(floating, this))
    , m_floating(floating)
    , m_quotation(quotation)
{}

void FloatingWindowViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Float_Window")));
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    // Opened right after a login, the watch list is still on its way: its page follows the list when it lands.
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::watchListChanged,
                                                [this](const Notification &) { watchListChanged(); });
    categories = m_quotation.categorySymbolList;
    if (!categories.isEmpty()) {
        reloadData();
        return;
    }
    // The user may leave before the reply comes; the weak pointer makes a late reply do nothing.
    QPointer<FloatingWindowViewController> self(this);
    m_quotation.requestCategorySymbolList([self](bool ok) {
        // A failed load keeps the loading state; the user leaves with the back button.
        if (!self || !ok)
            return;
        self->categories = self->m_quotation.categorySymbolList;
        self->reloadData();
    });
}

// Once pages exist, only the watch list page gets new rows, so the category pages stay as they
// are. With no pages but the categories answered, the empty state is showing, and a full reload
// can replace it. Before that answer nothing happens, because reloadData will read the current
// watch list itself.
void FloatingWindowViewController::watchListChanged()
{
    if (!controllers.empty())
        watchlist->showRows(rows(m_quotation.watchList));
    else if (m_categoriesAnswered)
        reloadData();
}

void FloatingWindowViewController::reloadData()
{
    m_categoriesAnswered = true;
    // Empty only when both sources are. A filled watch list without categories still gives one
    // page, and categories without a watch list still give theirs.
    if (categories.isEmpty() && m_quotation.watchList.isEmpty()) {
        showPageLoad(this, PageLoadConfig::empty(), Palette::background());
        return;
    }
    hidePageLoad(this);

    watchlist->showRows(rows(m_quotation.watchList));
    QStringList allTitles{localized(QStringLiteral("Market_WatchList"))};
    std::vector<PagingViewListViewDelegate *> pages{watchlist};

    categoriesName.clear();
    for (const QuotationCategoryModel &category : std::as_const(categories))
        categoriesName.append(category.categoryName);
    // The category pages are made anew on each reload, so the previous ones are deleted here. The
    // watch list page is not in this list and is kept for the life of the controller.
    qDeleteAll(symbollist);
    symbollist.clear();
    for (const QuotationCategoryModel &category : std::as_const(categories)) {
        auto *page = new FloatingWindowListViewController(m_floating, this);
        page->showRows(rows(category.symbolList));
        symbollist.append(page);
    }
    // Titles and pages must line up by index: the watch list first, then the categories in their
    // own order. Two categories give three titles and three pages.
    allTitles += categoriesName;
    for (FloatingWindowListViewController *page : std::as_const(symbollist))
        pages.push_back(page);

    titles = allTitles;
    reloadSegmentTitles();
    controllers = pages;
    if (SegmentedTitleBar *bar = segmented()) {
        if (titleDataSource())
            titleDataSource()->titleSelectedColor = Palette::theme();
        bar->indicatorColor = Palette::theme();
        bar->indicatorWidth = 18;
        bar->indicatorHeight = 3;
        bar->indicatorCornerRadius = 1.5;
        bar->reloadData();
    }
    if (pager())
        pager()->reloadData();
}
