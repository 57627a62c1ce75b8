/*
 * Builds the sheet that copies a master's order, keeps its header in step with the quotes and
 * sends the checked order. The seed fills the shared order state in the constructor, make() then
 * builds the views and starts loading, and detailLoaded() fills them once the symbol's detail is
 * there. submit() takes the current price, validates the order and either refuses it or closes the
 * sheet and passes copies of the order's data to the send hook.
 */
#include "FollowPopup.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/scroll/ScrollView.h"
#include "base/view/switch/DisableHighlightedButton.h"
#include "base/view/switch/SwitchView.h"
#include "class/account/manager/AccountManager.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "class/quotation/view/QuotationPriceStyle.h"
#include "class/transcation/popup/QuickTranscationLotsCell.h"
#include "class/transcation/popup/QuickTranscationSLTPSwitchCell.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/LatestQuotationModel.h"
#include "network/socket/LatestRateModel.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "tool/session/UserSession.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// One hook shared by all sheets. As a function-local static it is created on first use, so
// setSend() works however early it is called.
FollowPopup::Send &sendHook()
{
    static FollowPopup::Send send;
    return send;
}

} // namespace

void FollowPopup::setSend(Send send)
{
    sendHook() = std::move(send);
}

FollowPopup *FollowPopup::make(const CopyFlow::Seed &seed, QuotationSocket *socket)
{
    auto *popup = new FollowPopup(seed, socket);
    // The views must exist before loading starts, because detailLoaded() writes to the lots row
    // and the header labels without testing them. They are built here rather than in the
    // constructor, after the object is complete.
    popup->setupUI();
    popup->startLoading();
    return popup;
}

FollowPopup::FollowPopup(const CopyFlow::Seed &seed, QuotationSocket *socket)
    : OrderSheet(seed.symbolCode, seed.isBuy ? CommonTranscationType::buy() : CommonTranscationType::sell(), socket)
    , m_followOrderId(seed.followOrderId)
{
    m_isSLOn = seed.stopLossOn;
    m_isTPOn = seed.takeProfitOn;
    // A seed without lots starts at 0.01; lots that are present are kept as they are.
    m_submit->lots = seed.lots ? seed.lots : std::optional<QString>(QStringLiteral("0.01"));
    m_submit->stopLoss = seed.stopLoss;
    m_submit->takeProfit = seed.takeProfit;
}

void FollowPopup::setupUI()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header: the symbol, its side and the price the order would open at.
    auto *header = new QWidget(this);
    m_titleL = makeLabel(m_symbolCode, Fonts::system(18, QFont::Medium), Palette::text(), header);
    m_titleL->setWordWrap(false);
    m_typeL = EdgeLabel::directionLabel(m_submit->type, std::nullopt, header);
    m_priceL = makeLabel(QString(), Fonts::din(12), Palette::subText(), header);
    m_priceL->setWordWrap(false);
    AnchorLayout::make(m_titleL).left(leftOf(header), 15).top(topOf(header), 28).height(22);
    AnchorLayout::make(m_typeL).left(rightOf(m_titleL), 10).centerY(centerYOf(m_titleL));
    AnchorLayout::make(m_priceL)
        .left(leftOf(header), 15)
        .top(bottomOf(m_titleL), 15)
        .height(16)
        .bottom(bottomOf(header), -15);
    // The fixed height is the sum of the anchors above: 28 + 22 + 15 + 16 + 15 = 96.
    header->setFixedHeight(96);
    column->addWidget(header);
    column->addWidget(makeHairline());

    QVBoxLayout *rows = makeRowsView(column);
    makeOrderRows(rows);
    rows->addStretch();
    column->addWidget(makeHairline());
    column->addLayout(makeActionBar([this] { submit(); }));
    // Until the symbol's detail arrives the margin lines are empty and the button has no title.
    updateHeader();
}

void FollowPopup::detailLoaded()
{
    const auto unit = m_viewModel->unitModel();
    if (!unit)
        return;
    // info and symbol are tested apart because either may be missing: the lots row needs only
    // info, the margin lines need both.
    if (unit->info)
        m_lotsRow->configure(*unit->info, m_submit->lots);
    updateHeader();
    updateRows(false);
    if (unit->info && unit->symbol)
        updateMarginLines();
    updateActionView();
}

void FollowPopup::updateHeader()
{
    const auto unit = m_viewModel->unitModel();
    EdgeLabel::updateDirection(m_typeL, m_submit->type);
    m_typeL->sizeToFit();
    // The side is painted before this test, so the first call from setupUI(), with no detail yet,
    // still shows it and leaves the price empty.
    if (!unit || !unit->symbol)
        return;
    // A buy opens at the ask and a sell at the bid, so caption, price and colour all follow the
    // same side.
    const bool isBuy = m_submit->type.isBuy();
    const auto &symbol = *unit->symbol;
    m_priceL->setText(localized(isBuy ? QStringLiteral("Market_Ask") : QStringLiteral("Market_Bid")) +
                      QStringLiteral(": ") + (isBuy ? symbol.ask : symbol.bid));
    const CommonDirectionType move = isBuy ? symbol.u_askRiseType : symbol.u_bidRiseType;
    setLabelColor(m_priceL, QuotationPriceStyle::priceColor(move, pricesStale()));
}

void FollowPopup::updateActionView()
{
    const auto unit = m_viewModel->unitModel();
    if (unit && unit->info && unit->symbol)
        paintActionButton(unit->info->tradeOpen);
}

void FollowPopup::submit()
{
    const auto unit = m_viewModel->unitModel();
    if (!unit || !unit->info || !unit->symbol)
        return;
    // Taken at the moment of the tap and before validation, so that the check and the sent order
    // use the same price.
    m_submit->price = submitPrice(m_submit->type, unit->symbol->ask, unit->symbol->bid);
    OrderEntryCheck check = entryCheck(*unit);
    // Both the general check and the symbol's own flag must allow trading for the market to count
    // as open.
    check.tradeOpen = check.tradeOpen && unit->info->tradeOpen;
    const OrderVerdict verdict = validateOrder(*m_submit, check);
    // Handled apart from the other refusals, since it is told with the next opening time instead
    // of at a row.
    if (verdict == OrderVerdict::marketClosed) {
        closeForClosedMarket(unit->info->nextOpenTime);
        return;
    }
    if (verdict != OrderVerdict::accepted) {
        refuseAt(verdict, rowOf(verdict));
        return;
    }
    const auto user = UserSession::shared().user();
    const bool autoFollow = user && user->autoFollowFlag;
    // The margin is the sheet's, read now: the order leaves once the sheet has gone, exactly once.
    closeThen([order = *m_submit, margin = m_margin, autoFollow, copyId = m_followOrderId] {
        // The hook is looked up when the sheet has closed. Calling an empty std::function would
        // throw, hence the test.
        if (sendHook())
            sendHook()(order, margin, autoFollow, copyId);
    });
}
