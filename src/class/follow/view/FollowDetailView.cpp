/*
 * Shows one copied or copyable order: who placed it, the order line with its profit, and a box of
 * six figures. The constructor builds everything from its own copy of the model and registers for
 * the symbol's market data last. Quotes and rates then change that copy, and redraw() carries the
 * current price and, while the order is open, the profit to the labels. Staleness changes only
 * recolour the price.
 */
#include "FollowDetailView.h"

#include "FollowViewKit.h"
#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/follow/controller/FollowNavigation.h"
#include "class/follow/model/FollowLive.h"
#include "class/follow/model/FollowTexts.h"
#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {

// Wraps text in a coloured span for a rich-text label. The text is escaped, so "a<b" shows as
// typed instead of opening a tag, and the two-argument arg() fills both places in one pass, so a
// "%1" inside the text is left alone.
QString coloured(const QString &text, const QColor &color)
{
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(color.name(), text.toHtmlEscaped());
}

} // namespace

FollowDetailView::FollowDetailView(const FollowListModel &model, QWidget *parent)
    : BaseView(parent)
    , m_model(model)
{
    const double W = KitScreen::width();
    resize(int(W), int(kHeight));
    setBackgroundColor(Palette::background());
    const FollowListModel &m = m_model;

    // Who placed it.
    ImageView *avatar = FollowViewKit::makeAvatar(53, this);
    avatar->setBackgroundColor(Palette::lightBackground());
    // No placeholder picture: until the picture comes, or when it cannot, the circle shows its background.
    avatar->setImageUrl(m.profilePhoto);
    QLabel *crown = nullptr;
    if (m.master) {
        crown = new QLabel(this);
        crown->setPixmap(KitImage::named(QStringLiteral("icon_genius_crown")));
        crown->setFixedSize(23, 17);
        crown->setScaledContents(true);
    }
    QLabel *name = makeLabel(m.nickname, Fonts::system(14, QFont::Medium), Palette::text(), this);
    // The nickname is user text: plain format keeps a QLabel from reading markup in it.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(false);
    const QString title = localized(QStringLiteral("Genius_Recently_Profit"));
    QLabel *roi = makeLabel(QString(), Fonts::system(13), Palette::text(), this);
    roi->setTextFormat(Qt::RichText);
    // Two spans in one label, so that caption and value can differ in colour while sharing a line.
    // An empty percentage reads "--" without a percent sign.
    roi->setText(
        coloured(title, Palette::subText()) +
        coloured(QStringLiteral(": ") + (m.profitPercent.isEmpty() ? QStringLiteral("--") : m.profitPercent + u'%'),
                 Palette::text()));
    AnchorLayout::make(avatar).left(leftOf(this), 15).top(topOf(this), 10).size(53, 53);
    if (crown)
        AnchorLayout::make(crown).left(rightOf(avatar), 8).top(topOf(avatar), 8);
    // With a crown the name starts at 32: the gap of 8, the crown's 23 and 1 more. Without one it
    // moves up to the picture, 8 away.
    AnchorLayout::make(name)
        .left(rightOf(avatar), crown ? 32 : 8)
        .top(topOf(avatar), 8)
        .height(17)
        .rightAtMost(rightOf(this), -15);
    AnchorLayout::make(roi).left(rightOf(avatar), 8).top(bottomOf(name), 4).rightAtMost(rightOf(this), -15);

    // The order.
    QLabel *symbol = makeLabel(m.symbol, Fonts::system(18, QFont::DemiBold), Palette::text(), this);
    symbol->setWordWrap(false);
    m_marketButton = new KitButton(this);
    m_marketButton->setObjectName(QStringLiteral("followDetailMarkets"));
    m_marketButton->setTitle(localized(QStringLiteral("Tab_Markets")));
    m_marketButton->setTitleColor(Palette::theme());
    m_marketButton->setTitleFont(Fonts::system(15));
    // The symbol code is captured by value, and the hook is looked up at the tap; without a hook
    // the tap does nothing.
    connect(m_marketButton, &KitButton::clicked, this, [code = m.symbol] {
        if (FollowNavigation::hooks().openSymbol)
            FollowNavigation::hooks().openSymbol(code);
    });
    m_profitLabel = makeLabel(QString(), Fonts::din(14), Palette::subText(), this);
    m_profitLabel->setWordWrap(false);
    const QString side = localized(m.isBuy() ? QStringLiteral("Deal_Buy") : QStringLiteral("Deal_Sell"));
    QLabel *sideLine = makeLabel(QString(), Fonts::system(12), Palette::text(), this);
    sideLine->setTextFormat(Qt::RichText);
    sideLine->setWordWrap(false);
    // Only the side is coloured. The remainder is escaped separately, because the label reads the
    // whole line as rich text.
    sideLine->setText(
        coloured(side, m.isBuy() ? Palette::increase() : Palette::decrease()) +
        QString(u' ' + m.symbol + u' ' + m.lots() + u' ' + localized(QStringLiteral("Transcation_Message_Lots")))
            .toHtmlEscaped());
    QLabel *copiers =
        makeLabel(FollowTexts::arg(QStringLiteral("Genius_Participate_Follows"), QString::number(m.followPeopleCount)),
                  Fonts::system(12), Palette::subText(), this);
    copiers->setWordWrap(false);
    // 63 is the bottom of the picture, 10 + 53, and the base from which the order line and the box
    // below are placed.
    AnchorLayout::make(symbol).left(leftOf(this), 15).top(topOf(this), 63 + 30).height(22);
    AnchorLayout::make(m_marketButton)
        .left(rightOf(symbol), 8)
        .centerY(centerYOf(symbol))
        .height(22)
        .width(m_marketButton->sizeHint().width());
    AnchorLayout::make(m_profitLabel).right(rightOf(this), -15).centerY(centerYOf(symbol));
    AnchorLayout::make(copiers).right(rightOf(this), -15).top(bottomOf(symbol), 6);
    // Its right edge ends 8 before the copiers' count, so a long symbol cannot run under it.
    AnchorLayout::make(sideLine).left(leftOf(this), 15).top(bottomOf(symbol), 6).rightAtMost(leftOf(copiers), -8);

    // The figures.
    auto *box = new KitView(this);
    box->setBackgroundColor(Palette::lightBackground());
    box->setCornerRadius(10);
    AnchorLayout::make(box).left(leftOf(this), 15).top(topOf(this), 63 + 102.5).size(W - 30, 126);
    const double w = (W - 30) / 3;
    // Values and captions are matched by index, three to a row, so both arrays must keep the same
    // order. Index 1 must stay the current price, as the loop below picks that cell for live
    // updates.
    const QString values[6] = {m.openPrice,
                               m.currentPrice,
                               FollowTexts::dateText(m.openTime, QStringLiteral("MM/dd HH:mm")),
                               prefixedAmount(m.openMargin, QStringLiteral("$")),
                               m.sl.isEmpty() ? QStringLiteral("--") : m.sl,
                               m.tp.isEmpty() ? QStringLiteral("--") : m.tp};
    const char *captions[6] = {"Position_OpenPrice", "Position_CurrentPrice", "Position_OpenTime",
                               "Capital_Margin",     "Position_SL_Price",     "Position_TP_Price"};
    for (int i = 0; i < 6; ++i) {
        TitleValueLabelView *cell = FollowViewKit::makeValueCell(QLatin1String(captions[i]), box, values[i]);
        // Column is i % 3 and row is i / 3: on a screen 375 wide a cell is 115 wide, and i = 4
        // lands at left 115, top 70. The second row ends at 110 of the box's 126.
        AnchorLayout::make(cell).left(leftOf(box), w * (i % 3)).top(topOf(box), 15 + 55 * (i / 3)).size(w, 40);
        if (i == 1)
            m_currentPriceView = cell;
    }
    // The first painting uses shownProfit(); later ones come from redraw(), which reads profit and
    // skips closed orders.
    m_profitLabel->setText(formatAmountAsCurrency(m.shownProfit(), QStringLiteral("--"), QStringLiteral("$")));
    setLabelColor(m_profitLabel, FollowViewKit::signColor(m.shownProfit(), Palette::subText()));
    paintCurrentPrice();
    // Registered last, as the callbacks write to the profit label and the price cell without
    // testing them.
    m_listener = QuotationSocket::shared().addListener(this, m.symbol);
}

