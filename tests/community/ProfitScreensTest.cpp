/*
 * Drives the community profit screens as real widgets in the sandbox's phone window: the daily
 * ranking, the list of posts, the home ticker, the reward popup and the statistics card. Ranking,
 * posts and popup data come from the sandbox broker; the ticker and the card are fed by hand.
 * Replies arrive through the event loop, so a test starts a load, waits with WAIT_TRUE and then
 * reads the labels. Broker failures and delays are set before the request they should hit. Ways
 * out of the screens are collected as strings in opened. User defaults, language and bundle info
 * outlive a test, so they are cleared or restored here.
 */
#include "CommunitySandbox.h"
#include "base/cell/BaseEmptyCell.h"
#include "base/popup/BasePopupView.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "class/community/controller/ProfitPostViewController.h"
#include "class/community/controller/ProfitRankingViewController.h"
#include "class/community/model/ProfitPostModel.h"
#include "class/community/popup/ProfitRankingPopup.h"
#include "class/community/view/HomeProfitPostCell.h"
#include "class/community/view/HomeProfitPostView.h"
#include "class/community/view/ProfitPostCell.h"
#include "class/community/view/ProfitRankingBottomView.h"
#include "class/community/view/ProfitRankingCell.h"
#include "class/community/view/ProfitRankingHeaderView.h"
#include "class/community/view/StatisticsCardView.h"
#include "extension/ui/Palette.h"
#include "platform/Bundle.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "platform/ui/LanguageFonts.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <chrono>
#include <thread>

namespace {

class ProfitScreensTest : public CommunitySandbox
{
protected:
    // Sends the click straight to the given widget, even if something else covers it. Use
    // tapOnScreen() where the test must also prove that the widget can be reached.
    static void tap(QWidget *view) { QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center()); }
    // Rows are addressed as {section, row}, counted from 0. The result is null when the table has
    // no cell there or the cell is of another class, such as the no-data row, so check it before
    // use.
    static ProfitRankingCell *rankingCell(ProfitRankingViewController *screen, int row)
    {
        return qobject_cast<ProfitRankingCell *>(screen->orv_table()->cellForRow({0, row}));
    }
    // Popups that are hidden but not yet deleted are still children of the window, so visibility
    // decides here and not mere existence.
    QList<BasePopupView *> shownPopups() const
    {
        QList<BasePopupView *> out;
        for (BasePopupView *p : phone.window->findChildren<BasePopupView *>())
            if (p->isVisible())
                out.append(p);
        return out;
    }
};

// A buy of 0.1 lots in which just the symbol and the profit vary. An empty profit is allowed and
// stands for a post without an amount.
ProfitPostModel post(const char *symbol, const char *profit)
{
    ProfitPostModel p;
    p.openDirection = QStringLiteral("BUY");
    p.symbol = QLatin1String(symbol);
    p.volume = QStringLiteral("0.1");
    p.profit = QLatin1String(profit);
    return p;
}

