#pragma once

#include "base/controller/BaseViewController.h"
#include "base/model/ListPaging.h"
#include "base/view/table/TableView.h"

#include <QPointer>
#include <QVariantList>

#include <functional>

class KitButton;

// The base of list screens: one table filling the screen, rows in orv_datas, pages of 20 under the paging rule of
// ListPaging, the "no data" placeholder whenever the rows are empty, an optional header built from views, and an
// optional call-to-action button fixed at the bottom.
//
// A paged list gives addPagingControls a loader that sends the request it is handed and passes the reply to
// handlePageData, or to handlePageFailed when no page arrived. Every reply that is not stale ends the pull and the
// load-more; a failed page keeps the rows and leaves the saying to the request layer's toast.
class BaseTableViewController : public BaseViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kPageSize = ListPaging::kPageSize;
    using PageLoader = std::function<void(const PageRequest &)>;

    explicit BaseTableViewController(QWidget *parent = nullptr);
    ~BaseTableViewController() override;

    // The page asked for last; after a failure the page shown last.
    int orv_pageNo() const { return m_paging.requestedPage(); }
    const ListPaging &paging() const { return m_paging; }
    void setPagingEndRule(ListPaging::EndRule endRule) { m_paging.setEndRule(endRule); }
    TableView *orv_table();
    QWidget *orv_tableHeader() const { return m_tableHeader; }
    const QVariantList &orv_datas() const { return m_datas; }
    // Every change of the rows schedules the empty-state decision for the next main-loop turn.
    void setOrv_datas(const QVariantList &rows);
    void appendOrv_datas(const QVariantList &rows);
    QWidget *emptySuperView() const { return m_emptySuperView; }
    // No view: the list shows no "no data" or failure placeholder (failures reach the user as the toast only).
    void setEmptySuperView(QWidget *view) { m_emptySuperView = view; }
    // Off: a request sent while there are no rows does not cover the screen with the loading placeholder; the
    // screen shows its own loading state (the pull-to-refresh, or a placeholder it removes itself).
    void setCoversScreenWhileLoading(bool on) { m_coversScreenWhileLoading = on; }
    // Off: the network error of a failed first page offers no retry.
    void setOffersRetry(bool on) { m_offersRetry = on; }
    // On: a failed page 1 is an empty page, so that rows asked for under another filter do not stay under the new
    // one; a later page that fails still keeps the rows.
    void setFailedFirstPageEmpties(bool on) { m_failedFirstPageEmpties = on; }

    virtual void setupUI();
    virtual void layoutTableHeader();
    virtual TableView::Style tableStyle() const { return TableView::Style::Plain; }
    virtual void showEmptyView();
    // The first page failed with no rows to show: the network error, with a retry unless the list offers none.
    virtual void showLoadFailedView();

    // Adds the pull-to-refresh header (page 1) and the load-more footer (the next page), both sending through
    // loader, which the retry of a failed first load uses as well.
    void addPagingControls(PageLoader loader);
    // Asks for page 1 in a new generation, or for the next page; the loading placeholder covers the screen while
    // there are no rows. A load-more while a request runs or after the last page asks nothing.
    void refreshFirstPage();
    void loadNextPage();
    // The reply of a request: page 1 replaces the rows, a later page is appended. A reply of an older request is
    // dropped (stale) and touches nothing.
    ListPaging::Outcome handlePageData(const PageRequest &request, const QVariantList &rows);
    ListPaging::Outcome handlePageFailed(const PageRequest &request);
    // A whole list that is not paged: it replaces the rows and ends the controls.
    void handlePageData(const QVariantList &rows);
    // Another user, account or filter: the rows go and the replies still on their way are dropped.
    void resetPaging();

    void updateEmptyView();
    void applyEmptyView();
    KitButton *addBottomButton(const QString &title, std::function<void()> action);

    // Table defaults.
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *, int) override { return 0; }
    double heightForFooter(TableView *, int) override { return 0; }

protected:
    void viewDidLoad() override;

private:
    QPointer<TableView> m_table;
    QWidget *m_tableHeader = nullptr;
    QVariantList m_datas;
    QPointer<QWidget> m_emptySuperView;
    ListPaging m_paging;
    PageLoader m_loader;
    bool m_coversScreenWhileLoading = true;
    bool m_offersRetry = true;
    bool m_failedFirstPageEmpties = false;

    void send(const std::optional<PageRequest> &request);
};
