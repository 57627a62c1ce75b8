/*
 * Checks the copy-trading widgets by feeding them models and reading back the text, sizes, colours
 * and visibility they show. The row tests take a decoded order from order(), hand it to a
 * FollowListCell and send it quotes and rates, to see which of them move the price and the profit.
 * The fixture puts a signed-in user into the shared session, because whether a row offers copying
 * depends on whose order it shows. A row that is off screen is compared with a second model to
 * which every message is applied directly. The podium test at the end runs without that session.
 */
#include "base/view/KitButton.h"
#include "base/view/OnScreenRefresh.h"
#include "base/view/image/ImageView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/follow/model/FollowLive.h"
#include "class/follow/model/FollowTexts.h"
#include "class/follow/popup/FollowPopup.h"
#include "class/follow/view/FollowDetailView.h"
#include "class/follow/view/FollowListCell.h"
#include "class/follow/view/GeniusFocusedCell.h"
#include "class/follow/view/GeniusRankInfoView.h"
#include "class/follow/view/GeniusRankingHeaderView.h"
#include "class/follow/view/ProfitRankInfoView.h"
#include "extension/ui/Palette.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "support/HostileTexts.h"
#include "support/QStringPrinter.h"
#include "tool/session/UserSession.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// The copy-trading rows and cards as a user sees them.
namespace {

// A session whose user id is 1001, the value a test puts into userId to make an order the user's
// own. Orders from order() belong to user 7 unless changed, so by default they are someone else's.
class SignedIn : public UserSession
{
public:
    QString token() const override { return QStringLiteral("t"); }
    std::optional<SessionUser> user() const override { return SessionUser{QStringLiteral("1001")}; }
};

// Builds the order the row tests start from: a EURUSD sell of user 7 with one of its two lots
// still open. An entry in changes replaces the default under the same key or adds a new one, so a
// test names just what differs. A sell is valued at the ask: (1.1010 - 1.1002) x 100000 x 1 lot x
// rate 1 gives the 80 dollars expected below.
FollowListModel order(QJsonObject changes = {})
{
    // surplusVolume and openVolume differ so that a test can tell which of them a row shows: 1 for
    // the open order, 2 for the closed one.
    QJsonObject json{{"followOrderId", "F1"},
                     {"userId", "7"},
                     {"symbol", "EURUSD"},
                     {"direction", "SELL"},
                     {"profitCurrency", "USD"},
                     {"askPrice", "1.1002"},
                     {"bidPrice", "1.1"},
                     {"openPrice", "1.1010"},
                     {"surplusVolume", "1"},
                     {"openVolume", "2"},
                     {"contractSize", "100000"},
                     {"askExchangeRate", "1"},
                     {"bidExchangeRate", "1"},
                     {"master", true},
                     {"profitPercent", "12.5"},
                     {"sl", "1.2"},
                     {"tp", ""},
                     {"totalCloseProfit", "-3"},
                     {"tradeOpen", true}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    // The optional is dereferenced unchecked, so the changes must leave a record that decodes.
    // didDecode runs after they are merged, so whatever it derives comes from the changed values.
    FollowListModel m = *JsonModel::fromJson<FollowListModel>(json);
    m.didDecode();
    return m;
}

class FollowViewsTest : public ::testing::Test
{
protected:
    // The shared session takes ownership of the object. TearDown clears it again, so user 1001
    // does not leak into tests outside this fixture.
    void SetUp() override { UserSession::setShared(std::make_unique<SignedIn>()); }
    void TearDown() override { UserSession::setShared(nullptr); }
};

// Two inputs take the button away: the order's userId being the session user's, and the row's
// isInFollowed flag. An order closed in full keeps it.
TEST_F(FollowViewsTest, RowOffersCopyOnlyOnOthersOrders)
{
    struct Case
    {
        const char *label;
        QJsonObject changes;
        bool inFollowed;
        bool copy;
    };
    for (const Case &c : {Case{"another master's order", {}, false, true},
                          Case{"the user's own order", {{"userId", "1001"}}, false, false},
                          Case{"an order the user copied", {}, true, false},
                          Case{"a fully closed order", {{"alreadyCloseAll", true}}, false, true}}) {
        SCOPED_TRACE(c.label);
        FollowListCell cell;
        cell.setupIfNeeded();
        // Set before setModel, because a later change of the flag does not show until the row is
        // drawn again.
        cell.isInFollowed = c.inFollowed;
        cell.setModel(order(c.changes));
        EXPECT_EQ(!cell.followButton()->isHidden(), c.copy);
    }
}

// One cell goes through an open and then a closed order, so the second half also proves that
// setModel replaces the earlier figures. Closing switches the lots from surplusVolume 1 to
// openVolume 2 and the profit to totalCloseProfit, -3.
TEST_F(FollowViewsTest, RowShowsTheOrdersFiguresAndFollowsItsProfitCurrency)
{
    FollowListCell cell;
    cell.setupIfNeeded();
    cell.setModel(order());
    EXPECT_EQ(cell.profitView()->topLabel()->text(), "+$80.00");
    EXPECT_EQ(cell.sltpView()->topLabel()->text(), "1.2/--");
    EXPECT_EQ(cell.lotsView()->topLabel()->text(), "1");
    // A rate named like the symbol is another pair; the profit currency's rate moves the profit at once.
    cell.didReceiveLatestRate(LatestRateModel{"EURUSD", "2", "2"});
    EXPECT_EQ(cell.profitView()->topLabel()->text(), "+$80.00");
    // The price gap is unchanged, so only the rate moves the profit: 80 x 1.5 = 120.
    cell.didReceiveLatestRate(LatestRateModel{"USD", "1.5", "1.5"});
    EXPECT_EQ(cell.profitView()->topLabel()->text(), "+$120.00");

    cell.setModel(order({{"master", false}, {"alreadyCloseAll", true}}));
    EXPECT_EQ(cell.profitRateLabel()->text(), "ROI: --");
    EXPECT_EQ(cell.lotsView()->topLabel()->text(), "2");
    EXPECT_EQ(cell.profitView()->topLabel()->text(), "-$3.00");
    // An open sell would move to 1.2 here. The closed one keeps the ask it was decoded with,
    // 1.1002.
    cell.didReceiveLatestQuotation(LatestQuotationModel{"EURUSD", 0, "1.2", "1.2"});
    EXPECT_EQ(cell.model()->currentPrice, "1.1002") << "a closed order follows nothing";
}

// On screen, every quote of the row's symbol redraws the whole row, also at an unchanged price: a change that
// waits for the next redraw (the copied mark set after the order) shows then. Another symbol's quote redraws nothing.
TEST_F(FollowViewsTest, RowOnScreenRedrawsWholeOnEachQuoteOfItsSymbol)
{
    // The window is really shown, since the redraw under test depends on the row being on screen.
    // It owns the cell as its child and deletes it.
    QWidget window;
    window.resize(375, 600);
    auto *cell = new FollowListCell(QStringLiteral("FollowListCell"), &window);
    cell->setupIfNeeded();
    cell->resize(375, int(FollowListCell::kHeight));
    cell->setModel(order());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Waits until no refresh frame is pending, for a second at most. A check made before that
    // could still see the row as it was before the redraw.
    const auto frame = [] { return QTest::qWaitFor([] { return !OnScreenRefresh::frameWaiting(); }, 1000); };
    ASSERT_TRUE(cell->followButton()->isVisible());
    cell->isInFollowed = true;
    EXPECT_TRUE(cell->followButton()->isVisible()) << "until the next redraw";

    cell->didReceiveLatestQuotation(LatestQuotationModel{"XAUUSD", 0, "2000", "1999"});
    ASSERT_TRUE(frame());
    EXPECT_TRUE(cell->followButton()->isVisible()) << "another symbol's quote";

    cell->didReceiveLatestQuotation(LatestQuotationModel{"EURUSD", 0, "1.1002", "1.1"});
    ASSERT_TRUE(frame());
    EXPECT_EQ(cell->model()->currentPrice, "1.1002") << "the price did not move";
    EXPECT_FALSE(cell->followButton()->isVisible()) << "the row was drawn again";
}

// The avatar's one-pixel ring is the row's grey.
TEST_F(FollowViewsTest, RowAvatarHasTheGreyRing)
{
    FollowListCell cell;
    cell.setupIfNeeded();
    cell.setModel(order({{"profilePhoto", ""}}));
    auto *avatar = cell.findChild<ImageView *>();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->borderWidth(), 1);
    EXPECT_EQ(avatar->borderColor().rgb(), Palette::rgb(0x979797).rgb());
}

// The detail card's avatar has no placeholder picture: without one it is its plain light circle.
TEST_F(FollowViewsTest, DetailCardAvatarWithoutAPictureIsItsPlainCircle)
{
    // An empty address and one that leads to no picture must end in the same look.
    for (const char *address : {"", "not an address"}) {
        SCOPED_TRACE(address);
        FollowDetailView card(order({{"profilePhoto", address}}));
        auto *avatar = card.findChild<ImageView *>();
        ASSERT_NE(avatar, nullptr);
        // grab draws the avatar into a pixmap without the card being shown.
        const QImage drawn = avatar->grab().toImage();
        const QColor light = Palette::lightBackground();
        // Several points inside the circle are compared, so something drawn over just a part of
        // it, such as its centre, is noticed too.
        for (const QPoint at : {QPoint(26, 26), QPoint(20, 30), QPoint(30, 15)})
            EXPECT_EQ(drawn.pixelColor(at).rgb(), light.rgb()) << at.x() << "," << at.y();
    }
}

// The follow button is as wide as the title it shows plus 24, in either state.
TEST_F(FollowViewsTest, FollowedMastersButtonFitsItsTitle)
{
    GeniusFocusedCell cell;
    cell.setupIfNeeded();
    cell.resize(375, int(GeniusFocusedCell::kHeight));
    GeniusFocusedModel master;
    master.masterId = QStringLiteral("7");
    master.nickname = QStringLiteral("Aurora");
    // The same cell is used for both states, so the second pass also checks that the button is
    // resized when its title changes from the followed to the unfollowed one.
    for (bool followed : {true, false}) {
        SCOPED_TRACE(followed);
        master.u_follow = followed;
        cell.setModel(master);
        KitButton *button = cell.followButton();
        const QString title = followed ? localized(QStringLiteral("Genius_Info_Focused"))
                                       : QStringLiteral("+ ") + localized(QStringLiteral("Genius_Info_FocusOn"));
        ASSERT_EQ(button->title(), title);
        // The expected width is measured with the button's own font and the localized title, so
        // the check holds for any language or font.
        EXPECT_EQ(button->width(), QFontMetrics(button->font()).horizontalAdvance(title) + 24);
        EXPECT_EQ(button->height(), 30);
    }
}

// Unknown amounts stay empty strings rather than zeros, while the model to be submitted already
// carries the lots from the seed.
TEST_F(FollowViewsTest, FollowPopupShowsNoMarginAndNoButtonTitleBeforeTheSymbolsDetail)
{
    CopyFlow::Seed seed;
    seed.symbolCode = QStringLiteral("EURUSD");
    seed.isBuy = true;
    seed.followOrderId = QStringLiteral("F1");
    seed.lots = QStringLiteral("0.10");
    // No server answers here: the detail never arrives.
    std::unique_ptr<FollowPopup> popup(FollowPopup::make(seed, nullptr));
    EXPECT_EQ(popup->totalLabel()->text(), QString());
    EXPECT_EQ(popup->marginLabel()->text(), QString());
    EXPECT_EQ(popup->actionButton()->title(), QString());
    EXPECT_EQ(popup->submitModel().lots, std::optional<QString>(QStringLiteral("0.10")));
}

TEST_F(FollowViewsTest, ProfitRankCardShowsTodaysDateAndTheEntrysPlace)
{
    ProfitRankInfoView card;
    // Before any entry is set the profit reads +$0, which differs from the "--" of an entry whose
    // profit is empty.
    EXPECT_EQ(card.profitView()->topLabel()->text(), "+$0");
    StatisticsProfitRankingInfoModel entry;
    entry.ranking = 12;
    entry.closeCount = 10000;
    entry.date = double(QDateTime(QDate(2024, 3, 7), QTime(12, 0)).toMSecsSinceEpoch());
    card.setStatistics(entry);
    // The pattern drops the month's leading zero but keeps the day's: 7 March reads 3/07.
    const QString today = QDate::currentDate().toString(QStringLiteral("M/dd"));
    EXPECT_EQ(card.titleLabel()->text(), "Profit rankings " + today) << "the device's date, not the entry's";
    EXPECT_EQ(card.profitView()->topLabel()->text(), "--") << "an empty profit is no +$";
    EXPECT_EQ(card.closeView()->topLabel()->text(), "10000");
    // Matching the surrounding markup makes 12 the whole content of its span, so 112 or 120 would
    // not pass.
    EXPECT_TRUE(card.rankingLabel()->text().contains(QStringLiteral(">12</span>")));
    // Setting no entry leaves the card as it was, so the count of 10000 is still there.
    card.setStatistics(std::nullopt);
    EXPECT_EQ(card.closeView()->topLabel()->text(), "10000");
}

TEST_F(FollowViewsTest, RecordCardGrowsWithItsRows)
{
    GeniusRecordModel record;
    record.surplusCloseCount = 3;
    GeniusRankInfoView card(record);
    ASSERT_EQ(card.rows().size(), 4);
    EXPECT_EQ(card.rows().at(0)->rightLabel()->text(), "3 times left");
    // A text of 400 digits cannot fit on one line at the card's width. A second card is built
    // because the record is handed over in the constructor.
    record.volume = QString(400, u'9');
    GeniusRankInfoView tall(record);
    EXPECT_GT(tall.height(), card.height()) << "a long text wraps and makes its row taller";
}

// A quote (of a symbol) or a rate (of a currency) as the market channel sends them.
struct Message
{
    // Selects the model that is built: a LatestRateModel when true, otherwise a
    // LatestQuotationModel.
    bool rate;
    const char *code;
    const char *ask;
    const char *bid;

