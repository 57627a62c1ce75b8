/*
 * Lets the user mark one channel and carries it to a new withdrawal page. The selection lives in
 * the u_selectFlag of the entries in m_channels, which the rows display, a tap rewrites and
 * confirmChannel searches. The base's data list receives the channel ids alongside and is
 * refreshed through setChannels.
 */
#include "WithdrawalChannelViewController.h"

#include "WithdrawalViewController.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "class/withdrawal/view/WithdrawalChannelCell.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPointer>

WithdrawalChannelViewController::WithdrawalChannelViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setHidesBottomBarWhenPushed(true);
}

void WithdrawalChannelViewController::setChannels(const QList<WithdrawalChannelModel> &channels)
{
    m_channels = channels;
    QVariantList rows;
    for (const WithdrawalChannelModel &c : channels)
        rows.append(c.id);
    setOrv_datas(rows);
}

void WithdrawalChannelViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Deposit_Options")));
    TableView *table = orv_table();
    table->setBackgroundColor(Palette::lightBackground());
    table->registerCell<WithdrawalChannelCell>();
    table->setRowHeight(83);
    QPointer<WithdrawalChannelViewController> self(this);
    m_sureBtn = addBottomButton(localized(QStringLiteral("Btn_Confirm")), [self] {
        if (self)
            self->confirmChannel();
    });
    // setChannels does not reload the table itself, so channels set before the view loaded are
    // brought in here.
    table->reloadData();
}

int WithdrawalChannelViewController::numberOfRows(TableView *, int)
{
    return int(m_channels.size());
}

TableViewCell *WithdrawalChannelViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<WithdrawalChannelCell *>(table->dequeueReusableCell(QStringLiteral("WithdrawalChannelCell")));
    if (indexPath.row < m_channels.size())
        cell->setModel(m_channels[indexPath.row]);
    return cell;
}

void WithdrawalChannelViewController::didSelectRow(TableView *table, IndexPath indexPath)
{
    if (indexPath.row >= m_channels.size())
        return;
    // Clearing every flag before setting one keeps a single row chosen: with row 0 marked, a tap
    // on row 2 leaves just row 2 marked. Tapping the marked row again keeps it marked.
    for (WithdrawalChannelModel &c : m_channels)
        c.u_selectFlag = false;
    m_channels[indexPath.row].u_selectFlag = true;
    setChannels(m_channels);
    table->reloadData();
}

void WithdrawalChannelViewController::confirmChannel()
{
    auto *page = new WithdrawalViewController;
    // Takes the first flagged channel. If none is flagged, the page still opens, with its channel
    // left as it was constructed.
    for (const WithdrawalChannelModel &c : std::as_const(m_channels)) {
        if (c.u_selectFlag) {
            page->channel = c;
            break;
        }
    }
    // The new page has no parent, so when there is no navigation controller to push it on, it has
    // to be deleted here.
    if (NavigationController *nav = navigationController())
        nav->pushViewController(page, true);
    else
        delete page;
}
