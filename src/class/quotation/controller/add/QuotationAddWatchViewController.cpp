/*
 * Offers the cached catalogue in two ways: as pages, one per category, and as a flat list that a
 * search field filters. The constructor copies both from QuotationManager and nothing here
 * requests them again. The result table lies hidden over the pages until editing begins in the
 * field; each text change then stores the text, filters the flat list and reloads that table. This
 * class is the table's data source and delegate.
 */
#include "QuotationAddWatchViewController.h"

#include "QuotationAddWatchListViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/view/QuotationAddWatchListCell.h"
#include "class/quotation/view/QuotationAddWatchSearchView.h"
#include "extension/ui/Palette.h"
#include "quandel/QDLDeviceInfo.h"

#include <QPointer>
#include <QTimer>

// The flat list is built from the categories member, not from the manager, so categories must be
// declared before symbols in the class.
QuotationAddWatchViewController::QuotationAddWatchViewController(QWidget *parent)
    : BaseNormalPagingViewController(parent)
    , categories(QuotationManager::shared().categorySymbolList)
    , symbols(QuotationSymbolSearchResultModel::makeSearchResults(categories))
{}

void QuotationAddWatchViewController::viewDidLoad()
{
    handlePrefersNavigationBarHidden(true);
    BaseNormalPagingViewController::viewDidLoad();
    setupPages();
    setupResultTable();
}

void QuotationAddWatchViewController::setupPages()
{
    using A = AnchorLayout::Attr;
    searchView = new QuotationAddWatchSearchView(this);
    // The three blocks are stored in the search view, so they hold a guarded pointer and do
    // nothing once the screen is gone.
    QPointer<QuotationAddWatchViewController> self(this);
    searchView->textChangedBlock = [self](const std::optional<QString> &text) {
        if (!self)
            return;
        // Cleared text may arrive as no value; it is treated as an empty search.
        self->searchText = text.value_or(QString());
        self->filterResults();
    };
    searchView->cancelBlock = [self] {
        if (!self)
            return;
        // Takes the focus away from the field before the screen is popped.
        self->setFocus();
        if (self->navigationController())
            self->navigationController()->popViewController(true);
    };
    searchView->beginEditingBlock = [self] {
        // The blocks are set before setupResultTable has run, hence the check for the table.
        if (self && self->resultTable)
            self->resultTable->show();
    };
    // Replaces the pager's existing constraints instead of adding to them, to make room at the
    // top.
    AnchorLayout::remake(pager())
        .top({this, A::Top}, QDLDeviceInfo::safeAreaTopAdapter(20))
        .left({this, A::Left})
        .right({this, A::Right})
        .bottom({this, A::Bottom});
    // The search view becomes the pager's header at its own size, and the reload makes the pager
    // take it in.
    header = searchView;
    header->resize(searchView->size());
    pager()->reloadData();

    titles.clear();
    for (const auto &category : std::as_const(categories))
        titles.append(category.categoryName);
    reloadSegmentTitles();
    controllers.clear();
    // Walks the categories in the same order as the titles above, so title n belongs to page n.
    for (const auto &category : std::as_const(categories)) {
        auto *page = new QuotationAddWatchListViewController(this);
        page->categoryCode = category.categoryCode;
        // A category without a code still gets its page, so titles and pages stay equal in number,
        // but it is given no symbols.
        if (!category.categoryCode.isEmpty()) {
            const auto found =
                QuotationCategoryModel::withCode(QuotationManager::shared().categorySymbolList, category.categoryCode);
            // The first category with this code supplies the symbols. With no match the page gets
            // an empty list.
            page->setSymbols(found.isEmpty() ? QList<QuotationSymbolModel>() : found.first().symbolList);
        }
        pages.append(page);
        controllers.push_back(page);
    }
    pager()->reloadData();
    if (auto *bar = segmented()) {
        bar->dataSource.titleSelectedColor = Palette::theme();
        bar->indicatorColor = Palette::theme();
        bar->indicatorWidth = 18;
        bar->indicatorHeight = 3;
        bar->indicatorCornerRadius = 1.5;
        bar->reloadData();
    }
    pinSectionHeaderVerticalOffset = 44;
    AnchorLayout::of(this)->apply();
}

void QuotationAddWatchViewController::setupResultTable()
{
    using A = AnchorLayout::Attr;
    resultTable = new TableView(TableView::Style::Plain, this);
    resultTable->setBackgroundColor(Palette::background());
    resultTable->setRowHeight(72);
    resultTable->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    resultTable->setSeparatorColor(Palette::line());
    resultTable->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    resultTable->registerCell<QuotationAddWatchListCell>();
    resultTable->setDataSource(this);
    resultTable->setDelegate(this);
    // Starts lower than the pager, by the difference between 64 and 20. Those 44 points leave the
    // search field in reach above the results and equal the pinned header offset.
    AnchorLayout::make(resultTable)
        .top({this, A::Top}, QDLDeviceInfo::safeAreaTopAdapter(64))
        .left({this, A::Left})
        .right({this, A::Right})
        .bottom({this, A::Bottom});
    AnchorLayout::of(this)->apply();
    // Raised once here, so showing the table later is enough to cover the pages.
    resultTable->raise();
    resultTable->hide();
}

void QuotationAddWatchViewController::filterResults()
{
    // Each search starts from the full list, not from the last results, so deleting a character
    // brings dropped symbols back.
    results = QuotationSymbolSearchResultModel::searchSymbols(symbols, searchText);
    resultTable->reloadData();
}

void QuotationAddWatchViewController::mainTableDidScroll(ScrollView *)
{
    // Scrolling the pages ends the typing. The focus test avoids clearing a focus the field
    // doesn't have.
    if (searchView && searchView->field->hasFocus())
        searchView->field->clearFocus();
}

TableViewCell *QuotationAddWatchViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<QuotationAddWatchListCell *>(
        table->dequeueReusableCell(QStringLiteral("QuotationAddWatchListCell")));
    // The row is checked against the current results, as a filter run can shorten them.
    if (indexPath.row >= 0 && indexPath.row < results.size())
        cell->setSymbol(QuotationSymbolModel(results.at(indexPath.row)));
    // Set on each use of the cell, since a reused one may still hold the text of an earlier
    // search.
    cell->setSearchText(searchText);
    return cell;
}
