/*
 * Shows one open position as a table row and splits the redraw in two. setModel() copies the
 * position and refresh() writes what ticks leave alone, then runs the OnScreenRefresh object,
 * whose callback refreshPrices() writes the profit, current price and price change. Quotation and
 * rate ticks alter the same copy and request only that second part. Clicks go to actionHandler
 * with the copy, after a market check for stops and closing but not for publishing. setupUI() must
 * come before setModel(), since refresh() uses the labels and m_onScreen without null checks.
 */
#include "PositionListCell.h"

#include "TradeViewKit.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/OnScreenRefresh.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/view/TitleValueLabelImageView.h"
#include "class/trade/model/LiveTrade.h"
#include "class/trade/model/TradeDisplay.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {

// The top label holds the figure and starts empty; the localized caption is below. With arrow set,
// a 9 by 9 picture goes with the figure; refreshPrices() later swaps it, and hides it when the
// price has not moved.
TitleValueLabelImageView *valueView(const QString &captionKey, QWidget *parent, bool arrow = false)
{
    TitleValueLabelImageView::Picture top;
    if (arrow) {
        top.size = QSize(9, 9);
        top.image = KitImage::named(QStringLiteral("icon_arrow_down_gray"));
    }
    auto *view = new TitleValueLabelImageView(QString(), localized(captionKey), Palette::text(), Palette::subText(),
                                              Fonts::din(14), Fonts::system(12), 4, 0, top, {}, true, parent);
    // The figures lie on the panel's flat middle, clear of its rounded corners: a tick redraws them alone, not the
    // panel, row and list under them.
    fillWithColour(view, Palette::lightBackground());
    return view;
}

} // namespace

PositionListCell::PositionListCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void PositionListCell::setupUI()
{
    m_listener = QuotationSocket::shared().addListener(this);
    m_onScreen = new OnScreenRefresh(this, [this] { refreshPrices(); });
    QWidget *content = contentView();
    m_header = TradeViewKit::makeRowHeader(content, true);
    auto *box = TradeViewKit::makeRowPanel(content);
    m_containerView = box;
    m_openPriceView = valueView(QStringLiteral("Deal_Success_OpenPrice"), box);
    m_currentPriceView = valueView(QStringLiteral("Position_CurrentPrice"), box);
    m_floatView = valueView(QStringLiteral("Position_PriceChange"), box, true);
    m_stopLossView = valueView(QStringLiteral("Position_SL"), box);
    m_takeProfitView = valueView(QStringLiteral("Position_TP"), box);
    m_vouchersView = valueView(QStringLiteral("Position_Buy_Method"), box);

    m_timeLabel = makeLabel(QString(), Fonts::din(14), Palette::text(), content);
    m_timeLabel->setWordWrap(false);
    m_sltpButton = TradeViewKit::makeRowButton(localized(QStringLiteral("Position_SLTP")), content);
    m_closedButton = TradeViewKit::makeRowButton(localized(QStringLiteral("Position_Close")), content);
    m_postButton = new KitButton(content);
    m_postButton->setTitle(localized(QStringLiteral("Position_Publish_Order_Tip")) + QStringLiteral(" >>"));
    m_postButton->setTitleFont(Fonts::system(12));
    m_postButton->setTitleColor(Palette::theme());
    m_postButton->setBackgroundColor(Palette::lightBackground(), Palette::lightBackground());
    m_postButton->setCornerRadius(12.5);
    m_postButton->setContentInsets(QMargins(10, 0, 10, 0));
    // Hidden until refresh() finds publishOrderFlag set. The title, font and insets have to be in
    // place before makeConstraints(), which takes the width from sizeHint().
    m_postButton->hide();
    connect(m_sltpButton, &KitButton::clicked, this, [this] { sltpAction(); });
    connect(m_closedButton, &KitButton::clicked, this, [this] { closeAction(); });
    connect(m_postButton, &KitButton::clicked, this, [this] { postAction(); });
    makeConstraints();
}

void PositionListCell::makeConstraints()
{
    QWidget *content = contentView();
    const double W = KitScreen::width();
    AnchorLayout::make(m_containerView).left(leftOf(content), 15).top(topOf(content), 62).size(W - 30, 120);
    // The 70 points are the panel's two 15-point outer margins and 20 points inside it on each
    // side. At a screen width of 400 a column is 110: the figures are 100 wide and start at 20,
    // 130 and 240 in the 370-point panel. Rows start at 16 and 68 and are 40 high, so the lower
    // one ends at 108 of 120.
    const double column = (W - 70) / 3;
    const TitleValueLabelImageView *grid[2][3] = {{m_openPriceView, m_currentPriceView, m_floatView},
                                                  {m_stopLossView, m_takeProfitView, m_vouchersView}};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            auto *view = const_cast<TitleValueLabelImageView *>(grid[row][col]);
            AnchorLayout::make(view)
                .left(leftOf(m_containerView), 20 + col * (column + 0))
                .top(topOf(m_containerView), 16 + row * 52)
                .size(column - 10, 40);
        }
    }
    AnchorLayout::make(m_timeLabel).left(leftOf(content), 15).top(bottomOf(m_containerView), 21.5);
    AnchorLayout::make(m_closedButton).right(rightOf(content), -15).centerY(centerYOf(m_timeLabel)).size(72, 27);
    AnchorLayout::make(m_sltpButton).right(leftOf(m_closedButton), -10).centerY(centerYOf(m_timeLabel)).size(72, 27);
    // The 17-point gap and 25-point height add up to 42, the difference between kHeight (254) and
    // kHeightWithPublish (296). The 12.5 corner radius is half this height.
    AnchorLayout::make(m_postButton)
        .left(leftOf(content), 15)
        .top(bottomOf(m_closedButton), 17)
        .size(m_postButton->sizeHint().width(), 25); // its title is set once
}

