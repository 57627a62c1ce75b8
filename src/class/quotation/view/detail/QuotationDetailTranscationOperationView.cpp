/*
 * Runs the trade bar: prices on the buttons, the voucher layout, the stale state and the tap that
 * opens an order. The host enters through configure, which stores the bundle and then the
 * vouchers; ticks update the stored bundle and redraw the prices, and stale notices go to
 * applyStale. The three buttons share openTrade, which decides from the stored bundle, the stale
 * flag and the voucher list at the moment of the tap. Voucher mode has no flag of its own: it is
 * simply a voucher list that is not empty.
 */
#include "QuotationDetailTranscationOperationView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/LabelFit.h"
#include "base/view/ViewExtensions.h"
#include "class/quotation/model/detail/QuotationDetailRules.h"
#include "class/quotation/view/detail/QuotationDetailColors.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QLabel>

#include <QPainter>
#include <algorithm>

namespace {
// Room for the 55 high buttons with 12.5 above and below.
constexpr int kBarHeight = 80;
// The room of the line that says why trading waits.
constexpr int kWaitingHeight = 28;
} // namespace

QuotationDetailTranscationOperationView::QuotationDetailTranscationOperationView(Actions actions, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
{
    // The width must be set before setupUI, since layoutSell divides it between the buttons.
    resize(int(Metrics::kScreenWidth()), kBarHeight);
    setupUI();
    m_listener = QuotationSocket::shared().addListener(this);
}

void QuotationDetailTranscationOperationView::setupUI()
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Palette::background());
    setPalette(palette);

    m_pendingB = themeButton(
        localized(QStringLiteral("Deal_Price_Pending")), Fonts::system(16, QFont::Medium), Palette::theme(),
        Palette::disabledTheme(), [this](KitButton *) { openTrade(CommonTranscationType::pending(true)); }, 15, this);
    m_sellB = themeButton(
        localized(QStringLiteral("Deal_Sell")), Fonts::din(16), Palette::decrease(), Palette::disabledTheme(),
        [this](KitButton *) { openTrade(CommonTranscationType::sell()); }, 15, this);
    m_buyB = themeButton(
        localized(QStringLiteral("Deal_Buy")), Fonts::din(16), Palette::increase(), Palette::disabledTheme(),
        [this](KitButton *) { openTrade(CommonTranscationType::buy()); }, 15, this);
    m_spreadL = new QLabel(this);
    m_spreadL->setFont(Fonts::din(12));
    m_spreadL->setAlignment(Qt::AlignCenter);
    QuotationDetailColors::setTextColor(m_spreadL, Palette::subText());
    m_waitingL = new QLabel(localized(QStringLiteral("Deal_Waiting_Price")), this);
    m_waitingL->setFont(Fonts::system(12));
    m_waitingL->setAlignment(Qt::AlignCenter);
    m_waitingL->setWordWrap(true);
    QuotationDetailColors::setTextColor(m_waitingL, Palette::subText());
    m_waitingL->hide();

    const double w = width();
    AnchorLayout::make(m_pendingB).left(leftOf(this), 15).top(topOf(this), 12.5).size(72, 55);
    // The buy button takes its top and width from the sell button, and the spread sits between the
    // two, so laying out the sell button is enough to move all three.
    layoutSell();
    AnchorLayout::make(m_buyB).right(rightOf(this), -15).top(topOf(m_sellB)).height(55).width(widthOf(m_sellB));
    AnchorLayout::make(m_spreadL)
        .left(rightOf(m_sellB), 5)
        .right(leftOf(m_buyB), -5)
        .height(16)
        .centerY(centerYOf(m_sellB));
    AnchorLayout::make(m_waitingL)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .top(bottomOf(m_sellB), 4)
        .height(kWaitingHeight - 8);
    Q_UNUSED(w);
}

// The 32 is the gap between sell and buy that holds the spread; 30 is the side margins, and 72 and
// 10 are the pending button and its gap. At a width of 375 each button is 115.5 wide in cash mode
// and 156.5 in voucher mode. Remake replaces the sell button's anchors, since its left edge hangs
// on a different view in each mode.
void QuotationDetailTranscationOperationView::layoutSell()
{
    const double w = width();
    if (isVoucherMode())
        AnchorLayout::remake(m_sellB).left(leftOf(this), 15).top(topOf(this), 12.5).height(55).width((w - 30 - 32) / 2);
    else
        AnchorLayout::remake(m_sellB)
            .left(rightOf(m_pendingB), 10)
            .top(topOf(this), 12.5)
            .height(55)
            .width((w - 30 - 72 - 10 - 32) / 2);
    AnchorLayout::of(this)->apply();
}

void QuotationDetailTranscationOperationView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The one-point line along the top edge.
    QPainter painter(this);
    painter.fillRect(QRectF(0, 0, width(), 1), Palette::grayGreen());
}

