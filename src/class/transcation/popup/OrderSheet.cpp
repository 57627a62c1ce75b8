/*
 * Holds one order under preparation and redraws the sheet whenever the quote, the rate, the lots,
 * a stop or the side moves. Two objects carry the state: m_submit is the order, and the view
 * model's unit holds the symbol's terms and prices. Quotes and rates are written into the unit
 * first, then the rows, header and button are redrawn from it. A subclass builds its widgets with
 * the make functions, calls startLoading() and draws in detailLoaded(). makeRowsView() must come
 * before makeOrderRows(), and makeActionBar() before anything that paints the button or the margin
 * lines.
 */
#include "OrderSheet.h"

#include "QuickTranscationLotsCell.h"
#include "QuickTranscationPopupTableHeader.h"
#include "QuickTranscationSLTPSwitchCell.h"
#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/LabelFit.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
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
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The cash lines end at least this far before the submit button.
constexpr int kLabelsToButton = 10;

// One handler shared by every sheet, built on first use, so it can be installed at any point of
// start-up.
std::function<void(double)> &marketClosedHandler()
{
    static std::function<void(double)> handler;
    return handler;
}

} // namespace

void OrderSheet::setMarketClosedHandler(std::function<void(double)> handler)
{
    marketClosedHandler() = std::move(handler);
}

// The callback captures only the time, not the sheet, because it belongs to the closing and must
// not lean on the sheet's members. With no handler installed the sheet just closes.
void OrderSheet::closeForClosedMarket(double nextOpenTime)
{
    closeThen([nextOpenTime] {
        if (marketClosedHandler())
            marketClosedHandler()(nextOpenTime);
    });
}

// Only wires the callbacks. The request waits for startLoading(), so that a subclass can finish
// its own construction before detailLoaded(), pure virtual here, is called.
OrderSheet::OrderSheet(const QString &symbolCode, CommonTranscationType type, QuotationSocket *socket)
    : TradeSheet(kHeight)
    , m_symbolCode(symbolCode)
    , m_submit(std::make_shared<TranscationSubmitModel>())
    , m_socket(socket)
{
    m_submit->type = type;
    m_submit->symbolCode = symbolCode;
    m_viewModel = new QuotationDetailViewModel(this);
    m_viewModel->symbolCode = symbolCode;
    // The load may end after the sheet is gone; the guarded pointer is then null and the result is
    // dropped.
    QPointer<OrderSheet> self(this);
    m_viewModel->block = [self] {
        if (self)
            self->detailLoaded();
    };
    // The sheet is covered while the symbol loads; a failed load leaves it bare, to be closed.
    m_viewModel->pageState = [this](QuotationDetailViewModel::PageState state) {
        if (state == QuotationDetailViewModel::PageState::loading)
            showPageLoad(this, PageLoadConfig::loading(), Palette::background());
        else
            hidePageLoad(this);
    };
}

void OrderSheet::startLoading()
{
    // Without a socket the sheet keeps the prices that came with the terms, and pricesStale()
    // stays false.
    if (m_socket)
        m_quotes = m_socket->addListener(this, m_symbolCode);
    m_viewModel->requestData();
}

QuickTranscationPopupTableHeader *OrderSheet::makeHeader(std::function<void(bool)> sideChanged)
{
    m_header = new QuickTranscationPopupTableHeader(m_submit->type, this);
    m_header->sideChangedBlock = std::move(sideChanged);
    m_header->marketBlock = [this] {
        // The function and the code are copied into the callback, since it runs once the sheet has
        // closed and must not read members.
        closeThen([open = openSymbolDetail, code = m_symbolCode] {
            if (open)
                open(code);
        });
    };
    return m_header;
}

bool OrderSheet::pricesStale() const
{
    return m_socket && m_socket->isStale(m_symbolCode);
}

void OrderSheet::quotationStaleChanged(const QString &symbolCode, bool)
{
    // An empty code stands for every symbol. Before makeActionBar() has run there is no button to
    // repaint, so the change is skipped; later paints ask pricesStale() themselves.
    if ((!symbolCode.isEmpty() && symbolCode != m_symbolCode) || !m_actionB)
        return;
    updateHeader();
    updateActionView();
}

