/*
 * Runs a table whose rows come in pages. A refresh or load-more takes a request from m_paging,
 * send passes it to the loader, and the reply comes back through handlePageData or
 * handlePageFailed, where m_paging sorts out stale ones. Accepted rows go into m_datas, which
 * numberOfRows reports to the table, and each change made through the setters queues a check that
 * shows or hides the placeholder. addPagingControls has to come first, because without a loader a
 * refresh or load-more sends nothing.
 */
#include "base/controller/BaseTableViewController.h"

#include "base/KitScreen.h"
#include "base/cell/BaseEmptyCell.h"
#include "base/cell/BaseTableViewCell.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPointer>
#include <QTimer>

BaseTableViewController::BaseTableViewController(QWidget *parent)
    : BaseViewController(parent)
{}

BaseTableViewController::~BaseTableViewController() = default;

TableView *BaseTableViewController::orv_table()
{
    // Built on first use, so a caller may reach the table before viewDidLoad has run.
    if (!m_table) {
        auto *t = new TableView(tableStyle(), this);
        t->setObjectName(QStringLiteral("orv_table"));
        t->setShowsVerticalScrollIndicator(false);
        t->setDataSource(this);
        t->setDelegate(this);
        t->setTableFooterView(new QWidget());
        t->tableFooterView()->resize(0, 0);
        t->setSeparatorStyle(TableView::SeparatorStyle::None);
        t->registerCell<BaseTableViewCell>();
        t->registerCell<BaseEmptyCell>();
        t->setRowHeight(44);
        t->setSectionHeaderTopPadding(0);
        m_table = t;
    }
    return m_table;
}

void BaseTableViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::background());
    setPalette(pal);
    TableView *table = orv_table();
    m_emptySuperView = table;
    AnchorLayout::make(table).edges(this);
    // setupUI is virtual and is where a subclass fills the header, so the header can be measured
    // only after it. The rules of the whole screen are applied last.
    setupUI();
    layoutTableHeader();
    AnchorLayout::of(this)->apply();
}

void BaseTableViewController::setupUI()
{
    m_tableHeader = new QWidget(this);
    // Stays hidden until layoutTableHeader hands it to the table, which happens only once it has a
    // child.
    m_tableHeader->hide();
    m_tableHeader->resize(int(KitScreen::width()), 0);
}

void BaseTableViewController::layoutTableHeader()
{
    if (!m_tableHeader || m_tableHeader->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
        return;
    // A table without a width yet falls back to the header's own width, which setupUI set to the
    // screen width.
    const int width = orv_table()->width() > 0 ? orv_table()->width() : m_tableHeader->width();
    const double h = AnchorLayout::of(m_tableHeader)->fittingHeight(width);
    // Rounded up so that a fractional height does not cut off the last line: 40.2 becomes 41.
    m_tableHeader->setGeometry(0, 0, width, int(std::ceil(h)));
    orv_table()->setTableHeaderView(m_tableHeader);
    AnchorLayout::of(m_tableHeader)->apply();
}

void BaseTableViewController::setOrv_datas(const QVariantList &rows)
{
    m_datas = rows;
    updateEmptyView();
}

void BaseTableViewController::appendOrv_datas(const QVariantList &rows)
{
    m_datas.append(rows);
    updateEmptyView();
}

void BaseTableViewController::updateEmptyView()
{
    // The check looks at the rows as they are when it runs. Clearing the list and filling it again
    // in one turn queues two checks, and both see the final rows, so the placeholder does not
    // flash.
    QPointer<BaseTableViewController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->applyEmptyView();
    });
}

void BaseTableViewController::applyEmptyView()
{
    if (!m_datas.isEmpty()) {
        // The "no data" and the network error placeholders both sit on this view, so one call
        // removes whichever is up.
        if (m_emptySuperView)
            hidePageLoad(m_emptySuperView);
        return;
    }
    showEmptyView();
}

void BaseTableViewController::showEmptyView()
{
    if (!m_emptySuperView)
        return;
    QColor bg = orv_table()->backgroundColor();
    if (!bg.isValid())
        bg = Palette::background();
    showPageLoad(m_emptySuperView, PageLoadConfig::empty(), bg);
}

void BaseTableViewController::showLoadFailedView()
{
    if (!m_emptySuperView)
        return;
    PageLoadConfig config = PageLoadConfig::networkError();
    // The retry goes through refreshFirstPage, which does nothing without a loader, so the button
    // is offered only when there is one.
    if (m_loader && m_offersRetry) {
        QPointer<BaseTableViewController> self(this);
        config = PageLoadConfig::networkError([self] {
            if (self)
                self->refreshFirstPage();
        });
        config.buttonTitle = localized(QStringLiteral("Btn_Retry"));
    }
    QColor bg = orv_table()->backgroundColor();
    if (!bg.isValid())
        bg = Palette::background();
    showPageLoad(m_emptySuperView, config, bg);
}