void QuotationDetailTranscationOperationView::configure(const std::optional<QuotationSymbolDetailUnitModel> &model,
                                                        const QList<VoucherSymbolModel> &voucherSymbols)
{
    setModel(model);
    // A list that does not hold the bundle's symbol is replaced by an empty one, which also takes
    // the bar out of voucher mode when the symbol changes.
    const bool holds = QuotationDetailRules::voucherListHolds(voucherSymbols, model ? model->symbol : std::nullopt);
    setVoucherSymbols(holds ? voucherSymbols : QList<VoucherSymbolModel>());
}

void QuotationDetailTranscationOperationView::setModel(const std::optional<QuotationSymbolDetailUnitModel> &model)
{
    m_model = model;
    refreshPrices();
    // A new symbol may differ in staleness from the last one, so it is checked at once instead of
    // at the next notice. With no bundle the bar counts as live and keeps its old prices, but
    // openTrade refuses the tap.
    applyStale();
}

QString QuotationDetailTranscationOperationView::waitingText() const
{
    return m_waitingL->isHidden() ? QString() : m_waitingL->text();
}

void QuotationDetailTranscationOperationView::quotationStaleChanged(const QString &, bool)
{
    applyStale();
}

void QuotationDetailTranscationOperationView::applyStale()
{
    const bool stale = m_model && QuotationDetailColors::isStale(m_model->symbol);
    // Notices arrive for other symbols too, and setModel calls this each time; only a real change
    // goes on to touch the buttons and the geometry.
    if (stale == m_stale)
        return;
    m_stale = stale;
    // No order on a price that may have moved: the buttons wait, and the bar says so under them.
    for (KitButton *b : {m_pendingB, m_sellB, m_buyB})
        b->setEnabled(!stale);
    QuotationDetailColors::setTextColor(m_spreadL, stale ? Palette::staleText() : Palette::subText());
    m_waitingL->setVisible(stale);
    // The line may wrap in a long language or a narrow window: the bar makes room for all of it.
    const int lines = std::max(kWaitingHeight - 8, m_waitingL->heightForWidth(width() - 30));
    AnchorLayout::remake(m_waitingL)
        .left(leftOf(this), 15)
        .right(rightOf(this), -15)
        .top(bottomOf(m_sellB), 4)
        .height(lines);
    // The height is worked out from the base of 80, not from the current height, so repeated
    // changes do not add up. A text needing 15 gets the minimum of 20: the bar becomes 108 high
    // and its y drops by 28. One needing 34 makes it 122.
    const int height = kBarHeight + (stale ? lines + 8 : 0);
    // The bar keeps its bottom edge on the page and grows upwards.
    setGeometry(x(), y() + this->height() - height, width(), height);
    AnchorLayout::of(this)->apply();
}

void QuotationDetailTranscationOperationView::setVoucherSymbols(const QList<VoucherSymbolModel> &list)
{
    const bool wasEmpty = m_voucherSymbols.isEmpty();
    m_voucherSymbols = list;
    // Only a switch between empty and not empty changes the layout; swapping one filled list for
    // another just stores it.
    if (wasEmpty == m_voucherSymbols.isEmpty())
        return;
    m_pendingB->setVisible(m_voucherSymbols.isEmpty());
    layoutSell();
}

void QuotationDetailTranscationOperationView::refreshPrices()
{
    if (!m_model || !m_model->symbol)
        return;
    const QuotationSymbolModel &symbol = *m_model->symbol;
    m_spreadL->setText(symbol.spread());
    // A long spread shrinks to fit its gap.
    m_spreadL->setFont(Fonts::din(12));
    // The font goes back to 12 before each fit; otherwise a short spread after a long one would
    // stay in the smaller size.
    LabelFit::shrinkToFit(m_spreadL, m_spreadL->width(), 12, 7);
    m_sellB->setTitle(symbol.bid + u'\n' + localized(QStringLiteral("Deal_Sell")));
    m_buyB->setTitle(symbol.ask + u'\n' + localized(QStringLiteral("Deal_Buy")));
}

QString QuotationDetailTranscationOperationView::spreadText() const
{
    return m_spreadL->text();
}

void QuotationDetailTranscationOperationView::didReceiveLatestQuotation(const LatestQuotationModel &quote)
{
    // The tick goes into the bar's own bundle, the one openTrade hands on, so the order opens with
    // the prices shown on the buttons.
    if (!m_model || !QuotationDetailRules::applyBarTick(*m_model, quote))
        return;
    refreshPrices();
}

void QuotationDetailTranscationOperationView::openTrade(CommonTranscationType type)
{
    // Symbol and info are both optional and both are needed below. The stale flag is checked here
    // as well as on the buttons, so no path through this method opens an order on a stale price.
    if (!m_model || !m_model->symbol || !m_model->info || m_stale)
        return;
    if (!m_model->info->tradeOpen) {
        // Either action may be unset, and calling an empty std::function throws. A closed market
        // ends here even when there is no alert to open.
        if (m_actions.marketClosed)
            m_actions.marketClosed(m_model->info->nextOpenTime);
        return;
    }
    if (m_actions.openOrder)
        m_actions.openOrder(*m_model->symbol, type, isVoucherMode());
}
