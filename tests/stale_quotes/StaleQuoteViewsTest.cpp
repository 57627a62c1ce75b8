// Quote views after a drop of the market channel, fed by hand: a drop greys every open market's price, the first
// fresh tick of a symbol gives that symbol its colours back, and the "reconnecting" hint lasts until the channel's
// first tick. The channel is the process's shared one, so each test starts with a drop of its own.
#include "base/KitTestSupport.h"
#include "base/view/KitButton.h"
#include "base/view/ReconnectingHintView.h"
#include "class/home/floating/manager/FloatingWindowManager.h"
#include "class/home/floating/view/FloatingWindowView.h"
#include "class/home/floating/view/FloatingWindowViewHost.h"
#include "class/home/view/home/HomeWatchListCell.h"
#include "class/home/view/home/HomeWatchListView.h"
#include "class/quotation/manager/QuotationSettingManager.h"
#include "class/quotation/view/QuotationListCell.h"
#include "class/quotation/view/QuotationPriceStyle.h"
#include "class/quotation/view/QuotationReconnectingHint.h"
#include "extension/ui/Palette.h"
#include "floating/FloatingWindowsTest.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using S = QuotationSettingManager;

// Reports the loss to the shared channel directly, with no network involved. Views have reacted by
// the time the call returns, and the checks that follow it without a wait depend on that.
void drop()
{
    QuotationSocket::shared().connectionLost(QStringLiteral("test drop"));
}

// Feeds one quotation through the channel's own JSON entry point. Mind the order: the parameters
// take the bid first, while the text has the ask ("a") ahead of the bid ("b"), which is why arg()
// swaps them.
void tick(const QString &code, const QString &bid = QStringLiteral("1.10020"),
          const QString &ask = QStringLiteral("1.10035"))
{
    QuotationSocket::shared().onQuotation(QStringLiteral(R"({"s":"%1","t":1,"a":"%2","b":"%3"})").arg(code, ask, bid));
}

// A symbol with prices in place, its ask rising and its bid falling, so that the two sides have
// different colours to lose and get back. With open set to false its market is closed and a drop
// does not grey it.
QuotationSymbolModel symbol(const QString &code, bool open = true)
{
    QuotationSymbolModel m;
    m.symbolCode = code;
    m.desc = code;
    m.ask = "1.10040";
    m.bid = "1.10030";
    m.yc = "1.10000";
    m.tickSize = "0.00001";
    m.priceScale = 5;
    m.high = "1.10523";
    m.low = "1.09871";
    m.tradeOpen = open;
    m.u_askRiseType = CommonDirectionType::increase;
    m.u_bidRiseType = CommonDirectionType::decrease;
    // Called last, so that it finds the fields above filled in.
    m.didDecode();
    return m;
}

// Every run of the shown price in that colour.
bool allRunsIn(const AttributedText &text, const QColor &color)
{
    // Without this an empty text would pass for whichever colour is asked for.
    if (text.spans().isEmpty())
        return false;
    for (const auto &span : text.spans()) {
        if (span.color != color)
            return false;
    }
    return true;
}

class StaleQuoteViewsTest : public ::testing::Test
{
protected:
    // Settings and stored defaults belong to the whole process, so both are reset here, and the
    // settings again afterwards for the tests that follow. The state of the market channel is not
    // reset; the tests set it with drop() and tick().
    void SetUp() override
    {
        UserDefaults::standard().clear();
        S::shared() = S{};
    }
    void TearDown() override { S::shared() = S{}; }
};

