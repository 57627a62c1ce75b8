#pragma once

#include "base/model/ListPaging.h"
#include "base/view/paging/PagingView.h"
#include "base/view/table/TableView.h"
#include "class/alert/model/QuotationWarningModel.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

// One category page of all alerts: a section per symbol under its header, a row per alert. A row opens its alert
// (normal mode) or selects its symbol (editing mode); a swipe to the left reveals its delete.
class QuotationWarningListViewController : public QWidget,
                                           public PagingViewListViewDelegate,
                                           public TableViewDataSource,
                                           public TableViewDelegate
{
    Q_OBJECT
public:
    explicit QuotationWarningListViewController(QWidget *parent = nullptr);

    // The empty text for the watch-list page.
    std::optional<QString> categoryCode;
    // Told after the selection of this page changed.
    std::function<void()> selectionChanged;
    // Opens one alert for a change.
    std::function<void(const QuotationWarningModel &)> editWarning;

    const QList<QuotationAllWarningModel> &sections() const { return m_sections; }
    bool editFlag() const { return m_editFlag; }
    void setEditFlag(bool on);
    bool isLoaded() const { return m_loaded; }

    void requestAllWarnings();
    void selectAll(bool selected);
    // redraw: the rows are drawn again (a row tap); a header's check shows its state itself.
    void setSectionSelected(int section, bool selected, bool redraw);
    int selectedCount() const;
    // Removes the selected symbols and deletes their alerts; a refused delete brings them back.
    void deleteSelected();
    // The swipe's delete: the alert goes from its symbol (the symbol with its last alert), then from the server.
    void deleteWarning(const QString &id);

    QWidget *listView() override;
    ScrollView *listScrollView() override { return m_table; }
    void listViewDidScrollCallback(std::function<void(ScrollView *)> callback) override;

    int numberOfSections(TableView *table) override;
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *table, int section) override;
    QWidget *viewForHeader(TableView *table, int section) override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadRows();
    void sendDelete(const QStringList &ids, const QList<QuotationAllWarningModel> &before);

    TableView *m_table = nullptr;
    QLabel *m_empty = nullptr;
    QList<QuotationAllWarningModel> m_sections;
    bool m_editFlag = false;
    bool m_loaded = false;
    bool m_requested = false;
    // The list comes whole, as one page: a reply that a later pull overtook is dropped.
    ListPaging m_paging;
};