// Today's ranking page by page with the user's own entry; a day without the user clears the bar; an empty day shows
// one no-data row.
TEST_F(ProfitScreensTest, RankingByDayWithTheOwnEntry)
{
    // Pushing the screen is enough to load the first page of 20. The user's own place, 18, comes
    // with it and is shown in the bar under the list.
    auto *screen = push(new ProfitRankingViewController);
    WAIT_TRUE(screen->orv_datas().size() == 20);
    ProfitRankingBottomView *bar = screen->bottomView();
    EXPECT_EQ(bar->rankLabel()->text(), "18");
    EXPECT_EQ(bar->profitLabel()->text(), "Profit +412.50");
    EXPECT_EQ(bar->nickNameLabel()->text(), "Demo Trader");
    // The table sits on both sides of the medal border: row 2 is rank 3, the last with a medal and
    // the tall 90 height, while row 3 is rank 4, written "04" with a leading zero, without a medal
    // and 64 high.
    struct Row
    {
        int row;
        const char *rank;
        bool medal;
        double height;
    } rows[] = {{0, "1", true, 90}, {2, "3", true, 90}, {3, "04", false, 64}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.row);
        ProfitRankingCell *cell = rankingCell(screen, r.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->rankLabel()->text(), QLatin1String(r.rank));
        // isHidden() tells whether the medal itself was hidden, whatever its parents do;
        // isVisible() would also depend on every ancestor being shown.
        EXPECT_EQ(!cell->rankBackgroundView()->isHidden(), r.medal);
        EXPECT_EQ(screen->heightForRow(screen->orv_table(), {0, r.row}), r.height);
    }
    EXPECT_TRUE(rankingCell(screen, 0)->bonusLabel()->text().endsWith(" Points"));
    Screenshots::save(phone.window.get(), QStringLiteral("community-ranking-today"));

    // A later page that fails keeps the rows and the way on.
    community->setFailing(QStringLiteral("ranking"), true);
    // The rows cannot signal the end of this load because a failure leaves them at 20, so the wait
    // is on the loading flag instead.
    screen->loadNextPage();
    WAIT_TRUE(!screen->paging().isLoading());
    EXPECT_EQ(screen->orv_datas().size(), 20);
    EXPECT_FALSE(screen->paging().hasNoMore());
    EXPECT_EQ(bar->rankLabel()->text(), "18");
    community->setFailing(QStringLiteral("ranking"), false);
    // The retry has to fetch the page that failed: the 20 kept rows and its 5 make 25, and with
    // them the list is at its end.
    screen->loadNextPage();
    WAIT_TRUE(screen->orv_datas().size() == 25);
    EXPECT_TRUE(screen->paging().hasNoMore());

    // The day list: the date button opens it, a day chooses it.
    ProfitRankingHeaderView *header = screen->header();
    // The column titles shrink into their narrow columns instead of being cut.
    for (QLabel *title : {header->profitLabel(), header->bonusLabel()})
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width()) << title->text().toStdString();
    tap(header->dateButton());
    WAIT_TRUE(header->dateContainer()->isVisible());
    ASSERT_EQ(header->dateButtons().size(), 5);
    Screenshots::save(phone.window.get(), QStringLiteral("community-ranking-days"));
    // The position in the day list is the number of days back: 0 is today, 1 yesterday, and
    // position 3 further down gives daysAgo() == 3. Choosing a day closes the list and puts that
    // day's title on the date button.
    tap(header->dateButtons().at(1));
    EXPECT_FALSE(header->dateContainer()->isVisible());
    EXPECT_EQ(header->dateButton()->title(), header->dateButtons().at(1)->title());
    WAIT_TRUE(screen->orv_datas().size() == 12);
    // Yesterday's place, the one the launch popup reports.
    EXPECT_EQ(bar->rankLabel()->text(), "3");
    EXPECT_EQ(bar->profitLabel()->text(), "Profit +1523.60");

    tap(header->dateButton());
    tap(header->dateButtons().at(2));
    // The bar belongs to the chosen day, not to the user in general. If it were not emptied here,
    // yesterday's place 3 would stand under a ranking the user is not part of.
    WAIT_TRUE(screen->orv_datas().size() == 8);
    EXPECT_EQ(bar->rankLabel()->text(), "") << "the user is not ranked that day";
    EXPECT_EQ(bar->profitLabel()->text(), "");

    tap(header->dateButton());
    tap(header->dateButtons().at(3));
    // An empty day brings no row count to wait for, so the wait names the chosen day, the end of
    // loading and page 1. Without the day in the condition, the state left by the previous day
    // could satisfy it.
    WAIT_TRUE(screen->daysAgo() == 3 && !screen->paging().isLoading() && screen->paging().pageNo() == 1);
    EXPECT_TRUE(screen->orv_datas().isEmpty());
    // The data stays empty while the table still reports one row: the no-data row is made by the
    // screen and is not an entry in orv_datas(). Code that indexes the data by table row has to
    // allow for that.
    EXPECT_EQ(screen->numberOfRows(screen->orv_table(), 0), 1);
    EXPECT_GT(screen->heightForRow(screen->orv_table(), {0, 0}), 300);
    Screenshots::save(phone.window.get(), QStringLiteral("community-ranking-empty-day"));
}

