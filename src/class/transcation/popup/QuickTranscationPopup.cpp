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

namespace {

std::function<void(double)> &marketClosedHandler()
{
    static std::function<void(double)> handler;
    return handler;
}

} // namespace

void QuickTranscationPopup::setMarketClosedHandler(std::function<void(double)> handler)
{
    marketClosedHandler() = std::move(handler);
}

QuickTranscationPopup *QuickTranscationPopup::show(const QString &symbolCode, CommonTranscationType type,
                                                   std::optional<QString> lots, std::optional<QString> stopLoss,
                                                   std::optional<QString> takeProfit,
                                                   std::optional<QString> pendingPrice, QuotationSocket *socket)
{
    auto *popup = new QuickTranscationPopup(symbolCode, type, socket);
    TranscationSubmitModel &model = *popup->m_submit;
    model.lots = lots && !lots->isEmpty() ? lots : std::optional<QString>(QStringLiteral("0.01"));
    model.stopLoss = std::move(stopLoss);
    model.takeProfit = std::move(takeProfit);
    model.pendingPrice = std::move(pendingPrice);
    popup->setupUI();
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
    const double W = KitScreen::width();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header: symbol, prices, the buy/sell choice.
    makeHeader([this](bool isBuy) { sideChanged(isBuy); });
    m_header->sellButton()->setObjectName(QStringLiteral("orderSell"));
    m_header->buyButton()->setObjectName(QStringLiteral("orderBuy"));
    column->addWidget(m_header);

    // Rows, scrolling when the stops are open on a pending order: they would not fit above the action bar.
    m_rowsView = new ScrollView(this);
    m_rowsView->setShowsVerticalScrollIndicator(false);
    m_rows = new QWidget(m_rowsView->contentView());
    auto *rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    column->addWidget(m_rowsView, 1);
    const bool pending = m_submit->type.kind == CommonTranscationType::Kind::pending;
    m_pendingRow = new QuickTranscationPendingCell(m_rows);
    m_pendingRow->pendingPriceChanged = [this](const QString &text) {
        m_submit->pendingPrice = text;
        updateRows(true);
        updateMargin();
    };
    m_pendingView = m_pendingRow->amountView();
    m_pendingView->setObjectName(QStringLiteral("orderPending"));
    m_pendingRow->setVisible(pending);
    rows->addWidget(m_pendingRow);

    m_lotsRow = new QuickTranscationLotsCell(m_rows);
    m_lotsRow->lotsChanged = [this](const QString &text) {
        m_submit->lots = text;
        updateRows(true);
        updateMargin();
    };
    m_lotsView = m_lotsRow->amountView();
    m_lotsView->setObjectName(QStringLiteral("orderLots"));
    m_lotsView->field()->setText(*m_submit->lots);
    rows->addWidget(m_lotsRow);

    m_stopLossCell = new QuickTranscationSLTPSwitchCell(CommonSLTPType::sl, m_rows);
    m_takeProfitCell = new QuickTranscationSLTPSwitchCell(CommonSLTPType::tp, m_rows);
    for (QuickTranscationSLTPSwitchCell *cell : {m_stopLossCell, m_takeProfitCell}) {
        const CommonSLTPType kind = cell->sltpType();
        cell->switchChangedBlock = [this, kind](bool on) { switchChanged(kind == CommonSLTPType::sl, on); };
        cell->amountChangedBlock = [this, kind](const QString &text) {
            (kind == CommonSLTPType::sl ? m_submit->stopLoss : m_submit->takeProfit) = text;
            updateRows(true);
        };
        rows->addWidget(cell);
    }
    m_stopLossCell->switchView()->button()->setObjectName(QStringLiteral("orderStopLossSwitch"));
    m_takeProfitCell->switchView()->button()->setObjectName(QStringLiteral("orderTakeProfitSwitch"));
    m_stopLossCell->amountView()->setObjectName(QStringLiteral("orderStopLoss"));
    m_takeProfitCell->amountView()->setObjectName(QStringLiteral("orderTakeProfit"));

    // Action bar.
    m_totalL = makeLabel(QString(), Fonts::din(18), Palette::text(), this);
    m_freeMarginL = makeLabel(QString(), Fonts::din(12), Palette::subText(), this);
    m_freeMarginL->setWordWrap(false);
    m_actionB = themeButton(
        QString(), Fonts::system(16, QFont::DemiBold), Palette::increase(), Palette::disabledTheme(),
        [this](KitButton *) { submit(); }, 20, this);
    m_actionB->setObjectName(QStringLiteral("orderSubmit"));
    m_actionB->setFixedSize(int(220 * std::min(1.0, W / 375)), 40);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(15, 18, 15, 20);
    auto *labels = new QVBoxLayout;
    labels->addWidget(m_totalL);
    labels->addWidget(m_freeMarginL);
    bar->addLayout(labels);
    bar->addStretch();
    bar->addWidget(m_actionB);
    column->addLayout(bar);
    updateMargin();
    updateHeader();
    updateActionView();
}

