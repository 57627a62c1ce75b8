/*
 * Builds the bottom sheet that places an order paid with a voucher. The sheet opens with the
 * caller's quote, and its rows and maximum profit fill in once the loaded detail reaches
 * detailLoaded(). From then on the view model supplies the header and the voucher, while the stop
 * prices are worked out from the opening quote and the side held in m_submit. Changing the side
 * recomputes the header, the button and the rows. Submitting first closes the sheet and then hands
 * copies of the order data to the account manager.
 */
#include "VoucherTranscationPopup.h"

#include "QuickTranscationPopupTableHeader.h"
#include "base/KitScreen.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "class/account/manager/AccountManager.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "class/transcation/model/StopLevels.h"
#include "extension/DecimalText.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

VoucherTranscationPopup *VoucherTranscationPopup::show(const QuotationSymbolModel &symbol, CommonTranscationType type,
                                                       QuotationSocket *socket)
{
    // The labels must exist before loading starts, because detailLoaded() and the update methods
    // write straight into them.
    auto *popup = new VoucherTranscationPopup(symbol, type, socket);
    popup->setupUI();
    popup->startLoading();
    return popup;
}

VoucherTranscationPopup::VoucherTranscationPopup(const QuotationSymbolModel &symbol, CommonTranscationType type,
                                                 QuotationSocket *socket)
    : OrderSheet(symbol.symbolCode, type, socket)
    , m_symbol(symbol)
{
    // Set in the constructor, so the flag is in place before show() starts the loading.
    m_viewModel->isVoucherTranscation = true;
}

void VoucherTranscationPopup::setupUI()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    makeHeader([this](bool isBuy) { changeSide(isBuy); });
    m_header->sellButton()->setObjectName(QStringLiteral("voucherSell"));
    m_header->buyButton()->setObjectName(QStringLiteral("voucherBuy"));
    m_header->marketButton()->setObjectName(QStringLiteral("voucherMarket"));
    column->addWidget(m_header);

    // The value label comes in as a reference to the member pointer, so each call both builds a
    // row and fills m_lotValue, m_slValue or m_tpValue. The labels stay empty until
    // updateVoucherRows() has a voucher to show.
    const auto row = [this, column](const QString &titleKey, QLabel *&value, const QString &name) {
        auto *line = new QHBoxLayout;
        line->setContentsMargins(15, 0, 15, 0);
        auto *holder = new QWidget(this);
        holder->setFixedHeight(49);
        holder->setLayout(line);
        line->addWidget(makeLabel(localized(titleKey), Fonts::system(16), Palette::text(), holder));
        line->addStretch();
        value = makeLabel(QString(), Fonts::din(16), Palette::text(), holder);
        value->setObjectName(name);
        line->addWidget(value);
        column->addWidget(holder);
    };
    row(QStringLiteral("Deal_Lot"), m_lotValue, QStringLiteral("voucherLots"));
    row(QStringLiteral("Deal_StopLoss"), m_slValue, QStringLiteral("voucherStopLoss"));
    row(QStringLiteral("Deal_TakeProfit"), m_tpValue, QStringLiteral("voucherTakeProfit"));
    column->addStretch();

    m_profitL = makeLabel(QString(), Fonts::system(14), Palette::text(), this);
    m_profitL->setObjectName(QStringLiteral("voucherProfit"));
    m_actionB = themeButton(
        QString(), Fonts::system(16, QFont::DemiBold), Palette::increase(), Palette::disabledTheme(),
        [this](KitButton *) { submit(); }, 20, this);
    m_actionB->setObjectName(QStringLiteral("orderSubmit"));
    // The button is 220 wide on screens of 375 and up and shrinks in proportion below that: at 320
    // it is 220 * 320 / 375, cut to 187. It never grows past 220.
    m_actionB->setFixedSize(int(220 * std::min(1.0, KitScreen::width() / 375)), 40);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(15, 18, 15, 20);
    bar->addWidget(m_profitL);
    bar->addStretch();
    bar->addWidget(m_actionB);
    column->addLayout(bar);
    updateHeader();
    updateActionView();
}

