/*
 * Feeds made-up quotations to the home screen's cards and compares label texts, colours, geometry
 * and rendered pixels. Entries put in the strip's datas take effect at reloadData(), which makes,
 * reuses or drops cards by place. A tick handed to a card's didReceiveLatestQuotation() goes to
 * that card alone, and the tests wait a frame before they read the labels. A tick lists symbol
 * code, a number, ask and bid, in that order.
 */
#include "base/KitTestSupport.h"
#include "class/home/view/home/HomeWatchListCell.h"
#include "class/home/view/home/HomeWatchListView.h"
#include "extension/ui/Palette.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

namespace {

// Ask and bid get the same value, so a test states one price; yc is the close that change and
// percent are measured from.
QuotationSymbolModel symbol(const QString &code, const QString &bid, const QString &yc, int scale = 4)
{
    QuotationSymbolModel m;
    m.symbolCode = code;
    m.ask = bid;
    m.bid = bid;
    m.yc = yc;
    m.priceScale = scale;
    return m;
}

TEST(HomeWatchListTest, CardFigures)
{
    struct Case
    {
        const char *label;
        QuotationSymbolModel model;
        QString change, percent;
        QColor color;
    };
    // A bid 0.005 away from the 1.1000 close is 0.4545 percent off: the expected texts are -0.45
    // below and +0.46 above, so the percent rounds upwards, not to the nearest. Without a close
    // the change is the price itself, 1.10504 at four decimals with the last zero dropped, while
    // percent and colour stay neutral.
    const Case cases[] = {
        {"equal to the close", symbol("A", "1.1000", "1.1000"), "+0", "+0%", Palette::subText()},
        {"below the close", symbol("A", "1.0950", "1.1000"), "-0.005", "-0.45%", Palette::decrease()},
        {"above the close", symbol("A", "1.1050", "1.1000"), "+0.005", "+0.46%", Palette::increase()},
        {"no close", symbol("A", "1.10504", "", 4), "+1.105", "+0%", Palette::subText()},
    };
    for (const auto &c : cases) {
        HomeWatchListCell cell;
        cell.setModel(c.model);
        EXPECT_EQ(cell.offsetLabel->text(), c.change) << c.label;
        EXPECT_EQ(cell.offsetPercentLabel->text(), c.percent) << c.label;
        EXPECT_EQ(cell.priceLabel->palette().color(QPalette::WindowText), c.color) << c.label;
        EXPECT_EQ(cell.symbolLabel->palette().color(QPalette::WindowText), Palette::text()) << c.label;
    }
}

TEST(HomeWatchListTest, CardsFollowTheirOwnSymbol)
{
    PhoneWindow phone;
    auto *strip = new HomeWatchListView(phone.window.get());
    strip->show();
    EXPECT_TRUE(strip->cells().isEmpty()) << "empty datas: title and More only";
    strip->datas = {symbol("EURUSD", "1.1000", "1.0990"), symbol("XAUUSD", "2345.10", "2350.00", 2),
                    symbol("US30", "39150.5", "39150.5", 1)};
    strip->reloadData();
    ASSERT_EQ(strip->cells().size(), 3);
    auto *card = strip->cells().at(0);
    // The wait that follows matters: a tick wrongly accepted could still be pending, and the check
    // would pass too early.
    card->didReceiveLatestQuotation({"XAUUSD", 0, "1", "1"});
    WAIT_FRAME();
    EXPECT_EQ(card->priceLabel->text(), "1.1000") << "another symbol's tick";
    card->didReceiveLatestQuotation({"EURUSD", 0, "1.0980", "1.0970"});
    WAIT_FRAME();
    // The card shows the bid, not the ask: 1.0970 less the 1.0990 close gives -0.002, and the
    // colour turns because the card started above the close.
    EXPECT_EQ(card->priceLabel->text(), "1.0970");
    EXPECT_EQ(card->offsetLabel->text(), "-0.002");
    EXPECT_EQ(card->priceLabel->palette().color(QPalette::WindowText), Palette::decrease());
    EXPECT_EQ(strip->datas.at(0).bid, "1.1000") << "only the card's copy changes";
    Screenshots::save(strip, QStringLiteral("quotation_home_strip"));
}

// Home reloads the strip on every load of its data: a card that showed the same symbol in the same place stays; a
// place that now holds another symbol shows it as a new card would, nothing of the old one (its mini line) left.
TEST(HomeWatchListTest, ReloadKeepsTheCardsOfTheSameSymbols)
{
    PhoneWindow phone;
    auto *strip = new HomeWatchListView(phone.window.get());
    strip->show();
    QuotationSymbolModel euro = symbol("EURUSD", "1.1000", "1.0990");
    // These closes give the first card a mini line, which must be gone once its place holds a
    // symbol without bars.
    for (const char *close : {"1.0990", "1.1010", "1.0995", "1.1000"})
        euro.selectKlineCache.append({QString::fromLatin1(close), {}, {}, {}, 0});
    strip->datas = {euro, symbol("XAUUSD", "2345.10", "2350.00", 2), symbol("US30", "39150.5", "39150.5", 1)};
    strip->reloadData();
    // A copy of the pointers, because the comparisons below are about which card objects stay, not
    // what they show.
    const QList<HomeWatchListCell *> first = strip->cells();
    strip->reloadData();
    EXPECT_EQ(strip->cells(), first) << "the same entries: the same cards";

    // Fewer entries, the first one another symbol without minute bars.
    strip->datas = {symbol("GBPUSD", "1.2700", "1.2750"), symbol("XAUUSD", "2351.00", "2350.00", 2)};
    strip->reloadData();
    ASSERT_EQ(strip->cells().size(), 2);
    EXPECT_EQ(strip->cells().at(1), first.at(1)) << "the same symbol in the same place";
    HomeWatchListCell *pound = strip->cells().at(0);
    WAIT_FRAME();
    EXPECT_EQ(pound->symbolLabel->text(), "GBPUSD");
    pound->didReceiveLatestQuotation({"EURUSD", 0, "1", "1"});
    WAIT_FRAME();
    EXPECT_EQ(pound->priceLabel->text(), "1.2700") << "the place's old symbol";

    // A strip in a second window has not held the earlier symbols, so its cards are the picture
    // the reused ones must match.
    PhoneWindow other;
    auto *fresh = new HomeWatchListView(other.window.get());
    fresh->show();
    fresh->datas = strip->datas;
    fresh->reloadData();
    QCoreApplication::processEvents(); // the cards' layouts follow their new texts
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(strip->cells().at(i)->grab().toImage(), fresh->cells().at(i)->grab().toImage())
            << "card " << i << " looks as a new card";

    strip->datas.append(symbol("US30", "39150.5", "39150.5", 1));
    strip->reloadData();
    ASSERT_EQ(strip->cells().size(), 3);
    EXPECT_EQ(strip->cells().at(2)->symbolLabel->text(), "US30");
    // QRect::right() is the last pixel inside: a card from 0 that is 100 wide ends at 99, so the
    // next begins at 99 + 1 + 10 = 110.
    EXPECT_EQ(strip->cells().at(2)->geometry().left(), strip->cells().at(1)->geometry().right() + 1 + 10);
}

// The percent sits 12 points after the change on the card's line. A card holds only so much of two long figures: then
// the gap gives way and the percent is still drawn whole inside the card, tick after tick, the labels not moving.
TEST(HomeWatchListTest, PercentIsWholeInsideTheCard)
{
    struct Case
    {
        const char *label;
        QString ask, bid;
    };
    // Against the close of 1.08500 the bids give changes of 0.0001, 0.00123, 0.01231, -0.01231 and
    // zero, so on one card the figures grow, switch sign and shrink.
    const Case ticks[] = {
        {"short figures", "1.08511", "1.08510"},     {"five decimals of change", "1.08624", "1.08623"},
        {"a wider percent", "1.09732", "1.09731"},   {"falling", "1.07270", "1.07269"},
        {"back to the close", "1.08501", "1.08500"},
    };
    PhoneWindow phone;
    auto *strip = new HomeWatchListView(phone.window.get());
    strip->show();
    strip->datas = {symbol("EURUSD", "1.08500", "1.08500", 5)};
    strip->reloadData();
    ASSERT_EQ(strip->cells().size(), 1);
    HomeWatchListCell *card = strip->cells().at(0);
    WAIT_FRAME();
    const QRect line = card->offsetPercentLabel->geometry();
    for (const Case &tick : ticks) {
        SCOPED_TRACE(tick.label);
        card->didReceiveLatestQuotation({"EURUSD", 0, tick.ask, tick.bid});
        WAIT_FRAME();
        const QLabel *percent = card->offsetPercentLabel;
        EXPECT_EQ(percent->geometry(), line) << "a tick moves no label";
        const int change = card->offsetLabel->sizeHint().width();
        const int advance = percent->fontMetrics().horizontalAdvance(percent->text());
        const QRect room = percent->contentsRect();
        // The percent's text starts after an indent that spans the change, so its right end is
        // label x, contents margin, indent and text advance added up.
        EXPECT_LE(percent->geometry().x() + room.x() + percent->indent() + advance, card->width())
            << percent->text().toStdString() << " after " << card->offsetLabel->text().toStdString()
            << " ends inside the card";
        // With a change 50 wide and a percent 40 wide, 102 points of room demand the full gap of
        // 12; in 98 points it may shrink, but not below 4.
        const int gap = percent->indent() - change;
        if (change + 12 + advance <= room.width())
            EXPECT_EQ(gap, 12) << "room for the whole gap";
        else
            EXPECT_GE(gap, 4) << "the figures never touch";
    }
}

} // namespace
