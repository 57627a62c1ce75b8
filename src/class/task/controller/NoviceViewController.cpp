/*
 * Sets up a table that carries only a header and a footer, with a custom bar laid over it.
 * viewDidLoad builds the pieces once, and resizeEvent then keeps the bar as wide as the screen,
 * since its geometry is set by hand.
 */
#include "NoviceViewController.h"

#include "base/navigation/CustomNavigationBar.h"
#include "class/task/view/NoviceHeaderView.h"
#include "class/task/view/TaskSectionHeaderView.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

NoviceViewController::NoviceViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("noviceViewController"));
    setHidesBottomBarWhenPushed(true);
}

void NoviceViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    handlePrefersNavigationBarHidden(true);
    // No rows by design: nothing stands for "no data" here.
    setEmptySuperView(nullptr);
    TableView *table = orv_table();
    m_customNavigationBar =
        CustomNavigationBar::make(localized(QStringLiteral("Home_Novice_Activity")), table, nullptr, nullptr, this);
    m_customNavigationBar->setObjectName(QStringLiteral("customNavigationBar"));
    m_header = new NoviceHeaderView;
    table->setTableHeaderView(m_header);
    m_header->lower();
    m_header->restack();
    table->setBackgroundColor(Palette::lightBackground());
    table->setTableFooterView(new TaskTableFooterView);
    m_customNavigationBar->setGeometry(0, 0, width(), int(Metrics::navigationBarHeight()));
    // Raised last, because the bar overlaps the top of the table and must stay above it.
    m_customNavigationBar->raise();
}

void NoviceViewController::resizeEvent(QResizeEvent *event)
{
    BaseTableViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has made the bar.
    if (m_customNavigationBar)
        m_customNavigationBar->setGeometry(0, 0, width(), int(Metrics::navigationBarHeight()));
}
