#pragma once

#include "base/controller/BaseViewController.h"
#include "base/view/table/TableView.h"

#include <QPointer>
#include <QVariantList>

#include <functional>

class KitButton;

// The base of list screens: one table filling the screen, rows in orv_datas with a page number, pages of 20
// handed to handlePageData, the "no data" placeholder whenever the rows are empty, an optional header built from
// views, and an optional call-to-action button fixed at the bottom.
class BaseTableViewController : public BaseViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;

    explicit BaseTableViewController(QWidget *parent = nullptr);
    ~BaseTableViewController() override;

    int orv_pageNo = 1;
    TableView *orv_table();
    QWidget *orv_tableHeader() const { return m_tableHeader; }
    const QVariantList &orv_datas() const { return m_datas; }
    // Every change of the rows schedules the empty-state decision for the next main-loop turn.
    void setOrv_datas(const QVariantList &rows);
    void appendOrv_datas(const QVariantList &rows);
    QWidget *emptySuperView() const { return m_emptySuperView; }
    void setEmptySuperView(QWidget *view) { m_emptySuperView = view; }

    virtual void setupUI();
    virtual void layoutTableHeader();
    virtual TableView::Style tableStyle() const { return TableView::Style::Plain; }
    virtual void showEmptyView();
    virtual void handlePageData(const QVariantList &rows);
    // A page request that failed: the page number goes back to the page that was shown last and the refresh
    // controls stop, so the next pull asks for the same page again.
    void handlePageFailed();

    void updateEmptyView();
    void applyEmptyView();
    void refreshFirstPage(const std::function<void()> &loader);
    void loadNextPage(const std::function<void()> &loader);
    // Each refreshFirstPage / loadNextPage starts a new request; a reply for an older one is to be dropped.
    int pageRequestToken() const { return m_requestToken; }
    bool isCurrentPageRequest(int token) const { return token == m_requestToken; }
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
    bool m_emptyScheduled = false;
    int m_requestToken = 0;
};
