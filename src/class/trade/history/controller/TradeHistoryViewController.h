#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "base/model/ListPaging.h"
#include "class/trade/history/model/ClosePositionModel.h"
#include "class/trade/history/model/TradeHistoryTab.h"

#include <array>

#include <memory>

class CommonSelectedView;
class PositionsListener;
struct PageLoadConfig;

// The closed trades of the current account, in two tabs (cash and vouchers), each with its own rows and pages.
// Pull to refresh loads page 1 of the shown tab, pulling up loads its next page, switching tabs shows that tab's
// rows at once and reloads its first page; a row opens the closed-trade detail. A position that leaves the open
// positions (closed by the user, or at its stop) brings page 1 again, so the trade just closed is listed.
class TradeHistoryViewController : public BasePagingChildViewController
{
    Q_OBJECT
public:
    explicit TradeHistoryViewController(QWidget *parent = nullptr);
    ~TradeHistoryViewController() override;

    TradeHistoryTab type() const { return m_type; }
    // Each tab's own rows and pages.
    const PagedList<ClosePositionModel> &list(TradeHistoryTab tab) const { return m_lists[index(tab)]; }
    CommonSelectedView *selectedView() const { return m_selectedView; }

    // The chip row's tap: the title of the tapped chip.
    void selectTab(const QString &title);

    void setupUI() override;
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *, IndexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;
    void showLoadFailedView() override;

protected:
    void viewDidLoad() override;

private:
    static int index(TradeHistoryTab tab) { return tab == TradeHistoryTab::cash ? 0 : 1; }
    PagedList<ClosePositionModel> &tabList(TradeHistoryTab tab) { return m_lists[index(tab)]; }
    void refreshTab();
    void loadMore();
    void requestData(TradeHistoryTab tab, const PageRequest &request);
    void handleResponse(TradeHistoryTab tab, const PageRequest &request,
                        const std::optional<QList<ClosePositionModel>> &page);
    void applyEmptyState();
    // A placeholder over the rows, below the tab chips.
    void showUnderTabs(PageLoadConfig config);
    void userChanged();

    CommonSelectedView *m_selectedView = nullptr;
    TradeHistoryTab m_type = TradeHistoryTab::cash;
    std::array<PagedList<ClosePositionModel>, 2> m_lists;
    std::unique_ptr<PositionsListener> m_positions;
    qsizetype m_openPositions = 0;
};