TEST_F(StaleQuoteViewsTest, QuoteRowsGreyUntilTheirOwnFirstTick)
{
    struct Case
    {
        const char *label;
        bool showColor;
    };
    const Case cases[] = {{"coloured price text", false}, {"white text on coloured cells", true}};
    for (const auto &c : cases) {
        S settings;
        settings.showColor = c.showColor;
        S::shared() = settings;
        // Comes before the cells are made, so they have to learn from configure() that their
        // symbols are stale. In the second round it also takes back the ticks of the first, which
        // had freed both open symbols.
        drop();
        QuotationListCell euro, gold, closed;
        euro.model = symbol("STEUR");
        gold.model = symbol("STGLD");
        closed.model = symbol("STCLS", false);
        for (auto *cell : {&euro, &gold, &closed})
            cell->configure();

        for (auto *cell : {&euro, &gold}) {
            EXPECT_TRUE(cell->isStale()) << c.label << " " << cell->model->symbolCode.toStdString();
            EXPECT_TRUE(allRunsIn(cell->askShown(), Palette::staleText())) << c.label;
            EXPECT_TRUE(allRunsIn(cell->bidShown(), Palette::staleText())) << c.label;
            // A stale cell loses its coloured background as well as its text colour. Otherwise the
            // direction would still show when showColor is on.
            EXPECT_EQ(cell->askBackground(), Palette::background()) << c.label;
            EXPECT_EQ(cell->bidBackground(), Palette::background()) << c.label;
        }
        EXPECT_FALSE(closed.isStale()) << c.label << ": a closed market gets no tick, so it keeps its colours";

        // The channel's first tick is another symbol's: these rows stay grey.
        tick("STOTHER");
        // The channel and each symbol have separate states: one tick of another symbol makes the
        // channel live again, while these two rows go on waiting for their own.
        EXPECT_FALSE(QuotationSocket::shared().isStale()) << c.label;
        EXPECT_TRUE(euro.isStale()) << c.label;
        EXPECT_TRUE(gold.isStale()) << c.label;

        // The row's own first tick clears that row only, before the row shows the new price.
        tick("STEUR");
        EXPECT_FALSE(euro.isStale()) << c.label;
        EXPECT_TRUE(gold.isStale()) << c.label;
        // With showColor the text is white and the direction moves to the background, increase for
        // the ask and decrease for the bid as symbol() set them. Without it the text itself
        // carries the direction.
        const QColor ask =
            c.showColor ? QColor(Qt::white) : QuotationPriceStyle::directionColor(euro.model->askAttr.direction);
        EXPECT_TRUE(allRunsIn(euro.askShown(), ask)) << c.label;
        if (c.showColor) {
            EXPECT_EQ(euro.askBackground(), Palette::increase()) << c.label;
            EXPECT_EQ(euro.bidBackground(), Palette::decrease()) << c.label;
        }
        EXPECT_TRUE(allRunsIn(gold.askShown(), Palette::staleText())) << c.label;

        // A row reused for another symbol takes that symbol's state, and follows it.
        euro.model = symbol("STGLD");
        // The row was fresh as STEUR. configure() has to look up the state of the new code, or the
        // old price of STGLD would appear in live colours.
        euro.configure();
        EXPECT_TRUE(euro.isStale()) << c.label;
        // Both rows now show STGLD, so one tick frees the two together.
        tick("STGLD");
        EXPECT_FALSE(euro.isStale()) << c.label;
        EXPECT_FALSE(gold.isStale()) << c.label;
    }
}

TEST_F(StaleQuoteViewsTest, AnotherDropGreysFreshRowsAgain)
{
    drop();
    tick("STEUR");
    // Made after the tick and fresh from the start: the state belongs to the symbol in the
    // channel, not to the view that shows it.
    QuotationListCell cell;
    cell.model = symbol("STEUR");
    cell.configure();
    EXPECT_FALSE(cell.isStale());
    // No configure() follows, so the cell has to notice the drop by itself.
    drop();
    EXPECT_TRUE(cell.isStale());
    EXPECT_TRUE(allRunsIn(cell.bidShown(), Palette::staleText()));
}

TEST_F(StaleQuoteViewsTest, ScreenHintLastsUntilTheChannelsFirstTick)
{
    PhoneWindow phone;
    drop();
    QuotationReconnectingHint band(ReconnectingHintView::Style::Band, phone.window.get());
    EXPECT_TRUE(band.isVisible()) << "made while the channel is down";
    EXPECT_EQ(band.text(), localized(QStringLiteral("Quote_Reconnecting")));
    EXPECT_NE(band.text(), QStringLiteral("Quote_Reconnecting")) << "the key has a text";
    tick("STEUR");
    EXPECT_FALSE(band.isVisible());
    drop();
    EXPECT_TRUE(band.isVisible());
    // An attempt that ends with an error belongs to the same outage. The hint goes away on a tick,
    // and the symbol of that tick does not matter.
    QuotationSocket::shared().notifyConnectionStatus(nullptr, {}, {}, QStringLiteral("refused"));
    EXPECT_TRUE(band.isVisible()) << "a failed attempt keeps it";
    tick("STGLD");
    EXPECT_FALSE(band.isVisible());
}