    // Applies the message straight to a model. This is the reference the row's own figures are
    // compared with; the returned flag is not used by the tests here.
    bool applyTo(FollowListModel &m) const
    {
        return rate ? LiveTrade::apply(m, LatestRateModel{code, ask, bid})
                    : LiveTrade::apply(m, LatestQuotationModel{code, 0, ask, bid});
    }
    // Sends the same message through the row's entry points, the path under test.
    void sendTo(FollowListCell &cell) const
    {
        if (rate)
            cell.didReceiveLatestRate(LatestRateModel{code, ask, bid});
        else
            cell.didReceiveLatestQuotation(LatestQuotationModel{code, 0, ask, bid});
    }
};

// A row on another tab (its window shown, the row not) keeps only the last quote and rate and works them out when it
// shows or is read: the same figures as following every message in turn.
TEST_F(FollowViewsTest, RowOffScreenCatchesUpWhenShown)
{
    struct Case
    {
        const char *label;
        std::vector<Message> messages;
    };
    // The scripts are ones where keeping just the last message could go wrong. In the first, the
    // EUR rate arrives after the USD rate and must not push it out. In the third, the price ends
    // where it began, at 1.1002, but the rate is now 0.5, so the profit must still fall from 80 to
    // 40.
    const std::vector<Case> cases = {
        {"quotes, another symbol, then rates",
         {{false, "EURUSD", "1.0990", "1.0988"},
          {false, "GBPUSD", "9", "9"},
          {false, "EURUSD", "1.0982", "1.0980"},
          {true, "USD", "1.5", "1.4"},
          {true, "EUR", "3", "3"}}},
        {"a rate, then a quote at the price already held",
         {{true, "USD", "2", "1.9"}, {false, "EURUSD", "1.1002", "1.1"}}},
        {"a quote away and back, a rate between",
         {{false, "EURUSD", "1.2", "1.2"}, {true, "USD", "0.5", "0.5"}, {false, "EURUSD", "1.1002", "1.1"}}},
        {"other symbols and currencies only", {{false, "XAUUSD", "2000", "1999"}, {true, "JPY", "7", "7"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QWidget window;
        window.resize(375, 600);
        // The page between the window and the cell can be hidden on its own, which takes the row
        // off screen while its window stays shown.
        auto *page = new QWidget(&window);
        page->resize(375, 600);
        auto *cell = new FollowListCell(QStringLiteral("FollowListCell"), page);
        cell->setupIfNeeded();
        cell->resize(375, int(FollowListCell::kHeight));
        cell->setModel(order());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        page->hide();

        // Starts as an equal order and receives each message at once, while the hidden row may put
        // the work off.
        FollowListModel expected = order();
        for (const Message &m : c.messages) {
            m.applyTo(expected);
            m.sendTo(*cell);
        }
        page->show();
        EXPECT_EQ(cell->profitView()->topLabel()->text(), FollowTexts::signedMoney(expected.shownProfit()));
        EXPECT_EQ(cell->model()->currentPrice, expected.currentPrice);
        EXPECT_EQ(cell->model()->profit, expected.profit);
        EXPECT_EQ(cell->model()->u_priceChange, expected.u_priceChange);

        // Read while off screen, the row's copy is already current.
        page->hide();
        const Message later{false, "EURUSD", "1.0702", "1.07"};
        later.applyTo(expected);
        later.sendTo(*cell);
        EXPECT_EQ(cell->model()->currentPrice, expected.currentPrice);
        EXPECT_EQ(cell->model()->profit, expected.profit);
    }
}

// Masters' names are what their owners typed: on the podium one that looks like markup shows as typed.
TEST(FollowNames, PodiumNamesThatLookLikeMarkupShowAsTyped)
{
    // Three names go on each podium, and the modulo fills the last one from the start of the list:
    // with four cases the second podium gets cases 3, 0 and 1.
    const QList<HostileTexts::Case> cases = HostileTexts::cases();
    for (int first = 0; first < cases.size(); first += 3) {
        GeniusRankingModel ranking;
        for (int i = 0; i < 3; ++i) {
            GeniusRankingListModel entry;
            entry.nickname = cases.at((first + i) % cases.size()).text;
            entry.profitPercent = QStringLiteral("12.5");
            ranking.rankingList.append(entry);
        }
        ranking.didDecode();
        GeniusRankingHeaderView podium;
        podium.resize(375, int(GeniusRankingHeaderView::heightFor(375)));
        podium.setModel(ranking);
        podium.show();
        for (int i = 0; i < 3; ++i) {
            const HostileTexts::Case &c = cases.at((first + i) % cases.size());
            SCOPED_TRACE(c.label);
            bool found = false;
            // Each name is looked for on all three places, so the test does not depend on which
            // rank stands where.
            for (int place = 0; place < 3; ++place)
                found = found || HostileTexts::showsAsTyped(podium.place(place), c.text);
            EXPECT_TRUE(found);
        }
    }
}

} // namespace
