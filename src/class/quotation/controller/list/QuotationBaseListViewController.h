#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "base/controller/PagingChildrenDelegate.h"
#include "class/account/manager/AccountListListener.h"
#include "class/quotation/model/QuotationSymbolModel.h"
#include "network/ORVNetworkProvider.h"
#include "network/socket/QuotationListenerHandle.h"
#include "network/socket/QuotationWebSocketDelegate.h"

#include <QTimer>

#include <optional>

class QuotationListCell;

// The common base of the Markets tab's quote lists: quote rows under the column header, live ticks into the one
// row of their symbol (only a row on screen is redrawn), price syncs when the page is selected or the app comes
// back, pull-to-refresh and a 600-second reload. Subclasses load the rows in getListData.
class QuotationBaseListViewController : public BasePagingChildViewController,
                                        public QuotationWebSocketDelegate,
                                        public PagingChildrenDelegate
{
    Q_OBJECT
public:
    explicit QuotationBaseListViewController(QWidget *parent = nullptr);
    ~QuotationBaseListViewController() override;

    static constexpr int ReloadIntervalMs = 600 * 1000;

    virtual bool editFlag() const { return m_editFlag; }
    virtual void setEditFlag(bool on) { m_editFlag = on; }

    const QList<QuotationSymbolModel> &rows() const { return m_rows; }
    void setRows(const QList<QuotationSymbolModel> &rows);

    virtual void getListData();
    void syncLatestPrice();
    // The last list load failed (the page shows the network error when it has no rows).
    bool hasLoadFailed() const { return m_loadFailed; }
    bool isReloadArmed() const { return m_reloadTimer.isActive(); }
    // The row's cell when it is on screen, else nullptr.
    QuotationListCell *visibleQuoteCell(int row) const;

    // Quote listener
    void didReceiveLatestQuotation(const LatestQuotationModel &model) override;
    void socketConnectionChanged(bool connected, const QString &error) override;
    // Paging child
    void pagingChildDidSelect() override;

    // Table
    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *table, int section) override;
    QWidget *viewForHeader(TableView *table, int section) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void viewDidLoad() override;
    virtual void setupObservers();
    virtual void setupTableView();
    // The list request the subclass keeps; the reload timer only asks whether one is held.
    std::optional<ORVNetworkProvider::Handle> task;
    // Ends a list load: a failure with no rows to show covers the page with the network error and its retry; the
    // page loads again by itself when the network or the broker comes back.
    void listLoadFinished(bool ok);

private:
    bool m_editFlag = false;
    QList<QuotationSymbolModel> m_rows;
    QTimer m_reloadTimer;
    bool m_loadFailed = false;
    // The channel reports every frame; only its coming back counts.
    bool m_socketUp = false;
    QuotationListenerHandle m_listener;
    // A new account list (login, logout, another account) brings the prices of its group.
    AccountListListener m_accountListener{[this] { syncLatestPrice(); }};
};