void VoucherTranscationPopup::detailLoaded()
{
    // Without a unit the sheet keeps what setupUI() painted from the opening quote.
    if (!m_viewModel->unitModel())
        return;
    updateHeader();
    updateActionView();
    updateVoucherRows();
}

void VoucherTranscationPopup::updateHeader()
{
    auto unit = m_viewModel->unitModel();
    // Until the detail comes, the quote the sheet was opened with.
    if (!unit || !unit->symbol) {
        QuotationSymbolDetailUnitModel opened;
        opened.symbol = m_symbol;
        unit = opened;
    }
    m_header->setModel(unit, pricesStale());
}

void VoucherTranscationPopup::updateActionView()
{
    const auto unit = m_viewModel->unitModel();
    // Until the detail is known the button is painted as for an open market. A press in that state
    // does nothing, since submit() returns without the detail.
    paintActionButton(!unit || !unit->info || unit->info->tradeOpen);
    if (m_viewModel->voucherInfo) {
        captionedAmount(localized(QStringLiteral("Home_Genius_Filter_Profit")) + u'\n',
                        prefixedAmount(m_viewModel->voucherInfo->maxProfit, QStringLiteral("$")), 14, 24,
                        barLabelsWidth())
            .applyTo(m_profitL);
    }
}

// Gives an empty string until both the detail and the voucher are there, which leaves the row
// blank. Live prices do not enter here: bid and ask come from m_symbol, so the result changes with
// the side but not with each tick.
QString VoucherTranscationPopup::voucherStopPrice(bool isStopLoss) const
{
    const auto unit = m_viewModel->unitModel();
    if (!unit || !unit->info || !m_viewModel->voucherInfo)
        return {};
    const VouchersInfoModel &voucher = *m_viewModel->voucherInfo;
    // The leading :: picks the free function; without it the name would resolve to this member,
    // which takes only the flag.
    return ::voucherStopPrice(m_submit->type, m_symbol.bid, m_symbol.ask, unit->info->tickSize, unit->info->priceScale,
                              int(isStopLoss ? voucher.slPoint : voucher.tpPoint),
                              isStopLoss ? CommonSLTPType::sl : CommonSLTPType::tp);
}

void VoucherTranscationPopup::updateVoucherRows()
{
    if (!m_viewModel->voucherInfo)
        return;
    m_lotValue->setText(m_viewModel->voucherInfo->volume + localized(QStringLiteral("Deal_Lot")));
    m_slValue->setText(voucherStopPrice(true));
    m_tpValue->setText(voucherStopPrice(false));
}

void VoucherTranscationPopup::changeSide(bool isBuy)
{
    // The side is set before the updates, as the stop prices read their type from m_submit.
    setSide(isBuy);
    updateHeader();
    updateActionView();
    // The rows follow the side: a sell's stops lie the other way round.
    updateVoucherRows();
}

// The checks run in a fixed order: missing data, closed market, stale price. A closed market
// therefore gets its own notice even when the quote is stale as well.
void VoucherTranscationPopup::submit()
{
    const auto unit = m_viewModel->unitModel();
    if (!unit || !unit->info || !m_viewModel->voucherInfo)
        return;
    if (!unit->info->tradeOpen) {
        // The notice callback and the opening time are copied into the closure, since it runs
        // after the sheet has closed and must not reach back into its members.
        closeThen([closed = marketClosed, next = unit->info->nextOpenTime] {
            if (closed)
                closed(next);
        });
        return;
    }
    // Without a socket there is nothing to ask about the age of the price, so the check is
    // skipped. A stale price does not go through closeThen(), unlike the other outcomes.
    if (m_socket && m_socket->isStale(m_symbol.symbolCode)) {
        refuseAt(OrderVerdict::stalePrice, nullptr);
        return;
    }
    // The order leaves once the sheet has gone, exactly once.
    closeThen([order = m_submit, voucher = *m_viewModel->voucherInfo, after = afterViewRecord] {
        if (AccountManager *accounts = AccountManager::shared())
            accounts->openVoucherOrder(order, voucher, nullptr, {}, after);
    });
}