void QuickTranscationPopup::fitRows()
{
    m_rows->setFixedSize(m_rowsView->width(), m_rows->layout()->sizeHint().height());
    m_rowsView->setContentSize(m_rows->size());
}

void QuickTranscationPopup::resizeEvent(QResizeEvent *event)
{
    OrderSheet::resizeEvent(event);
    fitRows();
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
    updateHeader();
    updateRows();
    updateMargin();
    updateActionView();
}

void QuickTranscationPopup::updateHeader()
{
    m_header->setModel(m_viewModel->unitModel());
}

void QuickTranscationPopup::updateRows(bool keepTypedText)
{
    const auto unit = m_viewModel->unitModel();
    if (!unit || !unit->info || !unit->symbol)
        return;
    for (QuickTranscationSLTPSwitchCell *cell : {m_stopLossCell, m_takeProfitCell}) {
        if (const auto inputs = orderStopInputs(*unit, *m_submit, cell->sltpType()))
            cell->configure(*inputs, keepTypedText);
    }
    updatePendingCell();
}

void QuickTranscationPopup::updatePendingCell()
{
    const auto unit = m_viewModel->unitModel();
    if (m_submit->type.kind != CommonTranscationType::Kind::pending || !unit || !unit->info || !unit->symbol)
        return;
    // The band follows the side the order would trigger on: the ask for a buy, the bid for a sell.
    const QString centre = m_submit->type.isBuy() ? unit->symbol->ask : unit->symbol->bid;
    m_pendingRow->configure(centre, unit->info->u_limitLevelPrice, unit->info->tickSize, unit->info->priceScale,
                            m_submit->pendingPrice.value_or(QString()));
}

std::optional<QString> QuickTranscationPopup::defaultStop(CommonSLTPType kind) const
{
    const auto unit = m_viewModel->unitModel();
    if (!unit || !unit->info || !unit->symbol)
        return std::nullopt;
    const auto &info = *unit->info;
    return orderDefaultStop(m_submit->type, unit->symbol->bid, unit->symbol->ask, m_submit->pendingPrice, info.tickSize,
                            info.priceScale, info.limitLevel, kind);
}

void QuickTranscationPopup::updateSLTPPrices()
{
    const auto unit = m_viewModel->unitModel();
    if (!unit || !unit->info || !unit->symbol)
        return;
    m_submit->stopLoss = m_isSLOn ? defaultStop(CommonSLTPType::sl) : std::nullopt;
    m_submit->takeProfit = m_isTPOn ? defaultStop(CommonSLTPType::tp) : std::nullopt;
}

void QuickTranscationPopup::updateMargin()
{
    const auto unit = m_viewModel->unitModel();
    if (unit && unit->info && unit->symbol) {
        const auto &info = *unit->info;
        const bool isBuy = m_submit->type.isBuy();
        m_margin =
            calculateMargin(isBuy ? unit->symbol->ask : unit->symbol->bid,
                            m_submit->lots.value_or(QStringLiteral("0.01")), info.contractSize, info.initialMarginRate,
                            info.leverage, isBuy ? info.marginAskExchangeRate : info.marginBidExchangeRate, info.type);
        const AccountManager *accounts = AccountManager::shared();
        m_freeMargin =
            accounts && accounts->capitalModel() ? accounts->capitalModel()->freeMargin : QStringLiteral("0");
    }
    m_totalL->setText(localized(QStringLiteral("Deal_Margin")) + QStringLiteral(": ") + prefixedAmount(m_margin));
    m_freeMarginL->setText(localized(QStringLiteral("Capital_FreeMargin")) + QStringLiteral(": ") +
                           prefixedAmount(m_freeMargin));
}

