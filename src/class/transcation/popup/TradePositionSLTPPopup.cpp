/*
 * Builds the two sheets that edit the stops of an open position and the price and stops of a
 * pending order. Each works on its own copy of the trade: the stop rows write typed levels into
 * that copy, price and rate ticks refresh it, and Confirm sends what it holds. The shared base
 * lays out header, rows and button and reaches the copy through virtual functions the two sheets
 * supply. Their constructors add the header first, then the rows, then Confirm, because all of
 * them go into one column.
 */
#include "TradePositionSLTPPopup.h"

#include "QuickTranscationPendingCell.h"
#include "QuickTranscationSLTPSwitchCell.h"
#include "TranscationOperations.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "class/trade/model/LiveTrade.h"
#include "class/transcation/model/OrderValidation.h"
#include "extension/Decimal.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Hands the value label back through valueLabel, which must not be null, so that the caller can
// change the text later.
QWidget *priceView(const QString &value, const QString &caption, QLabel **valueLabel, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    *valueLabel = makeLabel(value, Fonts::din(16), Palette::text(), box);
    column->addWidget(*valueLabel);
    column->addWidget(makeLabel(caption, Fonts::system(12), Palette::subText(), box));
    return box;
}

// The header shows a pending order as a position at its pending price.
PositionModel positionOf(const PendingModel &pending)
{
    // Only the three fields the header reads are filled. The rest keep their defaults, so this
    // position is fit for display and not for computing stops.
    PositionModel p;
    p.symbol = pending.symbol;
    p.currentPrice = pending.currentPrice;
    p.openPrice = pending.pendingPrice;
    return p;
}

} // namespace

TradePositionSLTPPopupHeader::TradePositionSLTPPopupHeader(const PositionModel &position,
                                                           const QString &openPriceCaption,
                                                           std::function<void()> closeAction, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(150);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(15, 20, 15, 0);
    column->setSpacing(0);
    auto *top = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(6);
    titles->addWidget(makeLabel(position.symbol, Fonts::system(18, QFont::Medium), Palette::text(), this));
    titles->addWidget(
        makeLabel(localized(QStringLiteral("Position_SLTP_See_Only")), Fonts::system(14), Palette::text(), this));
    top->addLayout(titles);
    top->addStretch();
    auto *close = new KitButton(this);
    close->setObjectName(QStringLiteral("sheetClose"));
    close->setImage(KitImage::named(QStringLiteral("icon_close_lightgray")));
    close->setFixedSize(15, 15);
    close->addTapAction([closeAction](KitButton *) {
        if (closeAction)
            closeAction();
    });
    top->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(top);
    column->addSpacing(24);
    auto *prices = new QHBoxLayout;
    QLabel *open = nullptr;
    prices->addWidget(priceView(position.openPrice, openPriceCaption, &open, this), 1);
    // priceView sets m_currentPrice here, so the line naming the label has to come after it.
    prices->addWidget(
        priceView(position.currentPrice, localized(QStringLiteral("Position_CurrentPrice")), &m_currentPrice, this), 1);
    m_currentPrice->setObjectName(QStringLiteral("headerCurrentPrice"));
    column->addLayout(prices);
    column->addStretch();
}

void TradePositionSLTPPopupHeader::updateCurrentPrice(const QString &currentPrice)
{
    m_currentPrice->setText(currentPrice);
}

// ---- the stop rows ----

TradeStopsSheet::TradeStopsSheet(double height, const QString &symbol, QuotationSocket *socket)
    : TradeSheet(height)
{
    if (socket)
        m_quotes = socket->addListener(this, symbol);
}

QVBoxLayout *TradeStopsSheet::addColumnWithHeader(const PositionModel &trade, const QString &priceCaption)
{
    // The layout is installed on the sheet itself, and a widget takes only one, so this runs once
    // and the other add functions receive the returned column. It also sets m_header, which the
    // quotation handlers rely on.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new TradePositionSLTPPopupHeader(
        trade, priceCaption, [this] { closeTapped(); }, this);
    column->addWidget(m_header);
    return column;
}

std::function<void(bool)> TradeStopsSheet::closeWhenDone()
{
    // The answer may come after the sheet has been closed and deleted; the QPointer is null then
    // and nothing is touched. On a failure the sheet stays open with the levels as entered.
    QPointer<TradeStopsSheet> self(this);
    return [self](bool ok) {
        if (ok && self)
            self->closeTapped();
    };
}

