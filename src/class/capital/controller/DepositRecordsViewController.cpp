/*
 * Lists deposit orders page by page, for one channel or, with type unset, for all of them.
 * loadPage picks the request and model class, and the recordOf overloads turn each order into a
 * common Record that the table methods read. A row tap opens the audit result by order number,
 * while the row's button opens the channel's own page by id.
 */
#include "DepositRecordsViewController.h"

#include "DepositAuditResultViewController.h"
#include "RemitInfoViewController.h"
#include "USDTInfoViewController.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/capital/model/DepositInfoModel.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>

namespace {
// The status decides the button: success and verify give "Record_Examine", wait and order give
// "Record_Amend". Any other or unknown status leaves the key empty, and the last cell value is
// then false.
DepositRecordsViewController::Record recordOf(const DepositInfoModel &order, const QList<QPair<QString, QString>> &rows)
{
    const auto status = CommonOrderStatus::fromRawValue(order.remittanceStatus);
    DepositRecordsViewController::Record out;
    out.id = order.id;
    out.orderNo = order.orderNo;
    if (status && (status->value() == CommonOrderStatus::success || status->value() == CommonOrderStatus::verify))
        out.buttonKey = QStringLiteral("Record_Examine");
    else if (status && (status->value() == CommonOrderStatus::wait || status->value() == CommonOrderStatus::order))
        out.buttonKey = QStringLiteral("Record_Amend");
    out.cell = {rows, status, order.remittanceStatusName, !out.buttonKey.isEmpty()};
    return out;
}

// Orders of the general list get no button, whatever their status, and their id is not filled in.
DepositRecordsViewController::Record recordOf(const DepositRecordsModel &order)
{
    DepositRecordsViewController::Record out;
    out.orderNo = order.orderNo;
    out.cell = {order.detailRows(), CommonOrderStatus::fromRawValue(order.orderStatus), order.orderStatusName, false};
    return out;
}

// Gives the channel orders a one-argument form, which the template in request needs, and adds the
// rows of the concrete model.
DepositRecordsViewController::Record recordOf(const RemitDepositInfoModel &order)
{
    return recordOf(order, order.detailRows());
}

DepositRecordsViewController::Record recordOf(const USDTDepositInfoModel &order)
{
    return recordOf(order, order.detailRows());
}
} // namespace

DepositRecordsViewController::DepositRecordsViewController(QWidget *parent)
    : CapitalRecordsPage(parent)
{}

void DepositRecordsViewController::viewDidLoad()
{
    CapitalRecordsPage::viewDidLoad();
    setupRecordsUI(localized(QStringLiteral("Record_Title")));
    refreshFirstPage();
}

// The model class M selects the recordOf overload at compile time, so a new channel needs its own
// overload.
template <class M> void DepositRecordsViewController::request(const PageRequest &request, const ORVNetwork &target)
{
    requestPage<M>(request, target, [](const M &order) { return recordOf(order); });
}

void DepositRecordsViewController::loadPage(const PageRequest &page)
{
    // Tested first because the switch below dereferences type.
    if (!type) {
        request<DepositRecordsModel>(page, ORVNetwork::orderList(page.page));
        return;
    }
    switch (*type) {
    case DepositChannelType::remit:
        request<RemitDepositInfoModel>(page, ORVNetwork::remitList(page.page));
        break;
    case DepositChannelType::digital:
        request<USDTDepositInfoModel>(page, ORVNetwork::USDTList(page.page));
        break;
    case DepositChannelType::credit:
        // Card payments keep no records here.
        handlePageData(page, {});
        break;
    }
}

// Rows differ in height with their number of detail lines. An index without a record gets height
// 0.
double DepositRecordsViewController::heightForRow(TableView *, IndexPath indexPath)
{
    const std::optional<Record> record = recordAt(indexPath.row);
    return record ? CapitalRecordsCell::height(int(record->cell.datas.size())) : 0;
}

TableViewCell *DepositRecordsViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    // The cast is unchecked, so this identifier must be registered with CapitalRecordsCell.
    auto *cell = static_cast<CapitalRecordsCell *>(table->dequeueReusableCell(QStringLiteral("CapitalRecordsCell")));
    const std::optional<Record> found = recordAt(indexPath.row);
    if (!found)
        return cell;
    const Record &record = *found;
    cell->setModel(record.cell);
    if (!record.buttonKey.isEmpty()) {
        cell->setUndoTitle(localized(record.buttonKey));
        QPointer<DepositRecordsViewController> self(this);
        // The id is copied because the record is a local that ends with this call, while the block
        // runs at a later tap.
        const qint64 id = record.id;
        cell->undoBlock = [self, id] {
            if (self)
                self->openOrderPage(id);
        };
    }
    return cell;
}

void DepositRecordsViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    const std::optional<Record> record = recordAt(indexPath.row);
    // Without a navigation controller nothing is created, so no page is left without an owner.
    if (!record || !navigationController())
        return;
    auto *audit = new DepositAuditResultViewController;
    // The true marks the page as opened from the records, which openedFromRecord reports to the
    // base page.
    audit->model = DepositAuditResultViewController::Model{record->orderNo, true};
    navigationController()->pushViewController(audit, true);
}

// Needs a channel to know which page to open, so it does nothing in the general list. The credit
// channel matches neither branch and opens nothing.
void DepositRecordsViewController::openOrderPage(qint64 id)
{
    NavigationController *nav = navigationController();
    if (!nav || !type)
        return;
    if (*type == DepositChannelType::remit) {
        auto *page = new RemitInfoViewController;
        auto order = std::make_shared<RemitDepositInfoModel>();
        // The page receives a fresh order holding only the id; nothing else from the list row is
        // handed over.
        order->id = id;
        page->model = RemitInfoViewController::Model{order, true};
        nav->pushViewController(page, true);
    } else if (*type == DepositChannelType::digital) {
        auto *page = new USDTInfoViewController;
        page->model = std::make_shared<USDTDepositInfoModel>();
        page->model->id = id;
        page->isFromRecord = true;
        nav->pushViewController(page, true);
    }
}
