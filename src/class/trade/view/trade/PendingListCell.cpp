/*
 * Fills and lays out a table row for one pending order and routes its two buttons to handlers.
 * setupUI() must have run before setModel(), which stores a copy of the order and runs the
 * OnScreenRefresh object whose callback is refresh(). Quotation and rate ticks change the same
 * copy and only request a redraw through that object. Button clicks go through act(), which hands
 * out the copy, or reports the next opening time when trading is closed.
 */
#include "PendingListCell.h"

#include "TradeViewKit.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/OnScreenRefresh.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/trade/model/LiveTrade.h"
#include "class/trade/model/TradeDisplay.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {

// The value is the top label, empty until refresh() writes it; the localized caption stays below.
TitleValueLabelView *priceView(const QString &captionKey, QWidget *parent)
{
    return new TitleValueLabelView(QString(), localized(captionKey), Palette::text(), Palette::subText(),
                                   Fonts::din(14), Fonts::system(12), 4, 0, Qt::AlignHCenter, Qt::AlignHCenter, parent);
}

QColor riseColour(PendingModel::RiseType type)
{
    switch (type) {
    case PendingModel::RiseType::increase:
        return Palette::increase();
    case PendingModel::RiseType::decrease:
        return Palette::decrease();
    // hold leaves the switch and takes the subText colour below, as would a value outside the
    // enum. With no default label, compilers that check enum switches can point out an enumerator
    // added later.
    case PendingModel::RiseType::hold:
        break;
    }
    return Palette::subText();
}

} // namespace

PendingListCell::PendingListCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void PendingListCell::setupUI()
{
    m_listener = QuotationSocket::shared().addListener(this);
    m_onScreen = new OnScreenRefresh(this, [this] { refresh(); });
    QWidget *content = contentView();
    m_header = TradeViewKit::makeRowHeader(content, false);
    auto *box = TradeViewKit::makeRowPanel(content);
    m_containerView = box;
    m_pendingPriceView = priceView(QStringLiteral("Pending_PendingPrice"), box);
    m_currentPriceView = priceView(QStringLiteral("Position_CurrentPrice"), box);
    m_stopLossView = priceView(QStringLiteral("Position_SL"), box);
    m_takeProfitView = priceView(QStringLiteral("Position_TP"), box);
    m_timeLabel = makeLabel(QString(), Fonts::din(14), Palette::text(), content);
    m_timeLabel->setWordWrap(false);
    m_updateButton = TradeViewKit::makeRowButton(localized(QStringLiteral("Btn_Update")), content);
    m_cancelButton = TradeViewKit::makeRowButton(localized(QStringLiteral("Btn_Cancel")), content);
    connect(m_updateButton, &KitButton::clicked, this, [this] { act(Action::edit); });
    connect(m_cancelButton, &KitButton::clicked, this, [this] { act(Action::cancel); });

    const double W = KitScreen::width();
    // The panel runs from 62 below the top to 72 above the bottom of the 254-point row.
    AnchorLayout::make(box).left(leftOf(content), 15).top(topOf(content), 62).size(W - 30, kHeight - 62 - 72);
    // Two equal columns fill the panel: at a screen width of 400 it is 370 wide, so the right-hand
    // views start 185 from its left edge and are 185 wide.
    const double half = (W - 30) / 2;
    AnchorLayout::make(m_pendingPriceView).left(leftOf(box)).top(topOf(box), 18).width(half);
    AnchorLayout::make(m_currentPriceView).left(leftOf(box), half).top(topOf(box), 18).width(half);
    AnchorLayout::make(m_stopLossView).left(leftOf(box)).top(bottomOf(m_pendingPriceView), 18).width(half);
    AnchorLayout::make(m_takeProfitView).left(leftOf(box), half).top(topOf(m_stopLossView)).width(half);
    AnchorLayout::make(m_timeLabel).left(leftOf(content), 15).top(bottomOf(box), 21.5);
    AnchorLayout::make(m_cancelButton).right(rightOf(content), -15).centerY(centerYOf(m_timeLabel)).size(72, 27);
    AnchorLayout::make(m_updateButton).right(leftOf(m_cancelButton), -10).centerY(centerYOf(m_timeLabel)).size(72, 27);
}

void PendingListCell::setModel(const PendingModel &model)
{
    m_model = model;
    m_onScreen->run();
}

void PendingListCell::refresh()
{
    if (!m_model)
        return;
    const PendingModel &p = *m_model;
    // The comparison is exact and case-sensitive: any direction other than BUY goes to the header
    // as not a buy.
    TradeViewKit::fillRowHeader(m_header, p.symbol, p.volume, p.direction == QLatin1String("BUY"));
    m_pendingPriceView->topLabel()->setText(p.pendingPrice);
    m_currentPriceView->topLabel()->setText(p.currentPrice);
    TradeViewKit::setLabelColor(m_currentPriceView->topLabel(), riseColour(p.u_riseType));
    m_stopLossView->topLabel()->setText(TradeDisplay::stopText(p.sl));
    m_takeProfitView->topLabel()->setText(TradeDisplay::stopText(p.tp));
    m_timeLabel->setText(TradeDisplay::timeText(p.time));
    TradeViewKit::setRowButtonEnabledLook(m_updateButton, p.tradeOpen);
    TradeViewKit::setRowButtonEnabledLook(m_cancelButton, p.tradeOpen);
    AnchorLayout::of(contentView())->applyIfChanged();
}

void PendingListCell::act(Action action)
{
    if (!m_model)
        return;
    // With trading closed neither edit nor cancel reaches actionHandler. The other handler gets
    // the next opening time instead, and if it is not set the click does nothing.
    if (!m_model->tradeOpen) {
        if (marketClosedHandler)
            marketClosedHandler(m_model->nextOpenTime);
        return;
    }
    // The handler gets a reference to the stored copy, with the ticks applied so far. A handler
    // that needs the order after it returns, or that calls setModel() on this row, should copy it
    // first.
    if (actionHandler)
        actionHandler(action, *m_model);
}

void PendingListCell::didReceiveLatestQuotation(const LatestQuotationModel &quote)
{
    if (m_model && LiveTrade::apply(*m_model, quote))
        m_onScreen->request();
}

void PendingListCell::didReceiveLatestRate(const LatestRateModel &rate)
{
    if (m_model && LiveTrade::apply(*m_model, rate))
        m_onScreen->request();
}
