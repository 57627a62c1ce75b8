/*
 * Supplies the table setup, placeholder row and account listening that derived trade pages build
 * on. A page calls setupTable once its table exists and listenToManager when it wants notices; the
 * destructor ends the listening.
 */
#include "TradeListPage.h"

#include "TradeScreens.h"

#include "base/KitScreen.h"
#include "base/cell/BaseEmptyCell.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/account/manager/AccountManager.h"
#include "extension/ui/Palette.h"
#include "quandel/QDLDeviceInfo.h"

#include <QPointer>

TradeListPage::TradeListPage(AccountManager *manager, QWidget *parent)
    : BasePagingChildViewController(parent)
    , m_manager(manager)
{}

TradeListPage::~TradeListPage()
{
    // Without this the manager could still notify a destroyed page.
    if (m_manager)
        m_manager->removeListener(this);
}

void TradeListPage::listenToManager()
{
    if (m_manager)
        m_manager->addListener(this);
}

void TradeListPage::setupTable(std::function<void()> reload)
{
    TableView *table = orv_table();
    table->registerCell<BaseEmptyCell>();
    table->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(Palette::line());
    table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    table->setContentInset(QMarginsF(0, 0, 0, QDLDeviceInfo::safeAreaBottomAdapter(49)));
    // The table keeps the closure, so the guarded pointer turns a pull after the page is gone into
    // nothing.
    QPointer<TradeListPage> self(this);
    addHeaderRefresh(table, [self, reload = std::move(reload)] {
        if (self && reload)
            reload();
    });
}

int TradeListPage::numberOfRows(TableView *, int)
{
    // An empty list still reports one row for the placeholder: 0 trades give 1 row, 3 trades give
    // 3.
    return std::max<int>(1, int(orv_datas().size()));
}

double TradeListPage::emptyRowHeight()
{
    return KitScreen::height() - QDLDeviceInfo::safeAreaTopAdapter(104) - QDLDeviceInfo::safeAreaBottomAdapter(49);
}

TableViewCell *TradeListPage::emptyCell(TableView *table, const PageLoadConfig &config)
{
    TableViewCell *cell = table->dequeueReusableCell(QStringLiteral("BaseEmptyCell"));
    // A reused cell may still carry an earlier placeholder, so that one goes before the new one is
    // shown.
    hidePageLoad(cell->contentView());
    showPageLoad(cell->contentView(), config, Palette::background(),
                 [](PageLoadView *view) { view->config()->topMargin = -300; });
    return cell;
}

void TradeListPage::showMarketClosed(double nextOpenTime)
{
    if (TradeScreens::checkHook(bool(TradeScreens::hooks().marketClosed), "marketClosed"))
        TradeScreens::hooks().marketClosed(nextOpenTime);
}