// A hint made while prices are live measures no text; when the channel drops, its host lays it out again with room
// for the whole text.
TEST_F(StaleQuoteViewsTest, HintMadeWhileLiveHasRoomForItsTextOnceShown)
{
    // A place where the hint is used. make builds it under the given parent and returns the hint
    // inside; the parent owns the widgets, so the pointer is good only while that round's window
    // lives.
    struct Host
    {
        const char *name;
        std::function<ReconnectingHintView *(QWidget *)> make;
    };
    const Host hosts[] = {
        {"home strip, beside its title",
         [](QWidget *parent) {
             auto *strip = new HomeWatchListView(parent);
             strip->setGeometry(0, 0, 375, 180);
             strip->show();
             return strip->reconnectingHint();
         }},
        {"row layout",
         [](QWidget *parent) {
             auto *row = new QWidget(parent);
             auto *layout = new QHBoxLayout(row);
             layout->addWidget(new QLabel(QStringLiteral("Alerts"), row));
             auto *hint = new QuotationReconnectingHint(ReconnectingHintView::Style::Pill, row);
             layout->addWidget(hint);
             // The stretch takes the spare width, so the hint gets no more than it asks for, and a
             // size hint that is too small would show as cut text.
             layout->addStretch();
             row->setGeometry(0, 0, 375, 44);
             row->show();
             return hint;
         }},
        {"band over a list",
         [](QWidget *parent) {
             auto *hint = new QuotationReconnectingHint(ReconnectingHintView::Style::Band, parent);
             // No layout manages this one: the band has its full 375 by 30 from the start, and
             // only the label inside it has to find its room.
             hint->setGeometry(0, 0, 375, 30);
             return hint;
         }},
    };
    for (const Host &host : hosts) {
        PhoneWindow phone;
        // A drop followed by a tick brings the channel to live, whatever state the round or test
        // before left it in.
        drop();
        tick("STEUR");
        ReconnectingHintView *hint = host.make(phone.window.get());
        phone.window->show();
        // Lets the host be laid out once with the hint still hidden, so that the sizes from this
        // pass are the ones the drop has to replace.
        WAIT_FRAME();
        ASSERT_FALSE(hint->isVisible()) << host.name;

        drop();
        // The hint turns visible with the drop, but the new layout arrives through the event loop,
        // so measuring before the next frame could read the old sizes.
        WAIT_FRAME();
        ASSERT_TRUE(hint->isVisible()) << host.name;
        auto *label = hint->findChild<QLabel *>();
        ASSERT_TRUE(label) << host.name;
        EXPECT_EQ(label->text(), hint->text()) << host.name;
        EXPECT_GE(label->width(), label->sizeHint().width()) << host.name << ": the text is cut";
        // A label of full width can still be clipped by its parent, so it must also lie within the
        // hint.
        EXPECT_TRUE(hint->rect().contains(label->geometry())) << host.name;
        EXPECT_GE(hint->width(), label->sizeHint().width()) << host.name;
        tick("STEUR");
    }
}

TEST_F(StaleQuoteViewsTest, HomeStripGreysItsCardsWithOneHint)
{
    PhoneWindow phone;
    auto *strip = new HomeWatchListView(phone.window.get());
    strip->show();
    strip->datas = {symbol("STEUR"), symbol("STGLD"), symbol("STUS30")};
    strip->reloadData();
    // Makes STEUR fresh just before the drop, which shows that a card with a recent price turns
    // grey like the others.
    tick("STEUR");
    drop();
    WAIT_FRAME();
    // Stops the test on a wrong count, because the cards are taken by index further down.
    ASSERT_EQ(strip->cells().size(), 3);
    for (HomeWatchListCell *card : strip->cells()) {
        EXPECT_TRUE(card->isStale()) << card->model()->symbolCode.toStdString();
        EXPECT_EQ(card->priceLabel->palette().color(QPalette::WindowText), Palette::staleText());
        EXPECT_EQ(card->offsetLabel->palette().color(QPalette::WindowText), Palette::staleText());
    }
    ASSERT_TRUE(strip->reconnectingHint()->isVisible());
    EXPECT_GT(strip->reconnectingHint()->geometry().left(), strip->titleLabel->geometry().right())
        << "beside the title";
    // The hint shares its row with the title and the button, so it has to end before the button
    // begins.
    EXPECT_LT(strip->reconnectingHint()->geometry().right(), strip->moreButton->geometry().left());
    Screenshots::save(strip, QStringLiteral("stale_home_strip"));

    // The bid of 1.09990 is below both the earlier bid of 1.10030 and the yc of 1.10000, so the
    // card must take the decrease colour. The price label shows the bid, not the ask.
    tick("STGLD", "1.09990", "1.10010");
    WAIT_FRAME();
    EXPECT_FALSE(strip->reconnectingHint()->isVisible());
    // Cards keep the order of datas, so index 1 is STGLD.
    HomeWatchListCell *gold = strip->cells().at(1);
    EXPECT_FALSE(gold->isStale());
    EXPECT_EQ(gold->priceLabel->text(), "1.09990");
    EXPECT_EQ(gold->priceLabel->palette().color(QPalette::WindowText), Palette::decrease());
    // The hint went with the channel's first tick, yet these two cards stay grey, as their symbols
    // have not ticked since the drop.
    EXPECT_TRUE(strip->cells().at(0)->isStale());
    EXPECT_TRUE(strip->cells().at(2)->isStale());
}

