/*
 * Builds the order sheet and keeps its rows in step with one shared order, m_submit. Edits, side
 * changes and loaded terms are written into m_submit or the view model first, and the update
 * methods then redraw from there. show() fixes the order of the start: fill the order, build the
 * widgets, begin loading. submit() takes a fresh price, has the order judged, and either closes
 * the sheet and sends it or points at the row that refused.
 */
#include "QuickTranscationPopup.h"

#include "QuickTranscationLotsCell.h"
#include "QuickTranscationPendingCell.h"
#include "QuickTranscationPopupTableHeader.h"
#include "QuickTranscationSLTPSwitchCell.h"
#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/scroll/ScrollView.h"
#include "base/view/switch/DisableHighlightedButton.h"
#include "base/view/switch/SwitchView.h"
#include "class/account/manager/AccountManager.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/LatestQuotationModel.h"
#include "network/socket/LatestRateModel.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "tool/session/UserSession.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QuickTranscationPopup *QuickTranscationPopup::show(const QString &symbolCode, CommonTranscationType type,
                                                   std::optional<QString> lots, std::optional<QString> stopLoss,
                                                   std::optional<QString> takeProfit,
                                                   std::optional<QString> pendingPrice, QuotationSocket *socket)
{
    // The order is filled before setupUI and startLoading, so neither of them meets a half-filled
    // one.
    auto *popup = new QuickTranscationPopup(symbolCode, type, socket);
    TranscationSubmitModel &model = *popup->m_submit;
    // Missing and empty lots both become 0.01; the stops and the pending price stay unset when the
    // caller gave none.
    model.lots = lots && !lots->isEmpty() ? lots : std::optional<QString>(QStringLiteral("0.01"));
    model.stopLoss = std::move(stopLoss);
    model.takeProfit = std::move(takeProfit);
    model.pendingPrice = std::move(pendingPrice);
    popup->setupUI();
    // Loading starts last because detailLoaded writes into widgets that setupUI creates.
    popup->startLoading();
    return popup;
}

QuickTranscationPopup::QuickTranscationPopup(const QString &symbolCode, CommonTranscationType type,
                                             QuotationSocket *socket)
    : OrderSheet(symbolCode, type, socket)
{}

QuickTranscationPopup::~QuickTranscationPopup() = default;

void QuickTranscationPopup::setupUI()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header: symbol, prices, the buy/sell choice.
    makeHeader([this](bool isBuy) { sideChanged(isBuy); });
    m_header->sellButton()->setObjectName(QStringLiteral("orderSell"));
    m_header->buyButton()->setObjectName(QStringLiteral("orderBuy"));
    column->addWidget(m_header);

    // Rows, scrolling when the stops are open on a pending order: they would not fit above the action bar.
    QVBoxLayout *rows = makeRowsView(column);
    const bool pending = m_submit->type.kind == CommonTranscationType::Kind::pending;
    // The row is built for market orders too and only hidden, so rowOf and the callbacks need no
    // null check.
    m_pendingRow = new QuickTranscationPendingCell(m_rows);
    m_pendingRow->pendingPriceChanged = [this](const QString &text) {
        m_submit->pendingPrice = text;
        // This sets up the pending row again from inside its own callback. That does not disturb
        // the typing, because the row never overwrites a price already in its field; true keeps
        // the typed stop texts as well.
        updateRows(true);
        updateMargin();
    };
    m_pendingView = m_pendingRow->amountView();
    m_pendingView->setObjectName(QStringLiteral("orderPending"));
    m_pendingRow->setVisible(pending);
    rows->addWidget(m_pendingRow);

    makeOrderRows(rows);

    column->addLayout(makeActionBar([this] { submit(); }));
    updateMargin();
    updateHeader();
    updateActionView();
}

void QuickTranscationPopup::detailLoaded()
{
    const auto unit = m_viewModel->unitModel();
    if (!unit)
        return;
    if (unit->info && !unit->info->u_volumeInterval.isEmpty()) {
        m_submit->lots = unit->info->u_volumeInterval.first();
        m_lotsView->field()->setText(*m_submit->lots);
    }
    if (unit->info)
        m_lotsRow->configure(*unit->info, m_submit->lots);
    // The header is redrawn even when the unit has arrived without its info; only the lots row
    // depends on that.
    updateHeader();
    updateRows();
    updateMargin();
    updateActionView();
}