void OrderSheet::paintActionButton(bool marketOpen)
{
    const auto unit = m_viewModel->unitModel();
    const bool isBuy = m_submit->type.isBuy();
    // Stale grey takes the place of the side's colour, and the disabled colour of a closed market
    // takes the place of both.
    const QColor side = pricesStale() ? Palette::staleText() : isBuy ? Palette::increase() : Palette::decrease();
    m_actionB->setBackgroundColor(marketOpen ? side : Palette::disabledTheme());
    QString title = localized(isBuy ? QStringLiteral("Deal_Buy") : QStringLiteral("Deal_Sell"));
    // Until the terms have loaded the title is the bare word; afterwards it carries the ask for a
    // buy or the bid for a sell.
    if (unit && unit->symbol)
        title += u' ' + (isBuy ? unit->symbol->ask : unit->symbol->bid);
    m_actionB->setTitle(title);
}

void OrderSheet::setSide(bool isBuy)
{
    // A pending sell becomes a pending buy and stays pending; any other kind becomes a plain
    // market buy or sell. The stop levels in the order are not touched here, so levels chosen for
    // the old side remain until updateSLTPPrices() runs.
    m_submit->type = m_submit->type.kind == CommonTranscationType::Kind::pending
                         ? CommonTranscationType::pending(isBuy)
                         : (isBuy ? CommonTranscationType::buy() : CommonTranscationType::sell());
}

QLayout *OrderSheet::makeActionBar(std::function<void()> submit)
{
    m_totalL = makeLabel(QString(), Fonts::system(12), Palette::text(), this);
    m_totalL->setObjectName(QStringLiteral("orderTotal"));
    m_freeMarginL = makeLabel(QString(), Fonts::din(12), Palette::subText(), this);
    m_freeMarginL->setWordWrap(false);
    // The button keeps its place at the right edge; the two lines get the room left of it.
    m_totalL->setWordWrap(false);
    // An ignored size hint keeps a long amount from widening its label and pushing the button out
    // of place.
    for (QLabel *label : {m_totalL, m_freeMarginL})
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_actionB = themeButton(
        QString(), Fonts::system(16, QFont::DemiBold), Palette::increase(), Palette::disabledTheme(),
        [submit](KitButton *) { submit(); }, 20, this);
    m_actionB->setObjectName(QStringLiteral("orderSubmit"));
    // 220 wide on screens of 375 and up, narrower in proportion below: at 320 it is 220 x 320 /
    // 375, cut to 187.
    m_actionB->setFixedSize(int(220 * std::min(1.0, KitScreen::width() / 375)), 40);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(15, 18, 15, 20);
    auto *labels = new QVBoxLayout;
    labels->addWidget(m_totalL);
    labels->addWidget(m_freeMarginL);
    bar->setSpacing(kLabelsToButton);
    bar->addLayout(labels, 1);
    bar->addWidget(m_actionB);
    return bar;
}

void OrderSheet::updateMarginLines()
{
    const auto unit = m_viewModel->unitModel();
    // While the terms are missing, the last figures are drawn again, "0" at the start.
    if (unit && unit->info && unit->symbol) {
        const auto &info = *unit->info;
        const bool isBuy = m_submit->type.isBuy();
        // A buy pairs the ask with the ask rate and a sell the bid with the bid rate. An order
        // without lots is reckoned at 0.01, the same fallback the lots row uses.
        m_margin =
            calculateMargin(isBuy ? unit->symbol->ask : unit->symbol->bid,
                            m_submit->lots.value_or(QStringLiteral("0.01")), info.contractSize, info.initialMarginRate,
                            info.leverage, isBuy ? info.marginAskExchangeRate : info.marginBidExchangeRate, info.type);
        const AccountManager *accounts = AccountManager::shared();
        m_freeMargin =
            accounts && accounts->capitalModel() ? accounts->capitalModel()->freeMargin : QStringLiteral("0");
    }
    // A long caption or amount draws smaller rather than running under the button.
    const double room = barLabelsWidth();
    captionedAmount(localized(QStringLiteral("Deal_Margin")) + QStringLiteral(": "), prefixedAmount(m_margin), 12, 18,
                    room)
        .applyTo(m_totalL);
    m_freeMarginL->setText(localized(QStringLiteral("Capital_FreeMargin")) + QStringLiteral(": ") +
                           prefixedAmount(m_freeMargin));
    LabelFit::shrinkToFit(m_freeMarginL, room, 12, 9);
}

