/*
 * Shows the price rows of a live room and keeps them current from the quotation socket. setDetail
 * passes the symbols to m_rows, and applyRows turns them into table content or an empty state.
 * After that each quote goes through m_rows.apply and redraws just the row it names, without
 * reloading the table.
 */
#include "LiveMarketsViewController.h"

#include "LiveHooks.h"
#include "base/KitScreen.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/loading/PageLoadView.h"
#include "class/live/view/LiveMarketsCell.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QFontMetricsF>

LiveMarketsViewController::LiveMarketsViewController(QWidget *parent)
    : BasePagingChildViewController(parent)
{
    setObjectName(QStringLiteral("liveMarkets"));
}

void LiveMarketsViewController::setDetail(const LivePlaybackModel &detail)
{
    m_detail = detail;
    m_rows.setSymbols(detail.categoryList);
    // The footer is made in viewDidLoad, so it doubles as the sign that the table is ready. A
    // detail set earlier is only stored, and viewDidLoad applies it.
    if (m_footer)
        applyRows();
}

void LiveMarketsViewController::viewDidLoad()
{
    BasePagingChildViewController::viewDidLoad();
    TableView *table = orv_table();
    table->setRowHeight(130);
    table->registerCell<LiveMarketsCell>();
    table->setContentInset(QMarginsF(0, 10, 0, 10));
    m_footer = new EdgeLabel(this);
    m_footer->setObjectName(QStringLiteral("liveDisclaimer"));
    m_footer->setEdge(QMarginsF(15, 0, 15, 0));
    m_footer->setText(localized(QStringLiteral("Living_Disclaimer")));
    m_footer->setTextColor(Palette::subText());
    m_footer->setFont(Fonts::system(12));
    m_footer->setWordWrap(true);
    m_footer->setBackgroundColor(Palette::lightBackground());
    const double width = KitScreen::width();
    // The text is measured at the width left between the two 15 point edges, then gets 21 more in
    // height. On a 375 wide screen it wraps at 345, and a text 43 high gives a footer of 64.
    const QRectF box =
        QFontMetricsF(m_footer->font()).boundingRect(QRectF(0, 0, width - 30, 1e6), Qt::TextWordWrap, m_footer->text());
    m_footer->resize(int(width), int(std::ceil(box.height() + 1 + 20)));
    m_listener = QuotationSocket::shared().addListener(this);
    if (m_detail)
        applyRows();
}

void LiveMarketsViewController::applyRows()
{
    QVariantList rows;
    // The base class gets plain row numbers. The cells read their prices from m_rows, so a quote
    // can change a row without touching this list.
    for (qsizetype i = 0; i < m_rows.rows().size(); ++i)
        rows.append(QVariant::fromValue(i));
    setOrv_datas(rows);
    hidePageLoad(emptySuperView());
    if (!m_rows.rows().isEmpty()) {
        orv_table()->setTableFooterView(m_footer);
        m_footer->show();
    } else {
        orv_table()->setTableFooterView(nullptr);
        m_footer->hide();
        showPageLoad(emptySuperView(), PageLoadConfig::empty(), Palette::background());
    }
    orv_table()->reloadData();
}

TableViewCell *LiveMarketsViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<LiveMarketsCell *>(table->dequeueReusableCell(QStringLiteral("LiveMarketsCell")));
    if (indexPath.row < m_rows.rows().size())
        cell->setSymbol(m_rows.rows().at(indexPath.row));
    cell->trade = [](const QString &symbolCode, CommonTranscationType type) {
        // The hook is looked up at the moment of the tap, so one installed after the cell was made
        // still works, and with none installed the tap does nothing.
        if (LiveHooks::hooks().trade)
            LiveHooks::hooks().trade(symbolCode, type);
    };
    return cell;
}

void LiveMarketsViewController::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    // A negative result means there is no row to redraw.
    const int row = m_rows.apply(model);
    if (row >= 0)
        redrawRow(row);
}

void LiveMarketsViewController::quotationStaleChanged(const QString &symbolCode, bool)
{
    // A drop greys every row; a symbol's first fresh tick is followed by its quote, which redraws its row.
    if (!symbolCode.isEmpty())
        return;
    for (int row = 0; row < int(m_rows.rows().size()); ++row)
        redrawRow(row);
}

void LiveMarketsViewController::redrawRow(int row)
{
    if (!orv_table())
        return;
    // The table may have no cell for the row. Nothing is lost then, as cellForRow fills the cell
    // from m_rows when it is next needed.
    if (auto *cell = static_cast<LiveMarketsCell *>(orv_table()->cellForRow(IndexPath{0, row})))
        cell->setSymbol(m_rows.rows().at(row));
}
