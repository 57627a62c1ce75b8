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

DepositRecordsViewController::Record recordOf(const DepositRecordsModel &order)
{
    DepositRecordsViewController::Record out;
    out.orderNo = order.orderNo;
    out.cell = {order.detailRows(), CommonOrderStatus::fromRawValue(order.orderStatus), order.orderStatusName, false};
    return out;
}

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
    loadData();
}

template <class M> void DepositRecordsViewController::request(const ORVNetwork &target)
{
    requestPage<M>(
        target, [](const M &order) { return recordOf(order); }, [](const M &order) { return order.orderNo; });
}

void DepositRecordsViewController::loadData()
{
    if (orv_datas().isEmpty())
        showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    if (!type) {
        request<DepositRecordsModel>(ORVNetwork::orderList(orv_pageNo));
        return;
    }
    switch (*type) {
    case DepositChannelType::remit:
        request<RemitDepositInfoModel>(ORVNetwork::remitList(orv_pageNo));
        break;
    case DepositChannelType::digital:
        request<USDTDepositInfoModel>(ORVNetwork::USDTList(orv_pageNo));
        break;
    case DepositChannelType::credit:
        hidePageLoad(this);
        break;
    }
}

double DepositRecordsViewController::heightForRow(TableView *, IndexPath indexPath)
{
    if (indexPath.row >= m_records.size() || (type && *type == DepositChannelType::credit))
        return 0;
    return CapitalRecordsCell::height(int(m_records[indexPath.row].cell.datas.size()));
}

TableViewCell *DepositRecordsViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<CapitalRecordsCell *>(table->dequeueReusableCell(QStringLiteral("CapitalRecordsCell")));
    if (indexPath.row >= m_records.size())
        return cell;
    const Record &record = m_records[indexPath.row];
    cell->setModel(record.cell);
    if (!record.buttonKey.isEmpty()) {
        cell->setUndoTitle(localized(record.buttonKey));
        QPointer<DepositRecordsViewController> self(this);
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
    if (indexPath.row >= m_records.size() || !navigationController())
        return;
    auto *audit = new DepositAuditResultViewController;
    audit->model = DepositAuditResultViewController::Model{m_records[indexPath.row].orderNo, true};
    navigationController()->pushViewController(audit, true);
}

void DepositRecordsViewController::openOrderPage(qint64 id)
{
    NavigationController *nav = navigationController();
    if (!nav || !type)
        return;
    if (*type == DepositChannelType::remit) {
        auto *page = new RemitInfoViewController;
        auto order = std::make_shared<RemitDepositInfoModel>();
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