void BaseTableViewController::addPagingControls(PageLoader loader)
{
    m_loader = std::move(loader);
    QPointer<BaseTableViewController> self(this);
    addHeaderRefresh(orv_table(), [self] {
        if (self)
            self->refreshFirstPage();
    });
    addFooterRefresh(orv_table(), [self] {
        if (self)
            self->loadNextPage();
    });
}

void BaseTableViewController::refreshFirstPage()
{
    if (m_loader)
        send(m_paging.refresh());
}

void BaseTableViewController::loadNextPage()
{
    if (!m_loader)
        return;
    // No request comes back while one is running or when the list is complete; send ignores that
    // case.
    const std::optional<PageRequest> request = m_paging.loadMore();
    // With a request running, its reply ends the footer; a complete list ends it now.
    if (!request && !m_paging.isLoading())
        endPagingControls(orv_table(), m_paging);
    send(request);
}

void BaseTableViewController::send(const std::optional<PageRequest> &request)
{
    if (!request)
        return;
    // The cover lies on the screen itself, not on m_emptySuperView, and the reply handlers remove
    // it there. It goes up before the loader runs, because a loader that answers at once would
    // otherwise leave it standing.
    if (m_datas.isEmpty() && m_coversScreenWhileLoading)
        showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    m_loader(*request);
}

ListPaging::Outcome BaseTableViewController::handlePageData(const PageRequest &request, const QVariantList &rows)
{
    // Asked before anything is touched: a stale reply must not end the controls or lift the cover
    // that belong to a newer request.
    const ListPaging::Outcome outcome = m_paging.accept(request, rows.size());
    if (outcome == ListPaging::Outcome::stale)
        return outcome;
    if (m_coversScreenWhileLoading)
        hidePageLoad(this);
    TableView *table = orv_table();
    // Comes after accept, so the controls are ended by the updated paging state.
    endPagingControls(table, m_paging);
    // With 20 rows held, a page 2 of 5 rows leaves 25, while a page 1 of 5 rows leaves 5.
    if (request.page == 1)
        setOrv_datas(rows);
    else
        appendOrv_datas(rows);
    table->reloadData();
    return outcome;
}

ListPaging::Outcome BaseTableViewController::handlePageFailed(const PageRequest &request)
{
    // The failure takes the path of a page with no rows: the old rows go, and the queued check
    // shows "no data" instead of the network error.
    if (m_failedFirstPageEmpties && request.page == 1)
        return handlePageData(request, {});
    // nullopt means that no page arrived, which differs from a page that arrived with 0 rows.
    const ListPaging::Outcome outcome = m_paging.accept(request, std::nullopt);
    if (outcome == ListPaging::Outcome::stale)
        return outcome;
    if (m_coversScreenWhileLoading)
        hidePageLoad(this);
    endPagingControls(orv_table(), m_paging);
    // The rows are not set on this path, so it queues no empty-state check that would replace the
    // network error with "no data".
    if (m_datas.isEmpty())
        showLoadFailedView();
    return outcome;
}

void BaseTableViewController::handlePageData(const QVariantList &rows)
{
    // Opens a page 1 request that never reaches the loader and answers it on the spot. The rows
    // replace the old ones, and replies to earlier requests become stale.
    handlePageData(m_paging.refresh(), rows);
}

void BaseTableViewController::resetPaging()
{
    m_paging.reset();
    // A reply still on its way will be dropped as stale and can no longer lift the cover, so it is
    // lifted here.
    hidePageLoad(this);
    TableView *table = orv_table();
    endPagingControls(table, m_paging);
    setOrv_datas({});
    table->reloadData();
}

KitButton *BaseTableViewController::addBottomButton(const QString &title, std::function<void()> action)
{
    auto *button = themeButton(
        title, Fonts::system(16), Palette::theme(), Palette::disabledTheme(),
        [action](KitButton *) {
            if (action)
                action();
        },
        21.5, this);
    button->setObjectName(QStringLiteral("bottomButton"));
    AnchorLayout::make(button).left(leftOf(this), 15).right(rightOf(this), -15).bottom(bottomOf(this), -25).height(43);
    button->show();
    button->raise();
    // The button takes 43 plus the 25 below it, 68 in all; an inset of 78 lets the last row scroll
    // 10 clear of it.
    orv_table()->setContentInset(QMarginsF(0, 0, 0, 78));
    AnchorLayout::of(this)->apply();
    return button;
}

int BaseTableViewController::numberOfRows(TableView *, int)
{
    return int(m_datas.size());
}

TableViewCell *BaseTableViewController::cellForRow(TableView *table, IndexPath)
{
    // The cell is handed out without any of m_datas in it; a list that shows its rows fills them
    // in by overriding this.
    return table->dequeueReusableCell(QStringLiteral("BaseTableViewCell"));
}