using StaleFloatingWindowTest = FloatingWindowsTest;

TEST_F(StaleFloatingWindowTest, GreyDiscUntilItsOwnTickHintUntilTheChannelsFirst)
{
    // Happens before the windows exist, so they have to come up stale from the state of the
    // channel.
    drop();
    manager->addFloatingWindow(QStringLiteral("STEUR"), QStringLiteral("1.1001"), QStringLiteral("1.1"));
    manager->addFloatingWindow(QStringLiteral("STGLD"), QStringLiteral("1985.2"), QStringLiteral("1990.1"));
    FloatingWindowView *euro = view(QStringLiteral("STEUR"));
    FloatingWindowView *gold = view(QStringLiteral("STGLD"));
    // view() may find no window for a code, and both pointers are used from here on.
    ASSERT_TRUE(euro && gold);
    for (FloatingWindowView *v : {euro, gold}) {
        // Redrawing the content during the outage must not bring a direction colour back.
        v->updateContent();
        EXPECT_TRUE(v->isStale()) << v->symbolCode().toStdString();
        EXPECT_EQ(v->discColor(), Palette::background()) << "no direction colour";
        EXPECT_TRUE(v->isReconnectingHintShown());
    }
    Screenshots::save(window.get(), QStringLiteral("stale_floating_windows"));

    // A window whose page stands in for it hides the hint with the badge.
    gold->setAlpha(0);
    EXPECT_FALSE(gold->isReconnectingHintShown());
    gold->setAlpha(1);
    // Alpha only covers the hint. The channel is still down, so the hint is there again as soon as
    // the window shows.
    EXPECT_TRUE(gold->isReconnectingHintShown());

    // The channel's first tick is the euro's: the connection is back, so no hint; gold stays grey until its own.
    tick("STEUR", "1.0999", "1.1002");
    EXPECT_FALSE(euro->isStale());
    // The bid of 1.0999 is below both prices given to addFloatingWindow, 1.1001 and 1.1, hence the
    // decrease colour.
    EXPECT_EQ(euro->discColor(), Palette::decrease());
    // Two lines, the code and then the bid; the ask of 1.1002 does not appear.
    EXPECT_EQ(euro->contentText(), "STEUR\n1.0999");
    EXPECT_TRUE(gold->isStale());
    EXPECT_EQ(gold->discColor(), Palette::background());
    for (FloatingWindowView *v : {euro, gold})
        EXPECT_FALSE(v->isReconnectingHintShown()) << v->symbolCode().toStdString();

    drop();
    // Neither window is updated by hand after this drop: the euro window, fresh a moment ago, goes
    // grey and shows its hint by itself.
    EXPECT_TRUE(euro->isStale());
    EXPECT_TRUE(euro->isReconnectingHintShown());
    tick("STGLD", "1985.0", "1985.4");
    EXPECT_FALSE(gold->isStale());
    // 1985.0 is below the 1985.2 and 1990.1 this window was opened with, so it is a fall again.
    EXPECT_EQ(gold->discColor(), Palette::decrease());
    // The roles are swapped this time: the tick is gold's, and it takes the hint off the euro
    // window too, because the hint follows the channel and not the symbol.
    EXPECT_FALSE(euro->isReconnectingHintShown());
}

} // namespace