// Changes the colour only. It needs the price cell, so the constructor calls it after the loop
// that creates the cells.
void FollowDetailView::paintCurrentPrice()
{
    const bool stale = QuotationSocket::shared().isStale(m_model.symbol);
    setLabelColor(m_currentPriceView->topLabel(), stale ? Palette::staleText() : Palette::text());
}

void FollowDetailView::redraw()
{
    m_currentPriceView->topLabel()->setText(m_model.currentPrice);
    paintCurrentPrice();
    // A closed order gets its new price above and leaves here, so the profit label keeps what the
    // constructor wrote.
    if (m_model.alreadyCloseAll)
        return;
    m_profitLabel->setText(formatAmountAsCurrency(m_model.profit, QStringLiteral("--"), QStringLiteral("$")));
    setLabelColor(m_profitLabel, FollowViewKit::signColor(m_model.profit, Palette::subText()));
}

void FollowDetailView::didReceiveLatestQuotation(const LatestQuotationModel &quote)
{
    // Quotes of other symbols are dropped before they can touch the model.
    if (quote.s != m_model.symbol)
        return;
    // The current price follows the market also on a closed order; its profit stays the realised one.
    m_model.updatePrice(quote.a, quote.b);
    redraw();
}

void FollowDetailView::didReceiveLatestRate(const LatestRateModel &rate)
{
    // The views are redrawn only when apply() reports true.
    if (LiveTrade::apply(m_model, rate))
        redraw();
}

void FollowDetailView::quotationStaleChanged(const QString &symbolCode, bool)
{
    // An empty code addresses every symbol. The flag passed in is unused, because
    // paintCurrentPrice() asks the socket for the state itself.
    if (symbolCode.isEmpty() || symbolCode == m_model.symbol)
        paintCurrentPrice();
}