double OrderSheet::barLabelsWidth() const
{
    // Mirrors the margins, spacing and button width set in makeActionBar(), so a change there must
    // be made here too. On a 375 wide screen this gives 375 - 15 - 220 - 15 - 10 = 115.
    return KitScreen::width() - 15 - m_actionB->width() - 15 - kLabelsToButton;
}

AttributedString OrderSheet::captionedAmount(const QString &caption, const QString &amount, double captionSize,
                                             double amountSize, double width)
{
    TextAttributes captionLook;
    captionLook.font = Fonts::system(captionSize);
    AttributedString text(caption + amount, captionLook);
    // On one line the amount takes the width the caption leaves; after a line break, the whole width.
    const QString lastCaptionLine = caption.section(u'\n', -1);
    const double room = width - QFontMetricsF(*captionLook.font).horizontalAdvance(lastCaptionLine);
    TextAttributes amountLook;
    // The smallest size is 12, or the amount's own size when that is already less, so the lower
    // limit never exceeds the upper one.
    amountLook.font = Fonts::fittedDin(amount, room, amountSize, std::min(amountSize, 12.0));
    // The amount's look is laid over the caption's from the first character after the caption,
    // leaving the caption's font as it is.
    text.addAttributes(amountLook, int(caption.size()), int(amount.size()));
    return text;
}

void OrderSheet::didReceiveLatestQuotation(const LatestQuotationModel &model)
{
    if (model.s != m_symbolCode)
        return;
    auto unit = m_viewModel->unitModel();
    // A quote that comes before the terms has nowhere to go and is dropped.
    if (!unit || !unit->symbol)
        return;
    unit->symbol->updateQuote(model.a, model.b);
    // The unit goes back before the redraws, because updateRows() and paintActionButton() fetch it
    // from the view model again.
    m_viewModel->setUnitModel(unit);
    updateHeader();
    updateActionView();
    // Typed text is kept, or each tick would overwrite a level the user is still entering.
    updateRows(true);
}

QVBoxLayout *OrderSheet::makeRowsView(QVBoxLayout *column)
{
    m_rowsView = new ScrollView(this);
    m_rowsView->setShowsVerticalScrollIndicator(false);
    // The rows' widget has no layout around it in the scroll view; fitRows() gives it its size.
    m_rows = new QWidget(m_rowsView->contentView());
    auto *rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    column->addWidget(m_rowsView, 1);
    return rows;
}

void OrderSheet::makeOrderRows(QVBoxLayout *rows)
{
    m_lotsRow = new QuickTranscationLotsCell(m_rows);
    m_lotsRow->lotsChanged = [this](const QString &text) {
        // The lots are stored first, since both the expected results and the margin are worked out
        // from the order.
        m_submit->lots = text;
        updateRows(true);
        updateMarginLines();
    };
    m_lotsView = m_lotsRow->amountView();
    m_lotsView->setObjectName(QStringLiteral("orderLots"));
    m_lotsView->field()->setText(m_submit->lots.value_or(QString()));
    rows->addWidget(m_lotsRow);

    m_stopLossCell = new QuickTranscationSLTPSwitchCell(CommonSLTPType::sl, m_rows);
    m_takeProfitCell = new QuickTranscationSLTPSwitchCell(CommonSLTPType::tp, m_rows);
    for (QuickTranscationSLTPSwitchCell *cell : {m_stopLossCell, m_takeProfitCell}) {
        // The kind is captured by value, as the loop's cell variable is gone when the callbacks
        // run.
        const CommonSLTPType kind = cell->sltpType();
        cell->switchChangedBlock = [this, kind](bool on) { switchChanged(kind == CommonSLTPType::sl, on); };
        // The text is stored even when it is not acceptable; entryCheck() later asks the row's
        // field whether it holds a valid value.
        cell->amountChangedBlock = [this, kind](const QString &text) {
            (kind == CommonSLTPType::sl ? m_submit->stopLoss : m_submit->takeProfit) = text;
            updateRows(true);
        };
        cell->setOn(kind == CommonSLTPType::sl ? m_isSLOn : m_isTPOn);
        rows->addWidget(cell);
    }
    m_stopLossCell->switchView()->button()->setObjectName(QStringLiteral("orderStopLossSwitch"));
    m_takeProfitCell->switchView()->button()->setObjectName(QStringLiteral("orderTakeProfitSwitch"));
    m_stopLossCell->amountView()->setObjectName(QStringLiteral("orderStopLoss"));
    m_takeProfitCell->amountView()->setObjectName(QStringLiteral("orderTakeProfit"));
}

