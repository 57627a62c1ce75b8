/*
 * Builds the profit block of a position detail screen and keeps its four figures current. The
 * constructor registers with the quotation socket and lays out the labels; setModel() then stores
 * a copy of the position, which refresh() turns into text and colour. Quotation and rate callbacks
 * change that same copy through LiveTrade::apply() and call refresh() again when it returns true.
 * Until the first setModel() the stored position is empty, so incoming ticks and refresh() do
 * nothing.
 */
#include "PositionDetailProfitView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/ViewExtensions.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/trade/model/LiveTrade.h"
#include "class/trade/model/TradeDisplay.h"
#include "class/trade/view/trade/TradeViewKit.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QLabel>

PositionDetailProfitView::PositionDetailProfitView(QuotationSocket *socket, QWidget *parent)
    : BaseView(parent)
{
    resize(int(KitScreen::width()), int(kHeight));
    // A null socket is accepted: the view then has no listener and its figures change only through
    // setModel().
    if (socket)
        m_listener = socket->addListener(this);
    setupUI();
}

void PositionDetailProfitView::setupUI()
{
    m_profitTitleView = new TitleValueLabelView(localized(QStringLiteral("Position_Profit")),
                                                localized(QStringLiteral("Position_Detail_ProfitTips")),
                                                Palette::text(), Palette::subText(), Fonts::system(18, QFont::Medium),
                                                Fonts::system(12), 2, 0, Qt::AlignLeft, Qt::AlignLeft, this);
    m_profitLabel = makeLabel(QString(), Fonts::din(18), Palette::text(), this);
    m_profitLabel->setWordWrap(false);
    m_profitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AnchorLayout::make(m_profitTitleView).left(leftOf(this), 15).top(topOf(this), 20).width(200);
    AnchorLayout::make(m_profitLabel).right(rightOf(this), -15).centerY(centerYOf(m_profitTitleView)).width(150);

    // The 50 points taken off are the two 15-point side margins and the two 10-point gaps between
    // the columns. At a screen width of 380 each column is (380 - 50) / 3 = 110, and 15 + 3 * 110
    // + 2 * 10 ends at 365, 15 short of the right edge.
    const double column = (KitScreen::width() - 50) / 3;
    auto amountView = [this](const QString &key) {
        return new TitleValueLabelView(QString(), localized(key), Palette::text(), Palette::subText(), Fonts::din(14),
                                       Fonts::system(12), 4, 0, Qt::AlignHCenter, Qt::AlignHCenter, this);
    };
    m_profitWithoutView = amountView(QStringLiteral("Position_Profit"));
    m_swapView = amountView(QStringLiteral("Position_Swap"));
    m_commissionView = amountView(QStringLiteral("Position_Commission"));
    AnchorLayout::make(m_profitWithoutView).left(leftOf(this), 15).top(bottomOf(m_profitTitleView), 24).width(column);
    AnchorLayout::make(m_swapView).left(rightOf(m_profitWithoutView), 10).top(topOf(m_profitWithoutView)).width(column);
    AnchorLayout::make(m_commissionView).left(rightOf(m_swapView), 10).top(topOf(m_profitWithoutView)).width(column);
    auto *line = new KitView(this);
    line->setBackgroundColor(Palette::line());
    makeBottomHairline(line, QMarginsF());
}

void PositionDetailProfitView::setModel(const PositionModel &model)
{
    m_model = model;
    refresh();
}

void PositionDetailProfitView::refresh()
{
    if (!m_model)
        return;
    m_profitLabel->setText(formatAmountAsCurrency(m_model->profit));
    TradeViewKit::setLabelColor(m_profitLabel,
                                TradeDisplay::isRise(m_model->profit) ? Palette::increase() : Palette::decrease());
    m_profitWithoutView->topLabel()->setText(formatAmountAsCurrency(m_model->u_profitWithOutStorage));
    m_swapView->topLabel()->setText(formatAmountAsCurrency(m_model->storage));
    m_commissionView->topLabel()->setText(formatAmountAsCurrency(m_model->commission));
}

void PositionDetailProfitView::didReceiveLatestQuotation(const LatestQuotationModel &quote)
{
    // apply() works on the view's own copy, so the object the caller gave to setModel() is not
    // touched by ticks.
    if (m_model && LiveTrade::apply(*m_model, quote))
        refresh();
}

void PositionDetailProfitView::didReceiveLatestRate(const LatestRateModel &rate)
{
    if (m_model && LiveTrade::apply(*m_model, rate))
        refresh();
}