// A failed first page is an empty day: the no-data row under the day list, which stays in reach, and no cover or
// network error over the list. Another day's rows replace the shown ones only when its reply comes.
TEST_F(ProfitScreensTest, RankingFailedDayShowsTheNoDataRowUnderTheDayList)
{
    // The failure is switched on before the push because the push itself starts the first load.
    community->setFailing(QStringLiteral("ranking"), true);
    auto *screen = push(new ProfitRankingViewController);
    WAIT_TRUE(!screen->paging().isLoading());
    EXPECT_TRUE(screen->orv_datas().isEmpty());
    EXPECT_EQ(screen->numberOfRows(screen->orv_table(), 0), 1);
    auto *empty = qobject_cast<BaseEmptyCell *>(screen->orv_table()->cellForRow({0, 0}));
    ASSERT_NE(empty, nullptr) << "the no-data row";
    // Both places are checked, since a load view could be attached to the whole screen or to the
    // table alone. Either would cover the day list or the no-data row.
    EXPECT_EQ(PageLoadView::pageLoadView(screen), nullptr);
    EXPECT_EQ(PageLoadView::pageLoadView(screen->orv_table()), nullptr);
    ProfitRankingHeaderView *header = screen->header();
    ASSERT_TRUE(header->isVisible());
    Screenshots::save(phone.window.get(), QStringLiteral("community-ranking-failed-day"));

    community->setFailing(QStringLiteral("ranking"), false);
    // These taps go through the window, so a cover lying over the header would catch them and the
    // day list would not open.
    tapOnScreen(header->dateButton());
    WAIT_TRUE(header->dateContainer()->isVisible());
    tapOnScreen(header->dateButtons().at(1));
    WAIT_TRUE(screen->orv_datas().size() == 12);
    const QString first = screen->rowAt(0)->nickname;

    // Holding back the ranking reply for 400 ms leaves time to look at the screen while today's
    // rows are still on their way. Other requests are answered as usual.
    server->setReplyFilter([](const SandboxRequest &request, SandboxReply &reply) {
        if (request.path == QLatin1String("/follow/master/profitRankingList"))
            reply.delayMs = 400;
    });
    tapOnScreen(header->dateButton());
    tapOnScreen(header->dateButtons().at(0));
    ASSERT_TRUE(screen->paging().isLoading());
    // The old rows are compared by count and by first nickname, so that neither clearing the list
    // nor filling it early goes unnoticed.
    EXPECT_EQ(screen->orv_datas().size(), 12) << "yesterday's rows until today's come";
    EXPECT_EQ(screen->rowAt(0)->nickname, first);
    EXPECT_EQ(PageLoadView::pageLoadView(screen), nullptr) << "no cover over the day list";
    WAIT_TRUE(screen->orv_datas().size() == 20);
}

// The posts load under the header with nothing over them; a failed first page shows the network error, no retry.
TEST_F(ProfitScreensTest, ProfitPostsFailedFirstPageShowsTheNetworkError)
{
    community->setFailing(QStringLiteral("posts"), true);
    // Without the delay the failure could arrive while push() is still waiting for the screen to
    // show, and the loading state checked below would already be over.
    server->setReplyFilter([](const SandboxRequest &request, SandboxReply &reply) {
        if (request.path == QLatin1String("/front/common/profitPost"))
            reply.delayMs = 300;
    });
    auto *screen = push(new ProfitPostViewController);
    ASSERT_TRUE(screen->paging().isLoading());
    EXPECT_EQ(PageLoadView::pageLoadView(screen), nullptr) << "no loading cover";
    expectNetworkErrorWithoutRetry(screen->orv_table());
}