void OrderSheet::fitRows()
{
    // Resize events can arrive before makeRowsView() has built the rows.
    if (!m_rows)
        return;
    // The rows take the view's width and the height their layout asks for. The content size is
    // read from them, so it has to be set second.
    m_rows->setFixedSize(m_rowsView->width(), m_rows->layout()->sizeHint().height());
    m_rowsView->setContentSize(m_rows->size());
}

void OrderSheet::resizeEvent(QResizeEvent *event)
{
    TradeSheet::resizeEvent(event);
    fitRows();
}

void OrderSheet::updateRows(bool keepTypedText)
{
    const auto unit = m_viewModel->unitModel();
    // A sheet that has not built the stop rows has nothing to set up here.
    if (!unit || !unit->info || !unit->symbol || !m_stopLossCell)
        return;
    for (QuickTranscationSLTPSwitchCell *cell : {m_stopLossCell, m_takeProfitCell}) {
        // When no inputs can be made from the order, the row keeps what it shows.
        if (const auto inputs = orderStopInputs(*unit, *m_submit, cell->sltpType()))
            cell->configure(*inputs, keepTypedText);
    }
}

std::optional<QString> OrderSheet::defaultStop(CommonSLTPType kind) const
{
    const auto unit = m_viewModel->unitModel();
    if (!unit || !unit->info || !unit->symbol)
        return std::nullopt;
    const auto &info = *unit->info;
    return orderDefaultStop(m_submit->type, unit->symbol->bid, unit->symbol->ask, m_submit->pendingPrice, info.tickSize,
                            info.priceScale, info.limitLevel, kind);
}

void OrderSheet::updateSLTPPrices()
{
    const auto unit = m_viewModel->unitModel();
    // Without terms no default can be worked out, so the order's levels stay as they were.
    if (!unit || !unit->info || !unit->symbol)
        return;
    m_submit->stopLoss = m_isSLOn ? defaultStop(CommonSLTPType::sl) : std::nullopt;
    m_submit->takeProfit = m_isTPOn ? defaultStop(CommonSLTPType::tp) : std::nullopt;
}

void OrderSheet::switchChanged(bool stopLoss, bool on)
{
    (stopLoss ? m_isSLOn : m_isTPOn) = on;
    // Reads the switch flags, so the flag above has to be set first.
    updateSLTPPrices();
    (stopLoss ? m_stopLossCell : m_takeProfitCell)->setOn(on);
    fitRows();
    // Both rows show the fresh defaults, including a level the user had typed on the other side.
    updateRows(false);
}

OrderEntryCheck OrderSheet::entryCheck(const QuotationSymbolDetailUnitModel &unit) const
{
    OrderEntryCheck check;
    // Missing terms count as an open market, with an empty volume step.
    check.tradeOpen = !unit.info || unit.info->tradeOpen;
    check.priceStale = pricesStale();
    check.volumeSize = unit.info ? unit.info->volumeSize : QString();
    check.takeProfitOn = m_isTPOn;
    check.stopLossOn = m_isSLOn;
    // False as well when the side is switched off, so it means something only together with the
    // matching "on" flag.
    check.takeProfitAcceptable = m_isTPOn && m_takeProfitCell->amountView()->value();
    check.stopLossAcceptable = m_isSLOn && m_stopLossCell->amountView()->value();
    return check;
}

QWidget *OrderSheet::rowOf(OrderVerdict verdict) const
{
    switch (verdict) {
    case OrderVerdict::invalidLots:
        return m_lotsRow;
    case OrderVerdict::invalidTakeProfit:
        return m_takeProfitCell;
    case OrderVerdict::invalidStopLoss:
        return m_stopLossCell;
    // The other verdicts belong to no row built here; a subclass with more rows can override this.
    default:
        return nullptr;
    }
}

void OrderSheet::didReceiveLatestRate(const LatestRateModel &model)
{
    auto unit = m_viewModel->unitModel();
    // A rate belongs to the symbol's profit currency.
    if (!unit || !unit->info || unit->info->profitCurrency.isEmpty() || model.c != unit->info->profitCurrency)
        return;
    // These rates feed the stop rows' expected results. The margin uses rates of its own, so its
    // lines are not redrawn.
    unit->info->profitAskExchangeRate = model.a;
    unit->info->profitBidExchangeRate = model.b;
    m_viewModel->setUnitModel(unit);
    updateRows(true);
}
