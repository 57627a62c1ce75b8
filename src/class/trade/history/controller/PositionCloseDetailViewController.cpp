/*
 * Shows a closed trade in two stages. setupUI builds the profit header from the trade passed in,
 * and loadDetail then asks the server for the full record. Its reply replaces m_position, and
 * buildRows derives the title, the rows and the share button from it. Without a trade each of
 * these steps returns early and the page stays empty.
 */
#include "PositionCloseDetailViewController.h"

#include "base/cell/BaseTextCell.h"
#include "base/layout/AnchorLayout.h"
#include "base/popup/ShareSheet.h"
#include "base/view/KitButton.h"
#include "base/view/loading/PageLoadView.h"
#include "class/trade/history/view/TradeSharePicture.h"
#include "class/trade/view/detail/PositionDetailProfitView.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Bundle.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

PositionCloseDetailViewController::PositionCloseDetailViewController(std::optional<ClosePositionModel> position,
                                                                     QWidget *parent)
    : BaseTableViewController(parent)
    , m_position(std::move(position))
{
    setHidesBottomBarWhenPushed(true);
}

void PositionCloseDetailViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    orv_table()->registerCell<BaseTextCell>();
    // Called last, since the reply reloads the table and needs the cell class registered above.
    loadDetail();
}

void PositionCloseDetailViewController::setupUI()
{
    using A = AnchorLayout::Attr;
    BaseTableViewController::setupUI();
    if (!m_position)
        return;
    // Built once from the trade the list handed over; the detail reply does not rebuild it.
    // A closed trade takes no quotes: the open position's profit header, without a market channel.
    m_profitView = new PositionDetailProfitView(nullptr, orv_tableHeader());
    // The header view takes an open position's model, so the closed trade is converted first.
    m_profitView->setModel(m_position->toPositionModel());
    AnchorLayout::make(m_profitView)
        .left({orv_tableHeader(), A::Left})
        .top({orv_tableHeader(), A::Top})
        .bottom({orv_tableHeader(), A::Bottom})
        .size(m_profitView->width(), PositionDetailProfitView::kHeight);
}

void PositionCloseDetailViewController::loadDetail()
{
    if (!m_position)
        return;
    showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    // The two kinds of trade are looked up by different keys: a voucher trade by its
    // voucherOrderNo, any other by dealId written as decimal text, so 4711 is sent as "4711".
    const ORVNetwork target = m_position->isVoucher()
                                  ? ORVNetwork::voucherClosePositionDetail(m_position->voucherOrderNo)
                                  : ORVNetwork::closePositionDetail(QString::number(m_position->dealId));
    // The reply may come after the screen has been closed; the guarded pointer is then null and
    // the reply is dropped.
    QPointer<PositionCloseDetailViewController> self(this);
    ORVNetworkProvider::request<ClosePositionModel>(
        target, [self](const ResponseData<ClosePositionModel> &data, qint64, const QString &) {
            if (!self)
                return;
            // Taken down before the reply is examined, so a failed request does not leave the
            // loading view in place.
            hidePageLoad(self);
            // Without a model the rows are not built: the page keeps the header from the list's
            // trade and shows no rows.
            if (data.kind != ResponseData<ClosePositionModel>::Kind::Model || !data.model)
                return;
            self->m_position = *data.model;
            self->buildRows();
        });
}

void PositionCloseDetailViewController::buildRows()
{
    if (!m_position)
        return;
    navigationItem()->setTitle(
        localized(m_position->isBuy() ? QStringLiteral("Deal_Buy") : QStringLiteral("Deal_Sell")) + QLatin1Char(' ') +
        m_position->symbol);
    m_rows = m_position->detailRows();
    orv_table()->setRowHeight(38);
    orv_table()->reloadData();
    // The button follows the latest figures. A profitable trade gets one if it has none, so a
    // second call adds no duplicate; a trade that is not profitable loses the one it had.
    if (m_position->isProfitable() && !m_shareButton)
        m_shareButton = addBottomButton(localized(QStringLiteral("Share_Order")), [this] { shareOrder(); });
    else if (!m_position->isProfitable() && m_shareButton) {
        // deleteLater waits for the event loop, so the button is hidden at once, and the pointer
        // is cleared to let a later call add a new one.
        m_shareButton->hide();
        m_shareButton->deleteLater();
        m_shareButton = nullptr;
    }
}

void PositionCloseDetailViewController::shareOrder()
{
    // loadDetail does not fill in a trade that was absent at the start, so past this check
    // m_profitView exists too, once setupUI has run.
    if (!m_position)
        return;
    // The navigation title set by buildRows goes into the picture, and the device pixel ratio is
    // passed along for the screen's resolution.
    const QImage image =
        TradeSharePicture::make(*m_position, navigationItem()->title(), m_profitView, devicePixelRatioF());
    auto *sheet = new ShareSheet(Bundle::displayName().value_or(QString()), QUrl(), image);
    sheet->showInQueue();
}

int PositionCloseDetailViewController::numberOfRows(TableView *, int)
{
    return int(m_rows.size());
}

TableViewCell *PositionCloseDetailViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextCell")));
    // QList::at needs a valid index, so a row outside the list gets no text set.
    if (indexPath.row >= 0 && indexPath.row < m_rows.size()) {
        const ClosePositionModel::Row &row = m_rows.at(indexPath.row);
        cell->titleLabel()->setText(localized(row.titleKey));
        cell->contentLabel()->setText(row.content);
    }
    return cell;
}
