/*
 * Builds each row of the popup as a widget of its own, with no popup around it, feeds it prices or
 * volume terms, and compares captions, colours, selection and callbacks with worked figures. Taps
 * go through click and typed numbers through typeInto, while a lambda set as the row's callback
 * collects what the row passes on. The builders terms and quoted supply the models, and the steps
 * and limits in them decide the expected results. A row is configured before anything is typed,
 * because a number is accepted or refused by the limits given there.
 */
#include "base/view/KitButton.h"
#include "base/view/label/TailLabel.h"
#include "class/quotation/model/QuotationSymbolInfoModel.h"
#include "class/transcation/model/StopLevels.h"
#include "class/transcation/popup/QuickTranscationLotsCell.h"
#include "class/transcation/popup/QuickTranscationPendingCell.h"
#include "class/transcation/popup/QuickTranscationPopupTableHeader.h"
#include "extension/ui/Palette.h"
#include "support/QStringPrinter.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// The order popup's header, lots row and pending-price row, driven as a user drives them, against the examples
// their rules give.
namespace {

// The point is the widget's own centre, so its layout has to be settled; the tests that tap show
// their row first.
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Types a text into a stepper as the number keyboard would, and tells its owner.
void typeInto(AmountAddOrMinusView *view, const QString &text)
{
    // The text goes in before the call below, so a handler that reads the field finds the same
    // text as in its argument.
    view->field()->setText(text);
    // Called without a check, so the row that owns the stepper must have set it by now.
    view->valueChangedBlock(text);
}

TEST(PendingRowTest, TheBandAroundTheReferencePrice)
{
    struct Case
    {
        const char *label;
        QString centre;
        // An empty text counts as zero, which puts both edges on the centre.
        QString distance;
        QString line;
    };
    const Case cases[] = {
        {"buy at the ask 1.08500", "1.08500", "0.0005", "Price(<=1.0845 or >=1.0855)"},
        {"no stop distance: both edges at the centre", "1.08500", "", "Price(<=1.085 or >=1.085)"},
        {"gold", "2345.12", "0.1", "Price(<=2345.02 or >=2345.22)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pendingBandLine(pendingBand(c.centre, c.distance)), c.line) << c.label;
}

TEST(PendingRowTest, PricesInsideTheBandAreNeitherStoredNorPassedOn)
{
    QuickTranscationPendingCell cell;
    cell.show();
    QStringList heard;
    // Set before configure, so that the row has its listener from the first price on.
    cell.pendingPriceChanged = [&heard](const QString &text) { heard.append(text); };
    // With a step of 0.00001 and five decimals, the band runs from 1.0845 to 1.0855, and prices
    // strictly between these edges are refused.
    cell.configure(QStringLiteral("1.08500"), QStringLiteral("0.0005"), QStringLiteral("0.00001"), 5, QString());
    EXPECT_EQ(cell.amountView()->field()->text(), QString()) << "no price yet: the field stays empty";
    EXPECT_EQ(cell.descLabel()->text(), QStringLiteral("Price(<=1.0845 or >=1.0855)"));
    struct Case
    {
        const char *label;
        QString typed;
        bool accepted;
    };
    // The edges themselves are allowed. 1.090005 lies well outside the band and fails only because
    // it is no multiple of 0.00001.
    const Case cases[] = {
        {"the lower edge", "1.0845", true},        {"the upper edge", "1.0855", true},
        {"beyond the band", "1.09", true},         {"just inside the band", "1.0846", false},
        {"inside, near the top", "1.0854", false}, {"off the step grid", "1.090005", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Drops what earlier prices passed on, so the check below looks at this price alone.
        heard.clear();
        typeInto(cell.amountView(), c.typed);
        // value() tells whether the field holds an acceptable number; it does not return the
        // number.
        EXPECT_EQ(cell.amountView()->value(), c.accepted);
        // A refused price may still cause a callback with some other text; what must not arrive is
        // the typed text itself.
        EXPECT_EQ(!heard.isEmpty() && heard.last() == c.typed, c.accepted);
    }
    // A price in the field is never overwritten by a later refresh; the band follows the new centre.
    typeInto(cell.amountView(), QStringLiteral("1.09"));
    // The 1.07 handed in would be valid below the new lower edge of 1.0855, so it is the text
    // already in the field that keeps it out.
    cell.configure(QStringLiteral("1.08600"), QStringLiteral("0.0005"), QStringLiteral("0.00001"), 5,
                   QStringLiteral("1.07"));
    EXPECT_EQ(cell.amountView()->field()->text(), QStringLiteral("1.09"));
    EXPECT_EQ(cell.descLabel()->text(), QStringLiteral("Price(<=1.0855 or >=1.0865)"));
}

// Volume terms from 0.01 to 50 lots in steps of 0.01; the presets alone differ between cases.
QuotationSymbolInfoModel terms(const QStringList &presets)
{
    QuotationSymbolInfoModel info;
    info.minVolume = QStringLiteral("0.01");
    info.maxVolume = QStringLiteral("50");
    info.volumeSize = QStringLiteral("0.01");
    info.volumeScale = 2;
    info.u_volumeInterval = presets;
    return info;
}

// Captions and selection end up in one list, so a single comparison also catches a second selected
// button or a wrong order.
QStringList titles(const QuickTranscationLotsCell &cell)
{
    QStringList out;
    for (KitButton *b : cell.volumnBtns())
        out.append(b->title() + (b->isSelected() ? QStringLiteral("*") : QString()));
    return out;
}

TEST(LotsRowTest, PresetsFromTheSymbolsTerms)
{
    struct Case
    {
        const char *label;
        QStringList presets;
        // nullopt means the order has no lots yet, and the field then falls back to the first
        // preset.
        std::optional<QString> lots;
        QString field;
        QStringList buttons; // "*" marks the selected one
    };
    // In the last case the field still takes the first preset, 0.01, but all four buttons stay
    // untitled and unselected.
    const Case cases[] = {
        {"lots 0.05: the second preset selected",
         {"0.01", "0.05", "0.1", "1"},
         "0.05",
         "0.05",
         {"0.01", "0.05*", "0.1", "1"}},
        {"no lots: the first preset in the field, none selected (compared with 0.01)",
         {"0.1", "0.5", "1", "2"},
         std::nullopt,
         "0.1",
         {"0.1", "0.5", "1", "2"}},
        {"three presets: the buttons stay untitled", {"0.01", "0.1", "1"}, std::nullopt, "0.01", {"", "", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A new cell for each case, because configure leaves a usable number in the field alone
        // and the previous case's lots would stay.
        QuickTranscationLotsCell cell;
        cell.configure(terms(c.presets), c.lots);
        EXPECT_EQ(cell.amountView()->field()->text(), c.field);
        EXPECT_EQ(titles(cell), c.buttons);
        // The limits come from the terms and not from the presets: with presets from 0.1 to 2 they
        // are still 0.01 and 50.
        EXPECT_EQ(cell.amountView()->rules().min, QStringLiteral("0.01"));
        EXPECT_EQ(cell.amountView()->rules().max, QStringLiteral("50"));
    }
}

TEST(LotsRowTest, TypingAndPickingAPreset)
{
    QuickTranscationLotsCell cell;
    cell.show();
    QStringList heard;
    cell.lotsChanged = [&heard](const QString &lots) { heard.append(lots); };
    cell.configure(terms({"0.01", "0.05", "0.1", "1"}), QStringLiteral("0.01"));
    EXPECT_EQ(titles(cell), (QStringList{"0.01*", "0.05", "0.1", "1"}));
    typeInto(cell.amountView(), QStringLiteral("0.3"));
    EXPECT_EQ(heard.last(), QStringLiteral("0.3"));
    EXPECT_EQ(titles(cell), (QStringList{"0.01", "0.05", "0.1", "1"})) << "0.3 is no preset";
    // A preset tapped while typing: the field shows it and the order takes it.
    click(cell.volumnBtns()[2]);
    EXPECT_EQ(cell.amountView()->field()->text(), QStringLiteral("0.1"));
    EXPECT_EQ(heard.last(), QStringLiteral("0.1"));
    EXPECT_EQ(titles(cell), (QStringList{"0.01", "0.05", "0.1*", "1"}));
    // A refresh while the field holds a usable number leaves it.
    cell.configure(terms({"0.01", "0.05", "0.1", "1"}), QStringLiteral("0.1"));
    EXPECT_EQ(cell.amountView()->field()->text(), QStringLiteral("0.1"));
}

// Takes the bid first and the ask second. The tick of 0.00001 matters as much as the prices, since
// the spread is counted in ticks.
QuotationSymbolDetailUnitModel quoted(const QString &bid, const QString &ask)
{
    QuotationSymbolDetailUnitModel unit;
    QuotationSymbolModel symbol;
    symbol.symbolCode = QStringLiteral("EURUSD");
    symbol.tickSize = QStringLiteral("0.00001");
    symbol.priceScale = 5;
    symbol.bid = bid;
    symbol.ask = ask;
    unit.symbol = symbol;
    return unit;
}

TEST(OrderHeaderTest, TheOrdersDirectionIsSelectedAndTapsAreTold)
{
    struct Case
    {
        const char *label;
        CommonTranscationType type;
        bool buySelected;
    };
    const Case cases[] = {
        {"buy", CommonTranscationType::buy(), true},
        {"pending buy", CommonTranscationType::pending(true), true},
        {"voucher buy", CommonTranscationType::voucher(true), true},
        {"sell", CommonTranscationType::sell(), false},
        {"pending sell", CommonTranscationType::pending(false), false},
        {"voucher sell", CommonTranscationType::voucher(false), false},
    };
    for (const Case &c : cases) {
        // The selection comes from the type given to the constructor, before any model is set.
        QuickTranscationPopupTableHeader header(c.type);
        EXPECT_EQ(header.buyButton()->isSelected(), c.buySelected) << c.label;
        EXPECT_EQ(header.sellButton()->isSelected(), !c.buySelected) << c.label;
    }
    QuickTranscationPopupTableHeader header(CommonTranscationType::buy());
    header.resize(375, QuickTranscationPopupTableHeader::height);
    header.show();
    QList<bool> told;
    header.sideChangedBlock = [&told](bool isBuy) { told.append(isBuy); };
    click(header.buyButton());
    click(header.sellButton());
    EXPECT_EQ(told, (QList<bool>{true, false})) << "the selected button still tells";
    EXPECT_TRUE(header.sellButton()->isSelected());
    // The colours move with the selection: the chosen sell button gets the falling colour and buy
    // drops back to the light background.
    EXPECT_EQ(header.sellButton()->backgroundColor(), Palette::decrease());
    EXPECT_EQ(header.buyButton()->backgroundColor(), Palette::lightBackground());
    // A counter instead of a flag, so a single tap reported twice would fail.
    int market = 0;
    header.marketBlock = [&market] { ++market; };
    click(header.marketButton());
    EXPECT_EQ(market, 1);
}

TEST(OrderHeaderTest, PricesTheirTickColoursAndTheSpread)
{
    QuickTranscationPopupTableHeader header(CommonTranscationType::sell());
    header.setModel(quoted(QStringLiteral("1.08480"), QStringLiteral("1.08500")), false);
    EXPECT_EQ(header.titleLabel()->text(), QStringLiteral("EURUSD"));
    // Sell carries the bid and buy the ask, each with its price on the line above the side.
    EXPECT_EQ(header.sellButton()->title(), QStringLiteral("1.08480\nSell"));
    EXPECT_EQ(header.buyButton()->title(), QStringLiteral("1.08500\nBuy"));
    // 1.08500 - 1.08480 = 0.00020, which is 20 ticks of 0.00001.
    EXPECT_EQ(header.spreadLabel()->text(), QStringLiteral("20"));
    const QString held = header.askBidLabel()->text();
    EXPECT_TRUE(held.contains(QStringLiteral("Bid: 1.08480"))) << held.toStdString();
    EXPECT_TRUE(held.contains(QStringLiteral("Ask: 1.08500")));
    // The label's text holds its colours as well, written as #AARRGGBB, so a colour can be looked
    // for as plain text.
    EXPECT_TRUE(held.contains(Palette::subText().name(QColor::HexArgb)))
        << "prices that did not move keep the sub-text colour";

    // The bid rose and the ask fell: each half in its colour.
    QuotationSymbolDetailUnitModel moved = quoted(QStringLiteral("1.08480"), QStringLiteral("1.08500"));
    // updateQuote takes the ask first, the reverse of quoted: the ask falls from 1.08500 to
    // 1.08495 and the bid rises from 1.08480 to 1.08490.
    moved.symbol->updateQuote(QStringLiteral("1.08495"), QStringLiteral("1.08490"));
    header.setModel(moved, false);
    const QString line = header.askBidLabel()->text();
    const qsizetype bid = line.indexOf(QStringLiteral("Bid: 1.08490"));
    const qsizetype ask = line.indexOf(QStringLiteral("Ask: 1.08495"));
    ASSERT_GE(bid, 0);
    ASSERT_GE(ask, 0);
    // Searches backwards from the bid, so the rising colour has to be opened ahead of it.
    EXPECT_GE(line.lastIndexOf(Palette::increase().name(QColor::HexArgb), bid), 0);
    // The nearest falling colour before the ask must come after the bid, which ties it to the
    // ask's half of the line.
    EXPECT_GT(line.lastIndexOf(Palette::decrease().name(QColor::HexArgb), ask), bid);
    EXPECT_EQ(header.spreadLabel()->text(), QStringLiteral("5"));

    // A model without a quote leaves the header as it was.
    header.setModel(QuotationSymbolDetailUnitModel{}, false);
    EXPECT_EQ(header.askBidLabel()->text(), line);
    EXPECT_TRUE(header.sellButton()->isSelected()) << "a redraw never changes the selection";
}

TEST(OrderHeaderTest, AWideSpreadShrinksIntoTheGapBetweenTheButtons)
{
    QuickTranscationPopupTableHeader header(CommonTranscationType::buy());
    header.resize(375, QuickTranscationPopupTableHeader::height);
    header.show();
    QuotationSymbolDetailUnitModel btc = quoted(QStringLiteral("67250.50"), QStringLiteral("67275.50"));
    btc.symbol->symbolCode = QStringLiteral("BTCUSD");
    // Replaces the tick from quoted: 67275.50 - 67250.50 = 25.00 makes 2500 ticks of 0.01, where
    // 0.00001 would give 2500000.
    btc.symbol->tickSize = QStringLiteral("0.01");
    btc.symbol->priceScale = 2;
    header.setModel(btc, false);
    auto *spread = qobject_cast<TailLabel *>(header.spreadLabel());
    ASSERT_NE(spread, nullptr);
    EXPECT_EQ(spread->text(), QStringLiteral("2500"));
    // Both positions are relative to a parent widget, so the comparison needs label and button to
    // share one.
    EXPECT_LE(spread->geometry().right(), header.buyButton()->x()) << "between the buttons";
    EXPECT_FALSE(spread->isCut()) << "drawn whole, not \"2...\"";
    // Measured with the font the label has now, after any shrinking, so the four digits must fit
    // at the size in use.
    EXPECT_LE(QFontMetricsF(spread->font()).horizontalAdvance(spread->text()), spread->width());
}

} // namespace
