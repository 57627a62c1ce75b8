/*
 * Shows one symbol's bid, spread and ask prices as a table row with three trade buttons. setSymbol
 * builds the subviews on its first call, stores the symbol and refreshes the texts, colours and
 * font sizes. The buttons don't hold a symbol themselves: a tap goes to send, which reads the
 * stored one and passes its code and the kind of trade to the owner's trade callback. A cell given
 * another symbol therefore trades the one it shows now.
 */
#include "LiveMarketsCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/LabelFit.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/quotation/view/QuotationPriceStyle.h"
#include "class/quotation/view/detail/QuotationDetailColors.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

namespace {
// The widths are fixed so that the prices line up from row to row. The anchors and the font
// fitting in setSymbol both use them and have to agree.
constexpr double kPriceWidth = 62;
constexpr double kSpreadWidth = 48;

} // namespace

LiveMarketsCell::LiveMarketsCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void LiveMarketsCell::setupUI()
{
    QWidget *content = contentView();
    // A plain QWidget paints its palette's Window colour only with this switched on.
    content->setAutoFillBackground(true);
    QPalette background = content->palette();
    background.setColor(QPalette::Window, Palette::lightBackground());
    content->setPalette(background);
    m_container = new KitView(content);
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(10);
    m_symbolLabel = makeLabel(QString(), Fonts::system(16), Palette::text(), m_container);
    m_symbolLabel->setObjectName(QStringLiteral("marketSymbol"));
    m_symbolLabel->setWordWrap(false);
    const auto priceView = [this](const char *key) {
        auto *view = new TitleValueLabelView(QString(), localized(QLatin1String(key)), Palette::subText(),
                                             Palette::subText(), Fonts::system(16, QFont::DemiBold), Fonts::system(12),
                                             1, 0, Qt::AlignCenter, Qt::AlignCenter, m_container);
        return view;
    };
    m_bidView = priceView("Market_Bid");
    m_bidView->setObjectName(QStringLiteral("bidView"));
    m_spreadLabel = new EdgeLabel(m_container);
    m_spreadLabel->setEdge(QMarginsF(8, 0, 8, 0));
    m_spreadLabel->setFont(Fonts::system(10));
    m_spreadLabel->setTextColor(Palette::subText());
    m_spreadLabel->setAlignment(Qt::AlignCenter);
    m_askView = priceView("Market_Ask");
    m_askView->setObjectName(QStringLiteral("askView"));
    QPointer<LiveMarketsCell> self(this);
    // Makes a button that reports its kind of trade. The outer lambda may capture by reference as
    // it is used only within setupUI; the inner one outlives it and so copies self and type.
    const auto button = [&](const char *key, const QColor &color, double radius, CommonTranscationType type) {
        return themeButton(
            localized(QLatin1String(key)), Fonts::system(12, QFont::DemiBold), color, Palette::disabledTheme(),
            [self, type](KitButton *) {
                if (self)
                    self->send(type);
            },
            radius, m_container);
    };
    m_pendingButton = button("Deal_Price_Pending", Palette::theme(), 14.5, CommonTranscationType::pending(false));
    m_pendingButton->setObjectName(QStringLiteral("pendingButton"));
    m_sellButton = button("Deal_Sell", Palette::decrease(), 13.5, CommonTranscationType::sell());
    m_sellButton->setObjectName(QStringLiteral("sellButton"));
    m_buyButton = button("Deal_Buy", Palette::increase(), 13.5, CommonTranscationType::buy());
    m_buyButton->setObjectName(QStringLiteral("buyButton"));

    AnchorLayout::make(m_container).edges(content, QMarginsF(15, 5, 15, 5));
    AnchorLayout::make(m_symbolLabel).left(leftOf(m_container), 12).top(topOf(m_container), 22);
    // The prices are chained from the right edge: ask, then spread, then bid. The bid's right edge
    // ends up 12 + 62 + 48 = 122 from the container's, and the symbol has the space to the left.
    AnchorLayout::make(m_askView).right(rightOf(m_container), -12).width(kPriceWidth).top(topOf(m_container), 12);
    AnchorLayout::make(m_spreadLabel)
        .right(leftOf(m_askView))
        .centerY(centerYOf(m_askView))
        .width(kSpreadWidth)
        .height(14);
    AnchorLayout::make(m_bidView).width(kPriceWidth).right(leftOf(m_spreadLabel)).centerY(centerYOf(m_askView));
    // The buttons are chained from the right as well, with the other two aligned to the buy
    // button's bottom edge. Together they reach 12 + 3 * 80 + 2 * 10 = 272 in from the container's
    // right edge.
    AnchorLayout::make(m_buyButton).size(80, 27).right(rightOf(m_container), -12).bottom(bottomOf(m_container), -15);
    AnchorLayout::make(m_sellButton).size(80, 27).bottom(bottomOf(m_buyButton)).right(leftOf(m_buyButton), -10);
    AnchorLayout::make(m_pendingButton).size(80, 27).bottom(bottomOf(m_buyButton)).right(leftOf(m_sellButton), -10);
}

// Fills the row from a symbol. An empty one is ignored, so the row keeps its former prices and its
// buttons keep the former symbol.
void LiveMarketsCell::setSymbol(const std::optional<QuotationSymbolModel> &symbol)
{
    // The constructor creates no labels, so they have to be built before the first text is set.
    setupIfNeeded();
    if (!symbol)
        return;
    m_symbol = symbol;
    m_symbolLabel->setText(symbol->symbolCode);
    // The anchors give this label only a position, so its size has to follow the new text.
    m_symbolLabel->adjustSize();
    // While the market channel is down the prices may have moved: grey until the symbol's next tick.
    const bool stale = QuotationDetailColors::isStale(symbol);
    m_bidView->topLabel()->setText(symbol->bid);
    setLabelColor(m_bidView->topLabel(), QuotationPriceStyle::priceColor(symbol->u_bidRiseType, stale));
    m_askView->topLabel()->setText(symbol->ask);
    setLabelColor(m_askView->topLabel(), QuotationPriceStyle::priceColor(symbol->u_askRiseType, stale));
    m_spreadLabel->setText(symbol->spread());
    // Prices of five digits and more are wider than the row gives them.
    LabelFit::shrinkToFit(m_bidView->topLabel(), kPriceWidth, 16, 8);
    LabelFit::shrinkToFit(m_askView->topLabel(), kPriceWidth, 16, 8);
    // The spread's insets take 8 on each side, which leaves 48 - 16 = 32 for the digits. The
    // fitting comes after the texts are set because it depends on their length.
    LabelFit::shrinkToFit(m_spreadLabel, kSpreadWidth - 16, 10, 6);
}

// Does nothing until a symbol has been set and the owner has provided the trade callback.
void LiveMarketsCell::send(CommonTranscationType type)
{
    if (m_symbol && trade)
        trade(m_symbol->symbolCode, type);
}