void PositionListCell::setModel(const PositionModel &model)
{
    m_model = model;
    refresh();
}

void PositionListCell::refresh()
{
    if (!m_model)
        return;
    const PositionModel &p = *m_model;
    TradeViewKit::fillRowHeader(m_header, p.symbol, p.volume, p.isBuy());
    m_openPriceView->topLabel()->setText(p.openPrice);
    m_stopLossView->topLabel()->setText(TradeDisplay::stopText(p.sl));
    m_takeProfitView->topLabel()->setText(TradeDisplay::stopText(p.tp));
    // Only the exact string VOUCHER counts; every other type is captioned as cash. The same test
    // hides the stops button below and blocks sltpAction().
    const bool voucher = p.tradeOpenType == QLatin1String("VOUCHER");
    m_vouchersView->topLabel()->setText(
        localized(voucher ? QStringLiteral("Home_Vouchers") : QStringLiteral("First_Deposit_Cash")));
    m_timeLabel->setText(TradeDisplay::timeText(p.openTime));
    TradeViewKit::setRowButtonEnabledLook(m_sltpButton, p.tradeOpen);
    TradeViewKit::setRowButtonEnabledLook(m_closedButton, p.tradeOpen);
    m_postButton->setVisible(p.publishOrderFlag);
    m_sltpButton->setVisible(!voucher);
    m_onScreen->run();
}

void PositionListCell::refreshPrices()
{
    if (!m_model)
        return;
    const PositionModel &p = *m_model;
    TradeViewKit::setRowAmount(m_header, TradeDisplay::profitText(p.profit), TradeDisplay::isRise(p.profit));
    m_currentPriceView->topLabel()->setText(p.currentPrice);

    m_floatView->topLabel()->setText(p.u_priceChange);
    // Zero means no change: the figure takes the neutral text colour and the arrow is hidden.
    const bool moved = p.u_priceCompareResult != 0;
    const QColor change =
        p.u_priceCompareResult > 0 ? Palette::increase() : (moved ? Palette::decrease() : Palette::text());
    TradeViewKit::setLabelColor(m_floatView->topLabel(), change);
    if (QLabel *arrow = m_floatView->topImageView()) {
        const int direction = p.u_priceCompareResult > 0 ? 1 : -1;
        // m_arrowDirection starts at 0, which is neither 1 nor -1, so the first move always enters
        // this block. Later a compare result that stays positive skips it, while a change of sign
        // or a palette that gives another colour enters it. A pass through 0 leaves the remembered
        // direction alone, so 1, 0, 1 reuses the pixmap already set.
        if (moved && (direction != m_arrowDirection || change.rgba() != m_arrowTint)) {
            // A change that swings around zero flips the arrow on many ticks: each direction's tinted picture is
            // made once per colour.
            TintedArrow &wanted = m_arrows[direction > 0 ? 1 : 0];
            if (!wanted.made || wanted.tint != change.rgba()) {
                const QPixmap image = KitImage::named(direction > 0 ? QStringLiteral("icon_arrow_up_gray")
                                                                    : QStringLiteral("icon_arrow_down_gray"));
                wanted.picture = image.isNull() ? QPixmap() : tinted(image, change);
                wanted.tint = change.rgba();
                wanted.made = true;
            }
            if (!wanted.picture.isNull())
                arrow->setPixmap(wanted.picture);
            m_arrowDirection = direction;
            m_arrowTint = change.rgba();
        }
        arrow->setVisible(moved);
    }
    AnchorLayout::of(contentView())->applyIfChanged();
}

// Calls the handler as well as answering, so ask only once per click. Callers must have checked
// m_model first: it is dereferenced here without a test.
bool PositionListCell::marketClosed()
{
    if (m_model->tradeOpen)
        return false;
    if (marketClosedHandler)
        marketClosedHandler(m_model->nextOpenTime);
    return true;
}

void PositionListCell::sltpAction()
{
    // The empty check has to come first, as marketClosed() relies on it. The market test precedes
    // the voucher test, so a voucher position with trading closed still reaches
    // marketClosedHandler.
    if (!m_model || marketClosed() || m_model->tradeOpenType == QLatin1String("VOUCHER"))
        return;
    if (actionHandler)
        actionHandler(Action::editStops, *m_model);
}

void PositionListCell::closeAction()
{
    if (!m_model || marketClosed())
        return;
    if (actionHandler)
        actionHandler(Action::close, *m_model);
}

void PositionListCell::postAction()
{
    // Publishing skips marketClosed(), so it goes through with trading closed too.
    if (m_model && actionHandler)
        actionHandler(Action::publish, *m_model);
}

void PositionListCell::didReceiveLatestQuotation(const LatestQuotationModel &quote)
{
    if (m_model && LiveTrade::apply(*m_model, quote))
        m_onScreen->request();
}

void PositionListCell::didReceiveLatestRate(const LatestRateModel &rate)
{
    if (m_model && LiveTrade::apply(*m_model, rate))
        m_onScreen->request();
}
