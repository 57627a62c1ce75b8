/*
 * Lists the months of invitation cash in a paged table under a header with the total. The paging
 * controls call loadData() for a page, which sends two independent requests: one fills the table's
 * rows, the other the header. A row is a shared record that both the cell and the height
 * calculation read. When a cell reports a changed height, the table reloads and asks for the
 * heights again.
 */
#include "InviteCashHistoryViewController.h"

#include "base/controller/NavigationItem.h"
#include "base/controller/TablePageRequest.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/invite/view/CashHistoryViews.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>

InviteCashHistoryViewController::InviteCashHistoryViewController(QWidget *parent)
    : BasePagingChildViewController(parent)
{
    setObjectName(QStringLiteral("inviteCashHistoryViewController"));
    setHidesBottomBarWhenPushed(true);
}

void InviteCashHistoryViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Invite_Friends_Cash_History")));
    TableView *table = orv_table();
    table->registerCell<InviteCashHistoryCell>();
    m_header = new InviteCashHistoryHeader;
    table->setTableHeaderView(m_header);
    QPointer<InviteCashHistoryViewController> self(this);
    // With no months the page shows its header card alone; the pull-to-refresh shows the first load.
    setEmptySuperView(nullptr);
    setCoversScreenWhileLoading(false);
    addPagingControls([self](const PageRequest &request) {
        if (self)
            self->loadData(request);
    });
    // Comes last because the load it starts needs the paging controls and writes to the header.
    beginHeaderRefreshing(table);
}

void InviteCashHistoryViewController::loadData(const PageRequest &request)
{
    // Every month is a shared record, so its fold state and credits follow it through redraws.
    requestTablePage<InviteCashHistoryModel>(
        this, request, ORVNetwork::inviteHistory(request.page),
        [](const InviteCashHistoryModel &month) { return std::make_shared<InviteCashHistoryModel>(month); });
    QPointer<InviteCashHistoryViewController> self(this);
    // Asked along with whichever page is loaded, so loading a further page refreshes the total
    // too. A failed answer or one without a model shows 0 instead of keeping the earlier amount.
    ORVNetworkProvider::request<InviterDataModel>(
        ORVNetwork::inviterData(), [self](const ResponseData<InviterDataModel> &data, qint64 code, const QString &) {
            if (self)
                self->m_header->setAmount(code == CommonResponse::SuccessCode && data.model ? data.model->totalCash
                                                                                            : QStringLiteral("0"));
        });
}

TableViewCell *InviteCashHistoryViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<InviteCashHistoryCell *>(table->dequeueReusableCell(QStringLiteral("InviteCashHistoryCell")));
    // An index past the end yields an empty variant and so a null record.
    cell->setModel(orv_datas().value(indexPath.row).value<InviteCashHistoryRow>());
    QPointer<TableView> superTable(table);
    // Set again at each dequeue, since a reused cell may still hold an earlier callback.
    cell->heightChanged = [superTable] {
        if (superTable)
            superTable->reloadData();
    };
    return cell;
}

double InviteCashHistoryViewController::heightForRow(TableView *, IndexPath indexPath)
{
    // The height comes from the record, not from a cell, so it can be worked out before a cell
    // exists; a missing record takes no space.
    const InviteCashHistoryRow month = orv_datas().value(indexPath.row).value<InviteCashHistoryRow>();
    return month ? InviteCashHistoryCell::rowHeight(*month) : 0;
}
