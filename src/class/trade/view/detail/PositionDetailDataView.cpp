/*
 * Shows the prices of one position or one pending order and keeps them moving with the market. A
 * setter stores a copy of the model and fills the labels; after that, quotes and rates from the
 * socket are applied to that copy, and the labels are rewritten when it reports a change. Both
 * kinds share the two price labels, and the change with its rate is filled for a position alone.
 * Setting one model does not clear the other, so an instance should be given just one kind.
 */
#include "PositionDetailDataView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/trade/model/LiveTrade.h"
#include "class/trade/model/TradeDecimals.h"
#include "class/trade/model/TradeDisplay.h"
#include "class/trade/view/trade/TradeViewKit.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QLabel>

PositionDetailDataView::PositionDetailDataView(QuotationSocket *socket, QWidget *parent)
    : BaseView(parent)
{
    resize(int(KitScreen::width()), int(kHeight));
    // Without a socket the strip shows just what the setters give it.
    if (socket)
        m_listener = socket->addListener(this);
    setupUI();
}

void PositionDetailDataView::setupUI()
{
    auto priceView = [this](const QString &key) {
        return new TitleValueLabelView(localized(key), QString(), Palette::subText(), Palette::text(),
                                       Fonts::system(13), Fonts::din(21), 14, 0, Qt::AlignLeft, Qt::AlignLeft, this);
    };
    m_currentPriceView = priceView(QStringLiteral("Position_CurrentPrice"));
    m_openPriceView = priceView(QStringLiteral("Position_OpenPrice"));
    m_offsetView = new TitleValueLabelView(QString(), QString(), Palette::text(), Palette::text(), Fonts::din(14),
                                           Fonts::din(14), 1, 0, Qt::AlignLeft, Qt::AlignLeft, this);
    // Two equal columns with a margin of 15: at a width of 390 they run from 15 to 195 and from
    // 195 to 375.
    const double W = KitScreen::width();
    AnchorLayout::make(m_currentPriceView).left(leftOf(this), 15).top(topOf(this), 18).width(W / 2 - 15);
    AnchorLayout::make(m_openPriceView).left(leftOf(this), W / 2).top(topOf(this), 18).width(W / 2 - 15);
    AnchorLayout::make(m_offsetView).left(leftOf(this), 15).top(bottomOf(m_currentPriceView), 4).width(W / 2 - 15);
}

void PositionDetailDataView::setModel(const PositionModel &model)
{
    m_model = model;
    refreshPosition();
}

void PositionDetailDataView::setPendingModel(const PendingModel &model)
{
    m_pendingModel = model;
    refreshPending();
}

void PositionDetailDataView::refreshPosition()
{
    if (!m_model)
        return;
    // One colour, taken from the sign of the price change, serves the current price, the change
    // and the rate, so the three agree.
    const QColor colour = TradeDisplay::isRise(m_model->u_priceChange) ? Palette::increase() : Palette::decrease();
    TradeViewKit::setLabelColor(m_currentPriceView->bottomLabel(), colour);
    m_currentPriceView->bottomLabel()->setText(m_model->currentPrice);
    m_openPriceView->bottomLabel()->setText(m_model->openPrice);
    TradeViewKit::setLabelColor(m_offsetView->topLabel(), colour);
    TradeViewKit::setLabelColor(m_offsetView->bottomLabel(), colour);
    m_offsetView->topLabel()->setText(TradeDisplay::signedText(m_model->u_priceChange));
    m_offsetView->bottomLabel()->setText(TradeDisplay::signedText(m_model->u_priceChangeRate));
}

void PositionDetailDataView::refreshPending()
{
    if (!m_pendingModel)
        return;
    const Decimal current = TradeDecimals::value(m_pendingModel->currentPrice);
    const Decimal pending = TradeDecimals::value(m_pendingModel->pendingPrice);
    // Compared as numbers: a current price of 1.2 against a pending 1.1 is a rise. Equal prices,
    // or one that is not a number, take the decrease colour.
    const bool rise = !current.isNaN() && !pending.isNaN() && current > pending;
    TradeViewKit::setLabelColor(m_currentPriceView->bottomLabel(), rise ? Palette::increase() : Palette::decrease());
    m_currentPriceView->bottomLabel()->setText(m_pendingModel->currentPrice);
    // The pending price goes into the open price's place. The offset view is left alone and keeps
    // the empty texts it was built with.
    m_openPriceView->bottomLabel()->setText(m_pendingModel->pendingPrice);
}

void PositionDetailDataView::didReceiveLatestQuotation(const LatestQuotationModel &quote)
{
    // The check comes first because an unset optional must not be dereferenced. apply works on the
    // view's own copy, so the caller's model stays as it was, and a false result skips the label
    // work.
    if (m_model && LiveTrade::apply(*m_model, quote))
        refreshPosition();
    if (m_pendingModel && LiveTrade::apply(*m_pendingModel, quote))
        refreshPending();
}

void PositionDetailDataView::didReceiveLatestRate(const LatestRateModel &rate)
{
    // Rates follow the same path as quotes: update the copy, then redraw if something changed.
    if (m_model && LiveTrade::apply(*m_model, rate))
        refreshPosition();
    if (m_pendingModel && LiveTrade::apply(*m_pendingModel, rate))
        refreshPending();
}
