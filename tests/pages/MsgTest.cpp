/*
 * Tests messages from the JSON models through the paged list controller up to the message centre
 * page, with replies made by the fixture. Requests are collected in `seen`, and the handlers read
 * the fixture's fields when a request arrives, so a test changes the next reply by setting a field
 * first. Replies come back through the event loop; the tests therefore wait for a visible result
 * before they compare, or pause briefly where the point is that nothing more happens.
 */
#include "pages/base/get/RefreshWidget.h"
#include "pages/global/ModuleContext.h"
#include "pages/ui/page/msg/MsgController.h"
#include "pages/ui/page/msg/MsgItemWidget.h"
#include "pages/ui/page/msg/MsgListController.h"
#include "pages/ui/page/msg/MsgListPageView.h"
#include "pages/ui/page/msg/MsgPage.h"
#include "pages/widget/TabBarWidget.h"

#include "PageHarness.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QJsonArray>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>

using namespace lumen;

TEST(MsgModels, everyKeyIsOptional)
{
    struct Case
    {
        const char *label;
        const char *json;
        std::optional<qint64> id;
        const char *title;
        // Null stands for the date of millisecond 1. The loop formats that one itself, because the
        // text depends on the machine's time zone.
        const char *date;
    };
    // A time of zero counts as no time and shows "--". An id sent as text is taken when it is a
    // number; other text leaves the id empty without spoiling the rest of the message.
    const Case cases[] = {
        {"nothing", "{}", std::nullopt, "", "--"},
        {"all keys", R"({"id":7,"title":"T","content":"C","link":"https://x","time":1})", 7, "T", nullptr},
        {"time zero", R"({"time":0})", std::nullopt, "", "--"},
        {"a digit text id", R"({"id":"42"})", 42, "", "--"},
        {"a text id leaves it empty", R"({"id":"SYSTEM-1","title":"Hi"})", std::nullopt, "Hi", "--"},
        {"null title", R"({"title":null})", std::nullopt, "", "--"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const MsgModel m = MsgModel::fromJson(QJsonDocument::fromJson(c.json).object());
        EXPECT_EQ(m.id, c.id);
        EXPECT_EQ(m.title.value_or(QString()), QString::fromUtf8(c.title));
        const QString date = c.date ? QString::fromUtf8(c.date)
                                    : QDateTime::fromMSecsSinceEpoch(1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        EXPECT_EQ(m.getMsgDate(), date);
        // The second pass is compared with the first and not with the input, since an id sent as
        // the text "42" is held as a number.
        EXPECT_EQ(MsgModel::fromJson(m.toJson()).toJson(), m.toJson()) << "toJson writes the keys back";
    }
    const MsgTypeModel type = MsgTypeModel::fromJson(
        QJsonDocument::fromJson(R"({"typeCode":"SYSTEM","typeDesc":"System","unreadCount":3})").object());
    EXPECT_EQ(type.typeCode, QStringLiteral("SYSTEM"));
    EXPECT_EQ(type.unreadCount, 3);
    EXPECT_FALSE(type.icon.has_value());
}

namespace {

// Messages of a type, pages of `perPage`, `pages` pages in all; or a failure.
QJsonObject pageOf(const QString &type, int pageNo, int perPage, int pages)
{
    // Past the last page the list stays empty. With `pages` at 0 even page 1 is empty and haveNext
    // is false, which is how the empty list is made.
    QJsonArray list;
    if (pageNo <= pages) {
        for (int i = 1; i <= perPage; ++i) {
            // Numbers run on across pages: with 3 per page, page 2 starts at (2 - 1) * 3 + 1 = 4,
            // so a title tells which page a row came from.
            const int n = (pageNo - 1) * perPage + i;
            // Odd messages get a link and even ones an empty string; the card test relies on this.
            // The time is in milliseconds and grows by one with each message.
            list.append(
                QJsonObject{{QStringLiteral("id"), n},
                            {QStringLiteral("title"), QStringLiteral("%1 %2").arg(type).arg(n)},
                            {QStringLiteral("content"), QStringLiteral("Body %1").arg(n)},
                            {QStringLiteral("link"), n % 2 ? QStringLiteral("tallyvane://qmz/app/main") : QString()},
                            {QStringLiteral("time"), 1765929600000.0 + n}});
        }
    }
    return QJsonObject{{QStringLiteral("haveNext"), pageNo < pages}, {QStringLiteral("list"), list}};
}

// Supplies the message endpoints for the tests below. The defaults give two server types and two
// pages of three messages, and the row and tab counts expected in the tests follow from them.
class MsgTest : public PageHarness
{
protected:
    void SetUp() override
    {
        PageHarness::SetUp();
        // Both list paths share one handler. It goes by the type and page number asked for and
        // ignores pageSize: `perPage` alone sets how many rows come back.
        for (const QString &path :
             {QStringLiteral("/front/message/list"), QStringLiteral("/front/message/notice/list")})
            answer(QStringLiteral("GET"), path, [this](const Seen &s) {
                // Read on each request, so a test can fail one load and let the next succeed.
                if (failLists)
                    return SandboxReply::error(500, QStringLiteral("Messages are resting"));
                return SandboxReply::envelope(pageOf(s.params.value(QStringLiteral("type")),
                                                     s.params.value(QStringLiteral("pageNo")).toInt(), perPage, pages));
            });
        answer(QStringLiteral("GET"), QStringLiteral("/front/message/type"), [this](const Seen &) { return types; });
    }

    // Writes each list request as its path and "type/page/size", such as "SYSTEM/2/20", so a whole
    // run of loads can be compared at once, order included. The types request is left out.
    QList<std::pair<QString, QString>> listRequests() const
    {
        QList<std::pair<QString, QString>> out;
        for (const Seen &s : seen) {
            if (s.path != u"/front/message/type")
                out.append({s.path, s.params.value(QStringLiteral("type")) + u'/' +
                                        s.params.value(QStringLiteral("pageNo")) + u'/' +
                                        s.params.value(QStringLiteral("pageSize"))});
        }
        return out;
    }

    SandboxReply types =
        SandboxReply::envelope(QJsonArray{QJsonObject{{QStringLiteral("typeCode"), QStringLiteral("SYSTEM")},
                                                      {QStringLiteral("typeDesc"), QStringLiteral("System")}},
                                          QJsonObject{{QStringLiteral("typeCode"), QStringLiteral("BONUS")},
                                                      {QStringLiteral("typeDesc"), QStringLiteral("Bonus")}}});
    // Fewer than the 20 rows the controller asks for, on both pages. The footer is idle after page
    // 1 and at its end after page 2, so haveNext decides that and not the row count.
    int perPage = 3;
    int pages = 2;
    bool failLists = false;
};

// Runs the event loop until the condition holds, for at most 3 seconds. A timeout returns false,
// so callers wrap it in ASSERT_TRUE to stop before they read data that did not arrive.
bool waitFor(const std::function<bool()> &done)
{
    return QTest::qWaitFor(done, 3000);
}

TEST_F(MsgTest, listPathsParametersAndPaging)
{
    struct Case
    {
        const char *label;
        const char *type;
        const char *path;
    };
    const Case cases[] = {
        {"announcements", "NOTICE", "/front/message/notice/list"},
        {"a server type", "SYSTEM", "/front/message/list"},
        {"the bonus record list", "BONUS", "/front/message/list"},
    };
    // The controllers below are built directly, without the message page. They borrow http() from
    // the root, so a page has to be opened first.
    open(QStringLiteral("/html"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Forgets the requests of the case before, so that the count of one below belongs to this
        // list.
        seen.clear();
        MsgListController list(root->context()->http(), QString::fromUtf8(c.type));
        // Starts the load of page 1. The refresh state is optional: here the controller works
        // without one.
        list.initPullLoading();
        ASSERT_TRUE(waitFor([&] { return list.pageState() != BaseGetPageController::loading; }));
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen.first().path, QString::fromUtf8(c.path));
        EXPECT_EQ(seen.first().params.value(QStringLiteral("pageNo")), QStringLiteral("1"));
        EXPECT_EQ(seen.first().params.value(QStringLiteral("pageSize")), QStringLiteral("20"));
        EXPECT_EQ(seen.first().params.value(QStringLiteral("type")), QString::fromUtf8(c.type));
        EXPECT_EQ(list.messages().size(), 3);
        EXPECT_EQ(list.pageState(), BaseGetPageController::content);
    }

    // Load-more appends the next page; a pull-down reload asks for page 1 and replaces the list.
    seen.clear();
    // Declared before the list so that it is destroyed after it, as the controller is handed its
    // address.
    RefreshState control;
    MsgListController list(root->context()->http(), QStringLiteral("SYSTEM"));
    list.initPullLoading(&control);
    ASSERT_TRUE(waitFor([&] { return list.messages().size() == 3; }));
    // Page 2 is the last of two: its 3 rows follow the first 3, and haveNext is false.
    list.onLoadMore();
    ASSERT_TRUE(waitFor([&] { return list.messages().size() == 6; }));
    EXPECT_EQ(control.footer(), RefreshState::Footer::noMoreData) << "the last page says no more";
    EXPECT_EQ(list.messages().last().title, QStringLiteral("SYSTEM 6"));
    list.onLoadRefresh();
    // Waits for the header and not for the row count, because the completed state is what tells
    // the view that the pull is over.
    ASSERT_TRUE(waitFor([&] { return control.header() == RefreshState::Header::completed; }));
    EXPECT_EQ(list.messages().size(), 3);
    EXPECT_EQ(control.footer(), RefreshState::Footer::idle) << "a fresh first page lets the footer load again";

    // A failed next page rolls the page number back, so the next pull-up asks for the same page again.
    failLists = true;
    list.onLoadMore();
    ASSERT_TRUE(waitFor([&] { return control.footer() == RefreshState::Footer::failed; }));
    // The error state does not mean an empty list: it describes the last load, while the rows of
    // earlier pages remain.
    EXPECT_EQ(list.pageState(), BaseGetPageController::error);
    EXPECT_EQ(list.messages().size(), 3) << "the loaded rows stay";
    failLists = false;
    list.onLoadMore();
    ASSERT_TRUE(waitFor([&] { return list.messages().size() == 6; }));
    // In order: the first load, the next page, the reload, the failed page 2 and its retry.
    // Without the roll-back the last entry would ask for page 3.
    const QList<std::pair<QString, QString>> expected{
        {QStringLiteral("/front/message/list"), QStringLiteral("SYSTEM/1/20")},
        {QStringLiteral("/front/message/list"), QStringLiteral("SYSTEM/2/20")},
        {QStringLiteral("/front/message/list"), QStringLiteral("SYSTEM/1/20")},
        {QStringLiteral("/front/message/list"), QStringLiteral("SYSTEM/2/20")},
        {QStringLiteral("/front/message/list"), QStringLiteral("SYSTEM/2/20")}};
    EXPECT_EQ(listRequests(), expected);
}

TEST_F(MsgTest, anOlderReplyIsDropped)
{
    open(QStringLiteral("/html"));
    MsgListController list(root->context()->http(), QStringLiteral("SYSTEM"));
    // The event loop does not run between these three calls, so all three loads are under way
    // together and the last one has to win.
    list.initPullLoading();
    list.onLoadMore(); // replaced by the pull below before either answers
    list.onLoadRefresh();
    ASSERT_TRUE(waitFor([&] { return seen.size() == 3; }));
    // A dropped reply leaves no sign to wait for, so a fixed pause gives the older ones time to
    // arrive. If the page 2 reply were still appended, there would be more than 3 rows.
    QTest::qWait(100);
    EXPECT_EQ(list.messages().size(), 3) << "only the latest load's page is shown";
    EXPECT_EQ(list.messages().first().title, QStringLiteral("SYSTEM 1"));
}

TEST_F(MsgTest, centreShowsTheAnnouncementTabFirstThenTheServersTypes)
{
    struct Case
    {
        const char *label;
        SandboxReply reply;
        QStringList tabs;
        const char *toast;
    };
    // The first case copies `types` here, before the loop overwrites that field. In the failing
    // case even the announcement tab is absent, although the server does not list it: tabs are
    // built only once the types have arrived.
    const Case cases[] = {
        {"server types follow in their order",
         types,
         {QStringLiteral("Announcements"), QStringLiteral("System"), QStringLiteral("Bonus")},
         ""},
        {"no server types", SandboxReply::envelope(QJsonArray()), {QStringLiteral("Announcements")}, ""},
        {"the types request fails",
         SandboxReply::error(500, QStringLiteral("Messages are resting")),
         {},
         "Messages are resting"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        seen.clear();
        // Set before the page opens, because opening it sends the types request.
        types = c.reply;
        open(QStringLiteral("/message/center"));
        auto *page = qobject_cast<MsgPage *>(root->topPage());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(waitFor([&] { return !seenAt(QStringLiteral("/front/message/type")).isEmpty(); }));
        // The wait above ends when the request is seen, not when its reply has been handled. The
        // failing case leaves the tabs empty, so there is no change in them to wait for.
        QTest::qWait(100);
        EXPECT_EQ(page->controller()->getTabs(), c.tabs);
        // One stacked page for each tab, at the same index; the tests below pick their lists by
        // that index.
        EXPECT_EQ(page->pages()->count(), c.tabs.size());
        EXPECT_EQ(root->toastText(), QString::fromUtf8(c.toast));
        if (!c.tabs.isEmpty()) {
            // The first tab's list loads when it shows: the announcements.
            ASSERT_TRUE(waitFor([&] { return !seenAt(QStringLiteral("/front/message/notice/list")).isEmpty(); }));
            EXPECT_EQ(seenAt(QStringLiteral("/front/message/notice/list")).first().params.value(QStringLiteral("type")),
                      QStringLiteral("NOTICE"));
        }
    }
}

TEST_F(MsgTest, tabsLoadWhenShownKeepTheirRowsAndCardsOpenTheirLinks)
{
    open(QStringLiteral("/message/center"));
    auto *page = qobject_cast<MsgPage *>(root->topPage());
    // The announcements and the two server types. The pages exist only after the types reply, so
    // widget(0) must not be read earlier.
    ASSERT_TRUE(waitFor([&] { return page->pages()->count() == 3; }));
    auto *notices = qobject_cast<MsgListPageView *>(page->pages()->widget(0));
    ASSERT_TRUE(waitFor([&] { return notices->rows().size() == 3; }));
    // isVisible() is also false when a parent is hidden, so this shows that the whole list is on
    // display.
    for (QWidget *card : notices->rows())
        EXPECT_TRUE(card->isVisible());
    Screenshots::save(root.get(), QStringLiteral("pages-message-centre"));
    EXPECT_TRUE(seenAt(QStringLiteral("/front/message/list")).isEmpty()) << "other tabs load when first shown";

    // A card with a link opens it through the app; one without does nothing.
    auto cards = notices->findChildren<MsgItemWidget *>();
    // Stops here on a wrong count, as the clicks below index into the list.
    ASSERT_EQ(cards.size(), 3);
    // Message 2 has an even number and so no link. It is clicked first: had it opened something,
    // that address would lead the list and the comparison below would fail.
    QTest::mouseClick(cards.at(1), Qt::LeftButton, {}, cards.at(1)->rect().center()); // no link
    QTest::mouseClick(cards.at(0), Qt::LeftButton, {}, cards.at(0)->rect().center());
    ASSERT_TRUE(waitFor([&] { return host.openedUrls().size() == 1; }));
    EXPECT_EQ(host.openedUrls(), QStringList{QStringLiteral("tallyvane://qmz/app/main")});

    // The second tab loads once; back on the first, its rows are still there and nothing reloads.
    auto *bar = page->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_TRUE(waitFor([&] { return seenAt(QStringLiteral("/front/message/list")).size() == 1; }));
    EXPECT_EQ(seenAt(QStringLiteral("/front/message/list")).first().params.value(QStringLiteral("type")),
              QStringLiteral("SYSTEM"));
    auto *system = qobject_cast<MsgListPageView *>(page->pages()->widget(1));
    ASSERT_TRUE(waitFor([&] { return system->rows().size() == 3; }));
    Screenshots::save(root.get(), QStringLiteral("pages-message-centre-system"));
    // Each tab is visited a second time. The pause then gives an unwanted reload time to show up
    // in the request counts, which must stay at one for each path.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QTest::qWait(100);
    EXPECT_EQ(seenAt(QStringLiteral("/front/message/notice/list")).size(), 1);
    EXPECT_EQ(seenAt(QStringLiteral("/front/message/list")).size(), 1);
    EXPECT_EQ(notices->rows().size(), 3);

    // Pulling the list down reloads page 1 and replaces the rows; pulling up at the end loads the next page.
    QWidget *viewport = system->scrollArea()->viewport();
    // The drag goes to the viewport, which receives a scroll area's mouse events. It moves 100
    // pixels down, and the release ends the pull.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(viewport, QPoint(100, 200));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 200));
    ASSERT_TRUE(waitFor([&] { return seenAt(QStringLiteral("/front/message/list")).size() == 2; }));
    EXPECT_EQ(seenAt(QStringLiteral("/front/message/list")).last().params.value(QStringLiteral("pageNo")),
              QStringLiteral("1"));
    // The request is counted before its reply has been handled, so the next drag waits until the
    // header has left its refreshing state.
    ASSERT_TRUE(waitFor([&] { return system->refreshState()->header() != RefreshState::Header::refreshing; }));
    // A drag of 150 pixels up asks for page 2, which also shows that the reload set the page
    // number back to 1: 3 rows become 6.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 300));
    QTest::mouseMove(viewport, QPoint(100, 150));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 150));
    ASSERT_TRUE(waitFor([&] { return system->rows().size() == 6; }));
    EXPECT_EQ(seenAt(QStringLiteral("/front/message/list")).last().params.value(QStringLiteral("pageNo")),
              QStringLiteral("2"));
}

TEST_F(MsgTest, anEmptyOrFailedListShowsTheNoDataView)
{
    struct Case
    {
        const char *label;
        int pages;
        bool fails;
    };
    // Zero pages make a successful reply with no rows. The failed case has pages to give, but the
    // list handler answers with an error; the types request still succeeds in both, so the tabs
    // appear.
    const Case cases[] = {{"empty", 0, false}, {"failed", 2, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Both fields are set before the page opens, since the first tab loads its list as soon as
        // it shows.
        pages = c.pages;
        failLists = c.fails;
        open(QStringLiteral("/message/center"));
        auto *page = qobject_cast<MsgPage *>(root->topPage());
        ASSERT_TRUE(waitFor([&] { return page->pages()->count() == 3; }));
        auto *list = qobject_cast<MsgListPageView *>(page->pages()->widget(0));
        ASSERT_TRUE(waitFor([&] { return list->showsNoData(); }));
        EXPECT_TRUE(list->rows().isEmpty());
        // Unlike a failed types request, which does show its message as a toast, a failed list is
        // reported by the no-data view alone.
        EXPECT_TRUE(root->toastText().isEmpty()) << "a list failure shows no toast";
        if (c.fails)
            Screenshots::save(root.get(), QStringLiteral("pages-message-no-data"));
    }
}

} // namespace
