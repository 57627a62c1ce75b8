/*
 * Builds quote rows, the list header and the edit row directly, without a server, and checks
 * colours, widths, visible lines and toggling. The quote rows and the header read the shared
 * display settings, so each case applies its settings and then either configures a cell or expects
 * an existing view to follow by itself. The fixture returns those settings to their defaults
 * around every test, since they outlive a single test.
 */
#include "base/KitTestSupport.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "class/quotation/manager/QuotationSettingManager.h"
#include "class/quotation/view/QuotationLineModel.h"
#include "class/quotation/view/QuotationListCell.h"
#include "class/quotation/view/QuotationListEditCell.h"
#include "class/quotation/view/QuotationListHeaderView.h"
#include "class/quotation/view/QuotationPriceLabel.h"
#include "class/quotation/view/QuotationPriceStyle.h"
#include "extension/ui/Palette.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using S = QuotationSettingManager;
using Dir = CommonDirectionType;

class QuotationCellTest : public ::testing::Test
{
protected:
    void SetUp() override { S::shared() = S{}; }
    void TearDown() override
    {
        // The stored copy is reset as well as the one in memory, because apply() writes both.
        S::save(S{});
        S::shared() = S{};
    }
    static void apply(const S &settings)
    {
        // The shared object is set before the save, so anything that reacts to the save already
        // reads the new values.
        S::shared() = settings;
        S::save(settings);
    }
    static QuotationSymbolModel symbol()
    {
        QuotationSymbolModel m;
        m.symbolCode = "EURUSD";
        m.desc = "Euro";
        m.ask = "1.10040";
        m.bid = "1.10030";
        m.tickSize = "0.00001";
        m.priceScale = 5;
        m.high = "1.10523";
        m.low = "1.09871";
        // Runs last, after the raw fields are filled, so whatever it derives from them sees the
        // complete symbol.
        m.didDecode();
        return m;
    }
};

TEST_F(QuotationCellTest, PriceCellsFollowDirectionAndColourSwitch)
{
    struct Case
    {
        const char *label;
        bool showColor;
        Dir bidDir;
        QString ask, bid;
        QColor bidBackground;
        QString bidText;
    };
    const Case cases[] = {
        {"colour on, bid not moved yet", true, Dir::hold, "1.10052", "1.10040", Palette::subText(), "1.10040"},
        {"colour on, rising bid", true, Dir::increase, "1.10052", "1.10040", Palette::increase(), "1.10040"},
        {"colour off", false, Dir::decrease, "1.10052", "1.10040", Palette::background(), "1.10040"},
        {"empty bid shows dashes", true, Dir::hold, "1.10052", "", Palette::subText(), ""},
    };
    for (const auto &c : cases) {
        apply(S{true, c.showColor, true, false, true});
        QuotationListCell cell;
        auto m = symbol();
        m.updateQuote(c.ask, c.bid);
        // The direction is written after updateQuote so that the update cannot replace the one the
        // case asks for. It goes into both the rise type and the price attribute, so background
        // and text describe the same move.
        m.u_bidRiseType = c.bidDir;
        m.bidAttr.direction = c.bidDir;
        cell.model = m;
        cell.configure();
        EXPECT_EQ(cell.bidBackground(), c.bidBackground) << c.label;
        EXPECT_EQ(cell.bidShown().plainText(), c.bidText) << c.label;
        EXPECT_EQ(cell.askShown().plainText(), c.ask) << c.label << ": each cell shows its own side";
        // With an empty bid the formatted price stays empty while the label falls back to dashes,
        // so the two are checked apart.
        if (c.bid.isEmpty()) {
            EXPECT_EQ(cell.bidLabel->text(), "--") << c.label;
        }
        // An empty price has no spans, and first() must not be called on an empty list.
        const QColor textColor = cell.bidShown().spans().isEmpty() ? QColor() : cell.bidShown().spans().first().color;
        if (!c.bid.isEmpty()) {
            // With colour on, the direction is in the background and the text is white. With
            // colour off, the background is plain and the text carries the direction: the falling
            // case has Palette::background() behind text in the decrease colour.
            EXPECT_EQ(textColor, c.showColor ? QColor(Qt::white) : QuotationPriceStyle::directionColor(c.bidDir))
                << c.label;
        }
    }
}

TEST_F(QuotationCellTest, LongPricesShrinkIntoCellsThatStayUnderTheirTitles)
{
    struct Case
    {
        const char *label;
        QString bid, ask, tickSize;
        int scale;
    };
    const Case cases[] = {
        {"five decimals", "1.10030", "1.10040", "0.00001", 5},
        {"a crypto quote", "67250.50", "67275.50", "0.01", 2},
        {"eight figures", "10523456.25", "10523481.75", "0.01", 2},
    };
    QuotationListHeaderView header;
    // Header and cells get the same width of 375, otherwise their column centres could not be
    // compared.
    header.resize(375, 30);
    // The widgets are not shown in this test, so the layout is applied by hand before any geometry
    // is read.
    AnchorLayout::of(header.contentView())->apply();
    // Maps to the widget's own top-level window. Header and cell are separate windows here, so
    // each centre is counted from its own left edge.
    const auto centreX = [](QWidget *w) { return w->mapTo(w->window(), w->rect().center()).x(); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QuotationListCell cell;
        cell.resize(375, 72);
        auto m = symbol();
        m.tickSize = c.tickSize;
        m.priceScale = c.scale;
        m.updateQuote(c.ask, c.bid);
        cell.model = m;
        cell.configure();
        AnchorLayout::of(cell.contentView())->apply();
        for (QuotationPriceLabel *price : {cell.bidLabel, cell.askLabel}) {
            // The column keeps its width of 58 for every price; a long one such as 10523456.25 has
            // to fit by needing less room, not by widening the label.
            EXPECT_EQ(price->width(), 58);
            EXPECT_LE(price->neededWidth(), price->width()) << price->text().toStdString() << " is cut";
        }
        EXPECT_EQ(centreX(cell.bidLabel), centreX(header.bidL));
        EXPECT_EQ(centreX(cell.askLabel), centreX(header.askL));
    }
}