// Called from the subclass constructors and not from the base one, because it uses inputs() and
// level(), which are pure virtual here and need the subclass's model to exist already.
void TradeStopsSheet::addStopRows(QVBoxLayout *column)
{
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the stop loss and index 1 the take profit; stopLossCell() and
        // takeProfitCell() depend on this order.
        const CommonSLTPType kind = i == 0 ? CommonSLTPType::sl : CommonSLTPType::tp;
        auto *cell = new QuickTranscationSLTPSwitchCell(kind, this);
        m_cells[i] = cell;
        cell->switchChangedBlock = [this](bool) { fillDefaultSLTP(); };
        cell->amountChangedBlock = [this, kind, cell](const QString &text) {
            // The model takes the text first, so that inputs() works from the new level; passing
            // true then keeps the text the user is typing.
            level(kind) = text;
            cell->configure(inputs(kind), true);
        };
        // A side that has a level opens switched on: with a stop loss of 1.0950 and an empty take
        // profit, only the stop loss row is on.
        cell->setOn(!level(kind).isEmpty());
        cell->configure(inputs(kind), false);
        column->addWidget(makeHairline());
        column->addWidget(cell);
    }
}

void TradeStopsSheet::fillDefaultSLTP()
{
    // Both sides start again from their defaults, whichever switch moved.
    for (QuickTranscationSLTPSwitchCell *cell : m_cells) {
        const CommonSLTPType kind = cell->sltpType();
        // Example: the stop loss was typed as 1.0950 and the user now switches the take profit on.
        // The stop loss row is still on, so its 1.0950 gives way to the default as well. A side
        // that is off gets an empty string, which goes out as no stop.
        level(kind) = cell->isOn() ? defaultLevel(kind) : QString();
        cell->configure(inputs(kind), false);
    }
}

void TradeStopsSheet::addConfirm(QVBoxLayout *column)
{
    column->addStretch();
    m_confirmB = makeConfirmButton([this] {
        if (!refuseUnusableStops())
            confirmTapped();
    });
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(15, 0, 15, 22);
    bottom->addWidget(m_confirmB);
    column->addLayout(bottom);
}

bool TradeStopsSheet::refuseUnusableStops()
{
    // Judges the text in the field rather than level(), so the verdict is about what the user
    // sees.
    const auto usable = [](QuickTranscationSLTPSwitchCell *cell) {
        return isUsableLevelText(cell->amountView()->field()->text());
    };
    const OrderVerdict verdict = validateStops(takeProfitCell()->isOn(), usable(takeProfitCell()),
                                               stopLossCell()->isOn(), usable(stopLossCell()));
    if (verdict == OrderVerdict::accepted)
        return false;
    // Any refusal other than invalidTakeProfit shakes the stop loss row, so a further verdict from
    // validateStops would need its own case here.
    refuseAt(verdict, verdict == OrderVerdict::invalidTakeProfit ? takeProfitCell() : stopLossCell());
    return true;
}

void TradeStopsSheet::updateCells(bool keepTypedText)
{
    for (QuickTranscationSLTPSwitchCell *cell : m_cells) {
        if (cell && cell->isOn())
            cell->configure(inputs(cell->sltpType()), keepTypedText);
    }
}

// ---- position ----

TradePositionSLTPPopup::TradePositionSLTPPopup(const PositionModel &position, QuotationSocket *socket)
    : TradeStopsSheet(450, position.symbol, socket)
    , m_position(position)
{
    QVBoxLayout *column = addColumnWithHeader(m_position, localized(QStringLiteral("Deal_Success_OpenPrice")));
    addStopRows(column);
    addConfirm(column);
}

StopRowInputs TradePositionSLTPPopup::inputs(CommonSLTPType kind) const
{
    return positionStopInputs(m_position, kind);
}

QString &TradePositionSLTPPopup::level(CommonSLTPType kind)
{
    return kind == CommonSLTPType::sl ? m_position.sl : m_position.tp;
}

QString TradePositionSLTPPopup::defaultLevel(CommonSLTPType kind) const
{
    // The base is the live price at the moment of the switch, so the same switch moved later can
    // give another level.
    return editDefaultStop(m_position.isBuy(), m_position.currentPrice, m_position.tickSize, m_position.priceScale,
                           m_position.limitLevel, kind);
}

void TradePositionSLTPPopup::confirmTapped()
{
    TranscationOperations::updatePositionStops(m_position, closeWhenDone());
}

void TradePositionSLTPPopup::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    if (model.s != m_position.symbol)
        return;
    // Only the model and the header change here. The stop rows get the new price when they are
    // next configured, by typing, a switch or a rate tick.
    m_position.updatePrice(model.a, model.b);
    m_header->updateCurrentPrice(m_position.currentPrice);
}

