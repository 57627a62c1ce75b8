/*
 * Fills a paged symbol picker, first from the lists QuotationManager already holds and, if the
 * categories are empty, after a request for them. setupPages then builds one tile page for the
 * watch list and one per category, and gives them all the same tap handler, which pushes the
 * symbol's alert screen. Titles, m_pages and controllers are filled in the same order, so that a
 * segment and its page share an index. Each page places its tiles by hand and sets the scroll
 * view's content size to match.
 */
#include "WarningAlertViewController.h"

#include "AlertScreens.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/ScrollView.h"
#include "class/quotation/manager/QuotationManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPointer>

namespace {
constexpr double inset = 15;
constexpr double spacing = 10;
constexpr double tileHeight = 30;
} // namespace

WarningAlertListViewController::WarningAlertListViewController(QWidget *parent)
    : QWidget(parent)
    , m_collection(new ScrollView(this))
{
    m_collection->setObjectName(QStringLiteral("collection"));
}

void WarningAlertListViewController::listViewDidScrollCallback(std::function<void(ScrollView *)> callback)
{
    // Each call adds a further connection; an earlier callback is not replaced.
    connect(m_collection, &ScrollView::didScroll, this, [this, callback] {
        if (callback)
            callback(m_collection);
    });
}

void WarningAlertListViewController::setSymbols(const QList<QuotationSymbolModel> &symbols)
{
    // The old tiles are destroyed at once rather than later, so this must not be called from
    // within a tile's own tap.
    qDeleteAll(m_tiles);
    m_tiles.clear();
    m_symbols = symbols;
    QPointer<WarningAlertListViewController> self(this);
    for (int i = 0; i < m_symbols.size(); ++i) {
        auto *tile = new KitButton(m_collection->contentView());
        tile->setObjectName(m_symbols[i].symbolCode);
        tile->setTitle(m_symbols[i].symbolCode);
        tile->setTitleFont(Fonts::system(14));
        tile->setTitleColor(Palette::subText());
        tile->setBorder(Metrics::kOnePixel(), Palette::theme());
        tile->setCornerRadius(5);
        // The tile keeps its index, and both the symbol and the handler are read at tap time. That
        // is why selected may be assigned after setSymbols.
        tile->addTapAction([self, i](KitButton *) {
            if (self && self->selected && i < self->m_symbols.size())
                self->selected(self->m_symbols[i]);
        });
        // A child widget added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        tile->show();
        m_tiles.append(tile);
    }
    layoutTiles();
}

void WarningAlertListViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_collection->setGeometry(rect());
    layoutTiles();
}

void WarningAlertListViewController::layoutTiles()
{
    const double width = Metrics::kScreenWidth();
    // The 60 is the two side insets of 15 plus three gaps of 10. A screen 390 wide leaves 330, so
    // each tile is 82.5 wide.
    const double tileWidth = (width - 60) / 4;
    for (int i = 0; i < m_tiles.size(); ++i) {
        const int row = i / 4;
        const int column = i % 4;
        // On that 390 screen the sixth tile, index 5, is in row 1 and column 1: x is 15 + 92.5 =
        // 107.5 and y is 15 + 40 = 55, before toRect rounds to whole pixels.
        m_tiles[i]->setGeometry(
            QRectF(inset + column * (tileWidth + spacing), inset + row * (tileHeight + spacing), tileWidth, tileHeight)
                .toRect());
    }
    // Adding 3 rounds the division up: 4 tiles give 1 row, 5 give 2, and none give 0. Two rows are
    // 30 + 60 + 10 = 100 high. Zero rows need their own case, as the formula would give 20.
    const int rows = int((m_tiles.size() + 3) / 4);
    const double height = rows == 0 ? 0 : 2 * inset + rows * tileHeight + (rows - 1) * spacing;
    m_collection->setContentSize(QSizeF(width, height));
}

WarningAlertViewController::WarningAlertViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
{}

void WarningAlertViewController::viewDidLoad()
{
    BaseNormalPagingViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Deal_Warning")));
    loadCategories();
}

void WarningAlertViewController::loadCategories()
{
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    // A list the manager already holds is used straight away, without a request.
    m_categories = QuotationManager::shared().categorySymbolList;
    if (!m_categories.isEmpty()) {
        setupPages();
        return;
    }
    QPointer<WarningAlertViewController> self(this);
    QuotationManager::shared().requestCategorySymbolList([self](bool arrived) {
        // Nothing arrived: the placeholder stays loading until the picker is opened again.
        if (!self || !arrived)
            return;
        self->m_categories = QuotationManager::shared().categorySymbolList;
        self->setupPages();
    });
}

void WarningAlertViewController::setupPages()
{
    const QList<QuotationSymbolModel> watchList = QuotationManager::shared().watchList;
    // The empty placeholder needs both lists to be empty. With categories but no watch list, the
    // first page is still made, just without tiles.
    if (m_categories.isEmpty() && watchList.isEmpty()) {
        showPageLoad(this, PageLoadConfig::empty(), Palette::background());
        return;
    }
    hidePageLoad(this);
    QPointer<WarningAlertViewController> self(this);
    const auto open = [self](const QuotationSymbolModel &symbol) {
        if (!self)
            return;
        if (NavigationController *nav = self->navigationController())
            nav->pushViewController(AlertScreens::makeSymbolAlerts(symbol), true);
    };
    titles = {localized(QStringLiteral("Market_WatchList"))};
    auto *watch = new WarningAlertListViewController(this);
    watch->setSymbols(watchList);
    watch->selected = open;
    m_pages = {watch};
    for (const QuotationCategoryModel &category : std::as_const(m_categories)) {
        titles.append(category.categoryName);
        auto *page = new WarningAlertListViewController(this);
        page->setSymbols(category.symbolList);
        page->selected = open;
        m_pages.append(page);
    }
    // Rebuilt from m_pages in its order, with the watch list first, to line up with titles.
    controllers.clear();
    for (WarningAlertListViewController *page : std::as_const(m_pages))
        controllers.push_back(page);
    // Titles and controllers must both be complete by now, because the bar and the pager are
    // reloaded from them.
    reloadSegmentTitles();
    pager()->reloadData();
    if (auto *bar = segmented()) {
        bar->indicatorColor = Palette::theme();
        bar->dataSource.titleSelectedColor = Palette::theme();
        bar->reloadData();
    }
}
