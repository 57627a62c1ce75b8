#include "PositionDetailViewController.h"

#include "TradeDetailHeader.h"
#include "TradeScreens.h"

#include "base/cell/BaseTextCell.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "class/trade/view/detail/PositionDetailDataView.h"
#include "class/trade/view/detail/PositionDetailProfitView.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "tool/chart/view/KLineChartView.h"
#include "tool/loading/view/PageLoadView.h"

#include <QLabel>
#include <QPointer>

void PositionDetailViewController::setupUI()
{
    BaseTableViewController::setupUI();
    setHidesBottomBarWhenPushed(true);
    QWidget *header = orv_tableHeader();
    if (!model)
        return;
    m_dataView = new PositionDetailDataView(&QuotationSocket::shared(), header);
    m_dataView->setModel(*model);
    AnchorLayout::make(m_dataView).left(leftOf(header)).top(topOf(header)).size(m_dataView->size());
    m_klineView = TradeDetailHeader::addChart(header, m_dataView, model->symbol);
    m_profitView = new PositionDetailProfitView(&QuotationSocket::shared(), header);
    m_profitView->setModel(*model);
    AnchorLayout::make(m_profitView)
        .left(leftOf(header))
        .top(bottomOf(m_klineView))
        .size(m_profitView->size())
        .bottom(bottomOf(header));
    header->show();
}

void PositionDetailViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    orv_table()->registerCell<BaseTextCell>();
    orv_table()->setRowHeight(38);
    loadDetail();
}

void PositionDetailViewController::loadDetail()
{
    if (!model) {
        showPageLoad(this, PageLoadConfig::networkError(), Palette::background());
        return;
    }
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    QPointer<PositionDetailViewController> self(this);
    TradeScreens::requests().positionDetail(
        *model, [self](std::optional<PositionModel> record, qint64, const QString &) {
            if (!self)
                return;
            if (!record) {
                showPageLoad(self, PageLoadConfig::networkError(), Palette::background());
                return;
            }
            hidePageLoad(self);
            self->model = *record;
            self->updateTitleAndRows();
            self->orv_table()->reloadData();
        });
}

void PositionDetailViewController::updateTitleAndRows()
{
    navigationItem()->setTitle(localized(TradeDisplay::directionKey(model->direction)) + QLatin1Char(' ') +
                               model->symbol);
    m_rows = TradeDisplay::positionRows(*model);
    QVariantList rows;
    for (const auto &row : std::as_const(m_rows))
        rows.append(
            QVariantMap{{QStringLiteral("title"), localized(row.first)}, {QStringLiteral("content"), row.second}});
    setOrv_datas(rows);
}

TableViewCell *PositionDetailViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = qobject_cast<BaseTextCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextCell")));
    const auto &row = m_rows.at(indexPath.row);
    cell->titleLabel()->setText(localized(row.first));
    cell->contentLabel()->setText(row.second);
    return cell;
}
