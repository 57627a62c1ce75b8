/*
 * Declares a table screen that answers the same callbacks for more than one table: the one it
 * inherits and the result list held by m_search. The callbacks therefore take the table as well as
 * the index path, and regionAt() needs both to find the region.
 */
#pragma once

#include "base/controller/BaseTableViewController.h"
#include "base/view/table/SearchListOverlay.h"
#include "network/model/RegionModel.h"

#include <QList>
#include <QStringList>

#include <functional>

class QLineEdit;

// The calling-code picker: the server's regions, a search over them and up to three recently picked codes. A pick
// is remembered, handed to selectBlock and closes the screen.
class CountrySelectViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit CountrySelectViewController(QWidget *parent = nullptr);

    // Empty until the opener assigns it. Calling an empty std::function throws, so test it before
    // the call.
    std::function<void(const RegionModel &)> selectBlock;

    QLineEdit *searchView() const { return m_search.field(); }
    TableView *resultTable() const { return m_search.results(); }
    // These three return references to the live lists, not snapshots. Copy a list to keep it past
    // a change or past the screen's life.
    const QList<RegionModel> &regions() const { return m_regions; }
    const QList<RegionModel> &historyRegions() const { return m_historyRegions; }
    const QList<RegionModel> &resultDatas() const { return m_resultDatas; }

    int numberOfSections(TableView *table) override;
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *, IndexPath) override { return 44; }
    double heightForHeader(TableView *table, int section) override;
    QWidget *viewForHeader(TableView *table, int section) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadRegionCodes();
    void filterRegions();
    const RegionModel *regionAt(TableView *table, IndexPath indexPath) const;

    SearchListOverlay m_search;
    QList<RegionModel> m_regions;
    QList<RegionModel> m_resultDatas;
    QStringList m_historyDatas;
    QList<RegionModel> m_historyRegions;
    QString m_searchText;
};
