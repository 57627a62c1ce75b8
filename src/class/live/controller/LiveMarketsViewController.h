#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/live/model/LiveMarketRows.h"
#include "class/live/model/LivePlaybackModel.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <optional>

class EdgeLabel;

// The live room's symbols while on air: live bid and ask with the spread, and the order popup from each row. The
// rows are drawn from the page's own store of the latest prices, which every quote of a listed symbol moves.
class LiveMarketsViewController : public BasePagingChildViewController, public QuotationWebSocketDelegate
{
    Q_OBJECT
public:
    explicit LiveMarketsViewController(QWidget *parent = nullptr);

    void setDetail(const LivePlaybackModel &detail);
    const std::optional<LivePlaybackModel> &detail() const { return m_detail; }
    const LiveMarketRows &rows() const { return m_rows; }
    EdgeLabel *footer() const { return m_footer; }

    int numberOfRows(TableView *, int) override { return int(m_rows.rows().size()); }
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForRow(TableView *, IndexPath) override { return 130; }
    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    void quotationStaleChanged(const QString &symbolCode, bool stale) override;

protected:
    void viewDidLoad() override;

private:
    void applyRows();
    void redrawRow(int row);
    std::optional<LivePlaybackModel> m_detail;
    LiveMarketRows m_rows;
    EdgeLabel *m_footer = nullptr;
    QuotationListenerHandle m_listener;
};