TEST_F(QuotationCellTest, LinesFollowSwitchesAndMarketState)
{
    struct Case
    {
        const char *label;
        S settings;
        bool tradeOpen;
        bool line, rate, desc, closed;
        QString descText;
    };
    // The last case has the same switches as the first and differs only in tradeOpen, so the
    // hidden line and rate come from the closed market alone. In "both off" the label still holds
    // the time text although it is hidden.
    const Case cases[] = {
        {"description on", S{true, true, true, true, false}, true, false, true, true, false, "Euro"},
        {"update time on", S{true, true, true, false, true}, true, true, false, true, false, "time"},
        {"both off", S{true, true, true, false, false}, true, false, false, false, false, "time"},
        {"closed market hides line and rate", S{true, true, true, true, false}, false, false, false, true, true,
         "Euro"},
    };
    for (const auto &c : cases) {
        apply(c.settings);
        // isVisible() is true only when every ancestor is visible too, so the cell needs a window
        // around it. A new one per case keeps rows from piling up.
        PhoneWindow phone;
        auto *cell = new QuotationListCell(QStringLiteral("QuotationListCell"), phone.window.get());
        cell->resize(375, 72);
        cell->show();
        auto m = symbol();
        m.t = 1700000000000;
        m.tradeOpen = c.tradeOpen;
        cell->model = m;
        cell->configure();
        EXPECT_EQ(cell->lineView->isVisible(), c.line) << c.label;
        EXPECT_EQ(cell->riseFallLabel->isVisible(), c.rate) << c.label;
        EXPECT_EQ(cell->descLabel->isVisible(), c.desc) << c.label;
        EXPECT_EQ(cell->closeView->isVisible(), c.closed) << c.label;
        if (c.descText == "time") {
            // Only the shape of the time is checked, as the digits could depend on the machine's
            // time zone.
            EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(cell->descLabel->text()).hasMatch())
                << c.label;
        } else {
            EXPECT_EQ(cell->descLabel->text(), c.descText) << c.label;
        }
        EXPECT_EQ(cell->maxPriceLabel->text(), "High 1.10523") << c.label;
    }
}

TEST_F(QuotationCellTest, ExampleRowAndHeaderFollowTheSwitches)
{
    QuotationListCell example;
    example.configureExample();
    EXPECT_EQ(example.descLabel->text(), "  Updated on  ");
    EXPECT_EQ(example.askBackground(), Palette::increase());
    // No configure call follows: the example row must pick up the new settings by itself. With
    // colour off the directions move from the backgrounds into the text, rising for ask and
    // falling for bid.
    apply(S{true, false, true, true, false});
    EXPECT_EQ(example.descLabel->text(), "  Details  ");
    EXPECT_EQ(example.askBackground(), Palette::background());
    EXPECT_EQ(example.askShown().spans().first().color, Palette::increase());
    EXPECT_EQ(example.bidShown().spans().first().color, Palette::decrease());
    apply(S{true, true, true, true, false});
    EXPECT_EQ(example.askShown().spans().first().color, QColor(Qt::white));
    EXPECT_EQ(example.bidBackground(), Palette::decrease());

    QuotationListHeaderView header;
    // The header is not shown, so isVisible() would be false in any case; isHidden() tells the
    // label's own state.
    EXPECT_FALSE(header.changeL->isHidden());
    apply(S{false, false, false, false, true});
    EXPECT_TRUE(header.changeL->isHidden()) << "only showDesc moves the header";
    EXPECT_FALSE(header.bidL->isHidden());
}

TEST_F(QuotationCellTest, EditRowToggle)
{
    QuotationListEditCell cell;
    std::vector<bool> reported;
    auto m = symbol();
    cell.setModel(m);
    EXPECT_TRUE(cell.checkButton->isSelected()) << "kept symbols show the minus";
    cell.toggle();
    EXPECT_FALSE(cell.checkButton->isSelected()) << "a tap without handler only flips";
    // The handler gets the state after the flip. The mark is off at this point, so two toggles
    // report true and then false.
    cell.block = [&](bool on) { reported.push_back(on); };
    cell.toggle();
    cell.toggle();
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    cell.setModel(m);
    EXPECT_TRUE(cell.checkButton->isSelected()) << "reassigning restores the model's mark";
    cell.setModel(std::nullopt);
    EXPECT_EQ(cell.nameLabel->text(), "EURUSD") << "an absent model changes no view";
}

} // namespace
