#pragma once

#include "base/controller/BasePagingChildViewController.h"
#include "class/account/manager/AccountManagerDelegate.h"

#include <QList>
#include <QVariant>

#include <functional>

class AccountManager;
struct PageLoadConfig;

// What the open positions and pending orders pages of the Trade tab share: one live row per trade over hairlines,
// a pull that reloads, a single empty row filling the page, and the market-closed alert every row asks for. It
// listens to the account manager from its first showing; the pages pick the notices they follow.
class TradeListPage : public BasePagingChildViewController, public AccountManagerDelegate
{
    Q_OBJECT
public:
    ~TradeListPage() override;

    int numberOfRows(TableView *table, int section) override;
    void showEmptyView() override {}

    void accountListDidChange() override {}
    void accountStateDidChange() override {}
    void identityInfoDidChange() override {}
    void capitalDidChange(const std::optional<CapitalModel> &) override {}
    void positionsDidChange(const QList<PositionModel> &) override {}
    void positionDidUpdate(const PositionModel &) override {}

protected:
    // manager may be nullptr (none installed).
    explicit TradeListPage(AccountManager *manager, QWidget *parent = nullptr);

    // Starts listening to the manager; the page's own cell is registered by the page.
    void listenToManager();
    // Registers the empty cell, draws the separators and runs reload on a pull.
    void setupTable(std::function<void()> reload);
    // The height of the one empty row: the page below the tab's header and above the tab bar.
    static double emptyRowHeight();
    // The empty row with its placeholder.
    TableViewCell *emptyCell(TableView *table, const PageLoadConfig &config);
    // The alert for a closed market, through the hook the app installs.
    static void showMarketClosed(double nextOpenTime);

    template <class Model> QList<Model> rowsAs() const
    {
        QList<Model> out;
        for (const QVariant &row : orv_datas())
            out.append(row.value<Model>());
        return out;
    }
    template <class Model> void setRows(const QList<Model> &models)
    {
        QVariantList rows;
        for (const Model &m : models)
            rows.append(QVariant::fromValue(m));
        setOrv_datas(rows);
    }

    AccountManager *m_manager;
};