TEST_F(ProfitScreensTest, ProfitPostsPagesAndCopy)
{
    auto *screen = push(new ProfitPostViewController);
    WAIT_TRUE(screen->orv_datas().size() == 20);
    // The data is there before the table has laid out its cells, so the cells need a wait of their
    // own; front() on an empty list would be undefined.
    WAIT_TRUE(!screen->orv_table()->visibleCells().empty());
    auto *cell = qobject_cast<ProfitPostCell *>(screen->orv_table()->visibleCells().front());
    ASSERT_NE(cell, nullptr);
    // The newest post, as the broker made it from its market.
    const QJsonObject &newest = community->posts.first();
    EXPECT_EQ(cell->nickNameL()->text(), "Aurora Vance");
    EXPECT_EQ(cell->contentV()->topLabel()->text(),
              QStringLiteral("%1 XAUUSD 0.5 lots")
                  .arg(newest[QStringLiteral("openDirection")].toString() == u"BUY" ? "Buy" : "Sell"));
    // The broker's profit is not a fixed number, so the expected text is made by the model's own
    // formatter from the served value. This checks that the cell shows the right post, not how
    // amounts are formatted.
    ProfitPostModel served;
    served.profit = newest[QStringLiteral("profit")].toString();
    EXPECT_TRUE(served.isGain());
    EXPECT_EQ(cell->profitV()->topLabel()->text(), served.listProfitText());
    EXPECT_TRUE(cell->timeL()->text().endsWith("ago"));
    Screenshots::save(phone.window.get(), QStringLiteral("community-profit-posts"));
    tap(cell->copyB());
    // Comparing the whole list also proves that the tap opened nothing besides the symbol.
    EXPECT_EQ(opened, QStringList{"symbol XAUUSD"});
    screen->loadNextPage();
    WAIT_TRUE(screen->orv_datas().size() == 30);
    EXPECT_TRUE(screen->paging().hasNoMore());
}

// The ticker runs through its posts and starts over; it moves only by its timer; a tap opens the page of all posts.
TEST_F(ProfitScreensTest, TickerRollsAndOpensThePage)
{
    HomeProfitPostView ticker(home);
    ticker.show();
    EXPECT_EQ(ticker.width(), 375);
    EXPECT_EQ(ticker.height(), 44);
    EXPECT_EQ(ticker.currentIndex(), -1);
    EXPECT_FALSE(ticker.isTicking());

    // The first post is current after this call, so the steps below start at index 1 and come back
    // to 0 after the third post. The three profits cover a gain, a loss and a missing amount.
    ticker.setProfitPosts({post("EURUSD", "12.3"), post("XAUUSD", "-4.5"), post("US30", "")});
    EXPECT_TRUE(ticker.isTicking());
    struct Step
    {
        int index;
        const char *amount;
        bool gain;
    } steps[] = {{1, "-$4.5", false}, {2, "--", false}, {0, "+$12.3", true}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.index);
        ticker.scrollToNext();
        EXPECT_EQ(ticker.currentIndex(), s.index);
        // The index moves at once, but the cell may take over its post later, so the test waits
        // for the matching symbol before reading the labels. The symbols differ, which makes the
        // match unambiguous.
        WAIT_TRUE(ticker.currentCell()->model() &&
                  ticker.currentCell()->model()->symbol == ticker.profitPosts().at(s.index).symbol);
        EXPECT_EQ(ticker.currentCell()->amountLabel()->text(), QLatin1String(s.amount));
        // A post without an amount, shown as "--", takes the same colour as a loss.
        EXPECT_EQ(ticker.currentCell()->amountLabel()->palette().color(QPalette::WindowText),
                  s.gain ? Palette::increase() : Palette::decrease());
    }
    EXPECT_EQ(ticker.currentCell()->titleLabel()->text(), "Buy EURUSD 0.1 lots");
    tap(&ticker);
    EXPECT_EQ(opened, QStringList{"profit page"});

    ticker.setProfitPosts({post("EURUSD", "1")});
    EXPECT_FALSE(ticker.isTicking()) << "one post has nothing to roll to";
    ticker.setProfitPosts({});
    EXPECT_EQ(ticker.currentIndex(), -1);
}

