#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/trade/history/model/TradeHistoryPaging.h"

#include <memory>

class CommonSelectedView;
class PositionsListener;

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
    const TradeHistoryPaging &paging() const { return m_paging; }
    CommonSelectedView *selectedView() const { return m_selectedView; }

    // The chip row's tap: the title of the tapped chip.
    void selectTab(const QString &title);

    void setupUI() override;
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *, IndexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void requestData(const TradeHistoryPaging::Request &request);
    void handleResponse(const TradeHistoryPaging::Request &request,
                        const std::optional<QList<ClosePositionModel>> &page);
    // The refresh controls and the placeholders as the shown tab's state says.
    void applyControls(TradeHistoryPaging::Outcome outcome);
    void applyEmptyState();
    void userChanged();

    CommonSelectedView *m_selectedView = nullptr;
    TradeHistoryTab m_type = TradeHistoryTab::cash;
    TradeHistoryPaging m_paging;
    std::unique_ptr<PositionsListener> m_positions;
    qsizetype m_openPositions = 0;
};
