/*
 * Draws the order header by hand: its children sit in no layout and get their geometry from
 * layoutControls. Two values steer the colours, the selected side and the stale flag, and
 * paintSides is the one place that turns them into button colours. A tap changes the side through
 * select() and then tells the host; a quote comes in through setModel, which changes the stale
 * flag and the texts but not the side.
 */
#include "QuickTranscationPopupTableHeader.h"

#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/LabelFit.h"
#include "base/view/ViewExtensions.h"
#include "class/quotation/view/QuotationPriceStyle.h"
#include "extension/ui/AttributedText.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QResizeEvent>

namespace {

KitButton *sideButton(QWidget *parent, std::function<void(KitButton *)> tap)
{
    KitButton *button = themeButton(QString(), Fonts::din(16), Palette::lightBackground(), Palette::disabledTheme(),
                                    std::move(tap), 15, parent);
    button->setTitleColor(Palette::subText());
    button->setSelectedTitleColor(Palette::whiteText());
    return button;
}

} // namespace

QuickTranscationPopupTableHeader::QuickTranscationPopupTableHeader(const CommonTranscationType &transcationType,
                                                                   QWidget *parent)
    : QWidget(parent)
{
    // The side buttons end at 99 + 55 = 154, just inside this height of 155, so moving a row in
    // layoutControls means checking the constant too.
    setFixedHeight(height);
    m_titleLabel = makeLabel(QString(), Fonts::system(18, QFont::Medium), Palette::text(), this);
    m_askBidLabel = makeLabel(QString(), Fonts::din(12), Palette::subText(), this);
    m_askBidLabel->setObjectName(QStringLiteral("orderAskBid"));
    m_askBidLabel->setTextFormat(Qt::RichText);
    m_askBidLabel->setWordWrap(false);
    m_marketB = new KitButton(this);
    m_marketB->setObjectName(QStringLiteral("orderMarket"));
    m_marketB->setTitle(localized(QStringLiteral("Deal_Price_Market")));
    m_marketB->setTitleColor(Palette::theme());
    m_marketB->setTitleFont(Fonts::system(12));
    m_marketB->setImage(tinted(KitImage::named(QStringLiteral("icon_arrow_light")), Palette::theme()));
    m_marketB->setTitleBeforeImage(true, 3);
    m_marketB->addTapAction([this](KitButton *) {
        // The blocks are tested at the tap, so the host may assign them after construction or
        // leave them empty.
        if (marketBlock)
            marketBlock();
    });
    m_sellB = sideButton(this, [this](KitButton *) {
        // Select before telling the host: its handler may call setModel, which repaints from
        // m_isBuy and would otherwise paint the old side.
        select(false);
        if (sideChangedBlock)
            sideChangedBlock(false);
    });
    m_buyB = sideButton(this, [this](KitButton *) {
        select(true);
        if (sideChangedBlock)
            sideChangedBlock(true);
    });
    m_spreadL = makeLabel(QString(), Fonts::din(12), Palette::subText(), this);
    m_spreadL->setObjectName(QStringLiteral("orderSpread"));
    m_spreadL->setAlignment(Qt::AlignCenter);
    m_spreadL->setWordWrap(false);
    // Needs both side buttons, so it comes after they are made. The host is not told of this first
    // selection.
    select(transcationType.isBuy());
}

void QuickTranscationPopupTableHeader::select(bool isBuy)
{
    m_isBuy = isBuy;
    // The two buttons are set from one flag, so exactly one of them is selected.
    m_buyB->setSelected(isBuy);
    m_sellB->setSelected(!isBuy);
    paintSides();
}

void QuickTranscationPopupTableHeader::paintSides()
{
    const QColor buy = m_stale ? Palette::staleText() : Palette::increase();
    const QColor sell = m_stale ? Palette::staleText() : Palette::decrease();
    // Only the selected side carries its colour. With buy selected and fresh prices, buy gets the
    // increase colour and sell the light background; with stale prices buy turns grey and sell
    // stays light.
    m_buyB->setBackgroundColor(m_isBuy ? buy : Palette::lightBackground(), Palette::disabledTheme());
    m_sellB->setBackgroundColor(m_isBuy ? Palette::lightBackground() : sell, Palette::disabledTheme());
    for (KitButton *side : {m_buyB, m_sellB})
        side->setTitleColor(m_stale ? Palette::staleText() : Palette::subText());
}

void QuickTranscationPopupTableHeader::setModel(const std::optional<QuotationSymbolDetailUnitModel> &model, bool stale)
{
    // Without a quote nothing changes, the stale flag included, so the last drawn prices keep
    // their look.
    if (!model || !model->symbol)
        return;
    // The flag must be stored before paintSides reads it.
    m_stale = stale;
    paintSides();
    const QuotationSymbolModel &symbol = *model->symbol;
    m_titleLabel->setText(symbol.symbolCode);
    const QFont font = Fonts::din(12);
    AttributedText line;
    line.append({localized(QStringLiteral("Market_Bid")) + QStringLiteral(": ") + symbol.bid, font,
                 QuotationPriceStyle::priceColor(symbol.u_bidRiseType, stale)});
    line.append({QStringLiteral("    "), font, Palette::subText()});
    line.append({localized(QStringLiteral("Market_Ask")) + QStringLiteral(": ") + symbol.ask, font,
                 QuotationPriceStyle::priceColor(symbol.u_askRiseType, stale)});
    m_askBidLabel->setText(line.toHtml());
    m_sellB->setTitle(symbol.bid + u'\n' + localized(QStringLiteral("Deal_Sell")));
    m_buyB->setTitle(symbol.ask + u'\n' + localized(QStringLiteral("Deal_Buy")));
    m_spreadL->setText(symbol.spread());
    // A new spread text can need another font size, so the layout runs again although the width is
    // the same.
    layoutControls();
}

void QuickTranscationPopupTableHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void QuickTranscationPopupTableHeader::layoutControls()
{
    const int w = width();
    m_titleLabel->setGeometry(15, 28, w - 30, 22);
    const QSize market = m_marketB->sizeHint() + QSize(3, 0);
    // Centred on the 16 high bid/ask line: a button 20 high starts at 65 - 2 = 63.
    m_marketB->setGeometry(w - 15 - market.width(), 65 + (16 - market.height()) / 2, market.width(), market.height());
    // Starts at 15 and ends 5 before the Market button, which is why that button is placed first.
    // A very narrow header gives width 0, not a negative one.
    m_askBidLabel->setGeometry(15, 65, std::max(0, m_marketB->x() - 20), 16);
    // At width 375 each side is 147 wide: sell covers 25 to 172 and buy starts at 203. The spread
    // starts at 177 and gets 375 - 354 = 21, which leaves 5 free on both sides of it.
    const int side = std::max(0, (w - 80) / 2);
    m_sellB->setGeometry(25, 99, side, 55);
    m_buyB->setGeometry(w - 25 - side, 99, side, 55);
    const int spreadX = 25 + side + 5;
    m_spreadL->setGeometry(spreadX, 99, std::max(0, w - 2 * spreadX), 55);
    // The gap between the buttons is narrow: a wide spread (a crypto's) draws smaller, never cut.
    LabelFit::shrinkToFit(m_spreadL, m_spreadL->width(), 12, 6);
}