void QuickTranscationPopup::updateActionView()
{
    const auto unit = m_viewModel->unitModel();
    paintActionButton(!unit || !unit->symbol || unit->symbol->tradeOpen);
}

void QuickTranscationPopup::sideChanged(bool isBuy)
{
    setSide(isBuy);
    updateSLTPPrices();
    updateMargin();
    updateRows();
    updateHeader();
    updateActionView();
}

void QuickTranscationPopup::switchChanged(bool stopLoss, bool on)
{
    (stopLoss ? m_isSLOn : m_isTPOn) = on;
    // Only the switched side takes its default; a value the user set on the other side stays.
    (stopLoss ? m_submit->stopLoss : m_submit->takeProfit) =
        on ? defaultStop(stopLoss ? CommonSLTPType::sl : CommonSLTPType::tp) : std::nullopt;
    QuickTranscationSLTPSwitchCell *cell = stopLoss ? m_stopLossCell : m_takeProfitCell;
    cell->setOn(on);
    fitRows();
    const auto unit = m_viewModel->unitModel();
    if (unit) {
        // The switched row shows its fresh default; the other keeps what the user typed.
        if (const auto inputs = orderStopInputs(*unit, *m_submit, cell->sltpType()))
            cell->configure(*inputs, false);
    }
}

void QuickTranscationPopup::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    OrderSheet::didReceiveLatestQuotation(model);
    if (model.s == m_symbolCode)
        updateRows(true);
}

void QuickTranscationPopup::didReceiveLatestRate(const LatestRateModel &model)
{
    auto unit = m_viewModel->unitModel();
    // A rate belongs to the symbol's profit currency.
    if (!unit || !unit->info || unit->info->profitCurrency.isEmpty() || model.c != unit->info->profitCurrency)
        return;
    unit->info->profitAskExchangeRate = model.a;
    unit->info->profitBidExchangeRate = model.b;
    m_viewModel->setUnitModel(unit);
    updateRows(true);
}

void QuickTranscationPopup::refuse(OrderVerdict verdict)
{
    QWidget *row = nullptr;
    switch (verdict) {
    case OrderVerdict::invalidLots:
        row = m_lotsRow;
        break;
    case OrderVerdict::invalidTakeProfit:
        row = m_takeProfitCell;
        break;
    case OrderVerdict::invalidStopLoss:
        row = m_stopLossCell;
        break;
    case OrderVerdict::invalidPendingPrice:
        row = m_pendingRow;
        break;
    default:
        break;
    }
    if (row)
        shake(row, 5);
    // In the middle of the sheet, where the user looks.
    Toast::show(localized(orderVerdictTextKey(verdict)), this, 2000, Toast::Position::center);
}

void QuickTranscationPopup::submit()
{
    const auto unit = m_viewModel->unitModel();
    if (!unit || !unit->info || !unit->symbol)
        return;
    m_submit->price = submitPrice(m_submit->type, unit->symbol->ask, unit->symbol->bid);
    OrderEntryCheck check;
    check.tradeOpen = unit->symbol->tradeOpen;
    check.priceStale = m_socket && m_socket->isStale(m_symbolCode);
    check.volumeSize = unit->info->volumeSize;
    check.takeProfitOn = m_isTPOn;
    check.stopLossOn = m_isSLOn;
    check.takeProfitAcceptable = m_isTPOn && m_takeProfitCell->amountView()->value();
    check.stopLossAcceptable = m_isSLOn && m_stopLossCell->amountView()->value();
    check.pendingAcceptable = m_pendingView->value();
    const OrderVerdict verdict = validateOrder(*m_submit, check);
    if (verdict == OrderVerdict::marketClosed) {
        // Nothing is checked or sent: the sheet closes and the notice says when the market opens.
        closeThen([next = unit->info->nextOpenTime] {
            if (marketClosedHandler())
                marketClosedHandler()(next);
        });
        return;
    }
    if (verdict != OrderVerdict::accepted) {
        refuse(verdict);
        return;
    }
    const auto user = UserSession::shared().user();
    const bool autoFollow = user && user->autoFollowFlag;
    // The order leaves once the sheet has gone, exactly once.
    closeThen([order = *m_submit, margin = m_margin, autoFollow] {
        if (AccountManager *accounts = AccountManager::shared())
            accounts->submitOrder(order, margin, autoFollow, std::nullopt, nullptr, {});
    });
}