// The reward popup shows once per user and day; "Use Now" goes to the points mall once the popup has gone.
TEST_F(ProfitScreensTest, RankingPopupOncePerDay)
{
    std::optional<ProfitRankingPopupModel> record;
    // A separate flag is needed because an empty record is also a possible answer; waiting on the
    // record alone could not tell that from no answer yet.
    bool answered = false;
    ProfitRankingPopup::request([&](std::optional<ProfitRankingPopupModel> r) {
        record = r;
        answered = true;
    });
    WAIT_TRUE(answered);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->inRankingList);
    const QString key = record->shownKey(QStringLiteral("u1"));
    UserDefaults::standard().remove(key);

    // Each pass needs its own day, as the mark is kept per user and date: the first uses the
    // served date, the second "01-01". Marks from an earlier run are removed first, or
    // presentOnce() would return null.
    for (bool useNow : {true, false}) {
        SCOPED_TRACE(useNow ? "Use Now" : "close");
        ProfitRankingPopupModel day = *record;
        day.date = useNow ? record->date : QStringLiteral("01-01");
        UserDefaults::standard().remove(day.shownKey(QStringLiteral("u1")));
        QPointer<ProfitRankingPopup> popup = ProfitRankingPopup::presentOnce(day, QStringLiteral("u1"));
        ASSERT_TRUE(popup);
        EXPECT_TRUE(UserDefaults::standard().boolValue(day.shownKey(QStringLiteral("u1"))));
        // Written without waiting for the store's own write after a turn of the event loop, so a run that ends
        // first still keeps it back next time.
        const auto onDisk = [&] {
            QFile stored(UserDefaults::standard().filePath());
            return stored.open(QIODevice::ReadOnly) &&
                   stored.readAll().contains(day.shownKey(QStringLiteral("u1")).toUtf8());
        };
        bool written = onDisk();
        // Waits at most 200 times 10 ms, about two seconds. Waiting with QTest::qWait() would turn
        // the event loop and let the store's delayed write hide a missing sync.
        for (int i = 0; i < 200 && !written; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10)); // no events: only the popup's sync writes
            written = onDisk();
        }
        EXPECT_TRUE(written);
        EXPECT_EQ(ProfitRankingPopup::presentOnce(day, QStringLiteral("u1")), nullptr) << "shown once";
        WAIT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->width(), 259);
        EXPECT_TRUE(popup->contentLabel()->text().contains("$1523.6"));
        Screenshots::save(phone.window.get(), QStringLiteral("community-ranking-popup"));
        opened.clear();
        tap(useNow ? popup->actionButton() : popup->closeButton());
        // The popup may be deleted once it has closed, which empties the QPointer, so null counts
        // as closed.
        WAIT_TRUE(popup.isNull() || !popup->isVisible());
        WAIT_TRUE(shownPopups().isEmpty());
        // The extra turn of the event loop gives a late navigation time to be recorded; without it
        // the close button's empty list could be read too early.
        QTest::qWait(50);
        EXPECT_EQ(opened, useNow ? QStringList{"points mall"} : QStringList{});
    }
    // The date "02-02" is not used above, so the refusal comes from inRankingList and not from a
    // mark left by the loop.
    ProfitRankingPopupModel unranked = *record;
    unranked.inRankingList = false;
    unranked.date = QStringLiteral("02-02");
    EXPECT_EQ(ProfitRankingPopup::presentOnce(unranked, QStringLiteral("u1")), nullptr);
}