void TradePositionSLTPPopup::didReceiveLatestRate(const LatestRateModel &model)
{
    // A rate belongs to the position's profit currency.
    if (m_position.profitCurrency.isEmpty() || model.c != m_position.profitCurrency)
        return;
    // Both rates have to be in place before updatePriceChange() runs, and the rows come last so
    // that they read the result. A position whose profitCurrency is JPY ignores a tick for USD.
    m_position.profitAskExchangeRate = model.a;
    m_position.profitBidExchangeRate = model.b;
    m_position.updatePriceChange();
    updateCells(true);
}

// ---- pending order ----

TradePendingSLTPPopup::TradePendingSLTPPopup(const PendingModel &pending, QuotationSocket *socket)
    : TradeStopsSheet(564, pending.symbol, socket)
    , m_pending(pending)
{
    QVBoxLayout *column = addColumnWithHeader(positionOf(m_pending), localized(QStringLiteral("Pending_PendingPrice")));

    auto *pendingRow = new QuickTranscationPendingCell(this);
    // An accepted price goes straight into the order copy, and the stop rows are worked out again
    // with their typed text kept. A price the row refuses does not get into the order, which
    // confirmTapped() has to allow for.
    pendingRow->pendingPriceChanged = [this](const QString &text) {
        m_pending.pendingPrice = text;
        updateCells(true);
    };
    m_pendingRow = pendingRow;
    m_pendingView = pendingRow->amountView();
    m_pendingView->setObjectName(QStringLiteral("pendingEditPrice"));
    // The band surrounds the price the order has now: a new price lies at least the stop distance from it.
    pendingRow->configure(m_pending.pendingPrice, m_pending.u_limitLevelPrice, m_pending.tickSize, m_pending.priceScale,
                          m_pending.pendingPrice);
    column->addWidget(makeHairline());
    column->addWidget(pendingRow);
    addStopRows(column);
    addConfirm(column);
    loadProfitCurrency();
}

void TradePendingSLTPPopup::loadProfitCurrency()
{
    if (!m_pending.u_profitCurrency.isEmpty())
        return;
    QPointer<TradePendingSLTPPopup> self(this);
    QuotationDetailViewModel::Api::network().detail(
        m_pending.symbol, [self](std::optional<QuotationSymbolDetailUnitModel> unit) {
            // The reply may find the sheet gone or bring no currency; nothing is stored then and
            // the rows stay as they are.
            if (!self || !unit || !unit->info || unit->info->profitCurrency.isEmpty())
                return;
            // The terms' rates are those of the currency the rate ticks will name from now on.
            self->m_pending.u_profitCurrency = unit->info->profitCurrency;
            self->m_pending.profitAskExchangeRate = unit->info->profitAskExchangeRate;
            self->m_pending.profitBidExchangeRate = unit->info->profitBidExchangeRate;
            self->updateCells(true);
        });
}

StopRowInputs TradePendingSLTPPopup::inputs(CommonSLTPType kind) const
{
    return pendingStopInputs(m_pending, kind);
}

QString &TradePendingSLTPPopup::level(CommonSLTPType kind)
{
    return kind == CommonSLTPType::sl ? m_pending.sl : m_pending.tp;
}

QString TradePendingSLTPPopup::defaultLevel(CommonSLTPType kind) const
{
    // From the live market price, not the pending price.
    return editDefaultStop(m_pending.direction == QLatin1String("BUY"), m_pending.currentPrice, m_pending.tickSize,
                           m_pending.priceScale, m_pending.limitLevel, kind);
}

void TradePendingSLTPPopup::confirmTapped()
{
    // A typed price the row refused is not in the order: sending would change the order to its old price while the
    // sheet shows another. The price shown is the one the order has (as opened, or as last accepted) or nothing goes.
    const auto shown = Decimal::parse(m_pendingView->field()->text());
    // The price as opened lies in the middle of its own band and may give no value(), yet the user
    // may want to change just the stops; the comparison lets that through. It is made on parsed
    // decimals, not on text. Testing shown first keeps two unreadable texts from counting as
    // equal.
    if (!m_pendingView->value() && !(shown && shown == Decimal::parse(m_pending.pendingPrice))) {
        refuseAt(OrderVerdict::invalidPendingPrice, m_pendingRow);
        return;
    }
    TranscationOperations::updatePending(m_pending, closeWhenDone());
}

void TradePendingSLTPPopup::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    if (model.s != m_pending.symbol)
        return;
    m_pending.updatePrice(model.a, model.b);
    m_header->updateCurrentPrice(m_pending.currentPrice);
}

void TradePendingSLTPPopup::didReceiveLatestRate(const LatestRateModel &model)
{
    // The rows are refreshed only when apply() reports true for this tick.
    if (LiveTrade::apply(m_pending, model))
        updateCells(true);
}