void QuickTranscationPopup::updateHeader()
{
    m_header->setModel(m_viewModel->unitModel(), pricesStale());
}

void QuickTranscationPopup::updateRows(bool keepTypedText)
{
    // The base sets up its own rows, then the pending band is added. As this is an override, a
    // refresh started by the base class moves the band too.
    OrderSheet::updateRows(keepTypedText);
    updatePendingCell();
}

void QuickTranscationPopup::updatePendingCell()
{
    const auto unit = m_viewModel->unitModel();
    if (m_submit->type.kind != CommonTranscationType::Kind::pending || !unit || !unit->info || !unit->symbol)
        return;
    // The band follows the side the order would trigger on: the ask for a buy, the bid for a sell.
    const QString centre = m_submit->type.isBuy() ? unit->symbol->ask : unit->symbol->bid;
    // With a centre of 1.0850 and a distance of 0.0005 the refused band lies between 1.0845 and
    // 1.0855. An unset pending price is passed as an empty text, which leaves an empty field
    // empty.
    m_pendingRow->configure(centre, unit->info->u_limitLevelPrice, unit->info->tickSize, unit->info->priceScale,
                            m_submit->pendingPrice.value_or(QString()));
}

void QuickTranscationPopup::updateMargin()
{
    updateMarginLines();
}

void QuickTranscationPopup::updateActionView()
{
    const auto unit = m_viewModel->unitModel();
    // Until the terms are known the button is painted as for an open market; submit() returns
    // early in that state.
    paintActionButton(!unit || !unit->info || unit->info->tradeOpen);
}

void QuickTranscationPopup::sideChanged(bool isBuy)
{
    // The side goes first: the pending band reads it from the order to choose between ask and bid,
    // and the later updates must not work with the old side.
    setSide(isBuy);
    updateSLTPPrices();
    updateMargin();
    updateRows();
    updateHeader();
    updateActionView();
}

QWidget *QuickTranscationPopup::rowOf(OrderVerdict verdict) const
{
    return verdict == OrderVerdict::invalidPendingPrice ? m_pendingRow : OrderSheet::rowOf(verdict);
}

void QuickTranscationPopup::submit()
{
    const auto unit = m_viewModel->unitModel();
    if (!unit || !unit->info || !unit->symbol)
        return;
    // The price is taken again at the tap, from the latest quote and for the order's own side, so
    // the check and the sent order use the same one.
    m_submit->price = submitPrice(m_submit->type, unit->symbol->ask, unit->symbol->bid);
    OrderEntryCheck check = entryCheck(*unit);
    // The stepper itself decides whether the pending price is acceptable, since it holds the band,
    // bounds and step from the last configure call.
    check.pendingAcceptable = m_pendingView->value();
    const OrderVerdict verdict = validateOrder(*m_submit, check);
    // A closed market is no fault of a single row, so the sheet closes with the next opening time
    // instead of marking one.
    if (verdict == OrderVerdict::marketClosed) {
        closeForClosedMarket(unit->info->nextOpenTime);
        return;
    }
    if (verdict != OrderVerdict::accepted) {
        refuseAt(verdict, rowOf(verdict));
        return;
    }
    const auto user = UserSession::shared().user();
    // Without a signed-in user this is false.
    const bool autoFollow = user && user->autoFollowFlag;
    // The order leaves once the sheet has gone, exactly once.
    closeThen([order = *m_submit, margin = m_margin, autoFollow, after = afterViewRecord] {
        // By now the sheet is gone, so only the captured copies of the order, margin and callback
        // may be used here, never members. Without an account manager nothing is sent.
        if (AccountManager *accounts = AccountManager::shared())
            accounts->submitOrder(order, margin, autoFollow, std::nullopt, nullptr, {}, after);
    });
}