// In every language the popup's title stays on its picture, whole: white text that ran down into the white card
// below would be lost there (the German and Japanese subtitles are longer).
TEST_F(ProfitScreensTest, RankingPopupTitleStaysOnItsPicture)
{
    std::optional<ProfitRankingPopupModel> record;
    bool answered = false;
    ProfitRankingPopup::request([&](std::optional<ProfitRankingPopupModel> r) {
        record = r;
        answered = true;
    });
    WAIT_TRUE(answered);
    ASSERT_TRUE(record);
    for (const char *code : {"en", "de", "ja"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(Localization::shared().setLanguage(QLatin1String(code)));
        LanguageFonts::apply(QLatin1String(code));
        // All three languages use the same user and date, so the mark of the previous pass has to
        // go before the popup can appear again.
        UserDefaults::standard().remove(record->shownKey(QStringLiteral("u2")));
        QPointer<ProfitRankingPopup> popup = ProfitRankingPopup::presentOnce(*record, QStringLiteral("u2"));
        ASSERT_TRUE(popup);
        WAIT_TRUE(popup->isVisible());
        QLabel *title = popup->titleLabel();
        const QRect area = title->geometry();
        EXPECT_GE(area.top(), 5);
        EXPECT_LE(area.bottom(), 91) << "the title runs off its 91-point picture";
        // heightForWidth() gives the height the wrapped text needs at the label's real width. If
        // that is more than the label has, the last line is cut even though the label itself stays
        // on the picture.
        EXPECT_LE(title->heightForWidth(title->width()), title->height()) << "the title is cut";
        Screenshots::save(phone.window.get(), QStringLiteral("community-ranking-popup-%1").arg(QLatin1String(code)));
        tap(popup->closeButton());
        WAIT_TRUE(popup.isNull() || !popup->isVisible());
        WAIT_TRUE(shownPopups().isEmpty());
    }
    // Language and fonts apply to the whole process, and other tests compare English texts.
    Localization::shared().setLanguage(QStringLiteral("en"));
    LanguageFonts::apply(QStringLiteral("en"));
}

TEST_F(ProfitScreensTest, StatisticsCard)
{
    // The columns share what is left after 90 points of spacing: (375 - 90) / 2 = 142.5 and (414 -
    // 90) / 2 = 162. Of the 90, 30 lie between the columns, as checked at the end of the loop.
    EXPECT_DOUBLE_EQ(StatisticsCardView::columnWidth(375), 142.5);
    EXPECT_DOUBLE_EQ(StatisticsCardView::columnWidth(414), 162);
    struct Case
    {
        const char *label;
        QVariantMap info;
        const char *greeting;
    } cases[] = {{"named", {{"CFBundleDisplayName", "Veltra Trading"}}, "Arrived at Veltra Trading"},
                 {"no name", {{"CFBundleName", "x"}}, "Arrived at "}};
    const QVariantMap kept = Bundle::infoDictionary();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Bundle::setInfoDictionary(c.info);
        StatisticsCardView card(home);
        card.show();
        EXPECT_EQ(card.height(), 188);
        EXPECT_EQ(card.titleView()->topLabel()->text(), QLatin1String(c.greeting));
        card.setModel(StatisticsModel{QStringLiteral("12.5"), QStringLiteral("1700000000000")});
        EXPECT_TRUE(card.titleView()->bottomLabel()->text().isEmpty());
        EXPECT_TRUE(card.registerView()->bottomLabel()->text().isEmpty());
        EXPECT_TRUE(card.profitView()->bottomLabel()->text().isEmpty());
        WAIT_TRUE(card.registerView()->width() > 0);
        // Widget sizes are whole pixels, so 142.5 cannot be met exactly and a tolerance of 1 is
        // needed.
        EXPECT_NEAR(card.registerView()->width(), 142.5, 1);
        EXPECT_NEAR(card.profitView()->width(), 142.5, 1);
        EXPECT_NEAR(card.profitView()->x() - (card.registerView()->x() + card.registerView()->width()), 30, 1);
    }
    // The dictionary is shared by the process, so the one kept before the loop goes back for later
    // tests.
    Bundle::setInfoDictionary(kept);
}

} // namespace
