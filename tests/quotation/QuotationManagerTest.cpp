/*
 * Tests the manager of the symbol catalogue and the watch list with a fake server that holds its
 * answers until the test releases them, so overlapping and late replies can be staged exactly.
 * Building a manager sends one catalogue and one watch-list request; from then on the tests watch
 * the request queues, the completions, the change notifications and the lists. Login state comes
 * from the fixture's token, which the request context reads through a callback. The cached
 * catalogue sits in the shared user defaults, so the fixture clears it before and after a test.
 */
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/model/QuotationListMerge.h"
#include "network/RequestContext.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Categories = QList<QuotationCategoryModel>;
using Symbols = QList<QuotationSymbolModel>;

QuotationSymbolModel symbol(const QString &code, const QString &ask = "1", const QString &bid = "1")
{
    QuotationSymbolModel m;
    m.symbolCode = code;
    m.ask = ask;
    m.bid = bid;
    return m;
}

// A server that answers when the test says so.
struct FakeServer
{
    // Unanswered requests, oldest first. The length of either queue is the number of requests
    // still out, which is what the tests count.
    QList<std::function<void(std::optional<Categories>)>> categoryCalls;
    QList<std::function<void(std::optional<Symbols>)>> watchCalls;
    // Unlike the two queues this is a history: answering an upload does not remove it, so tests
    // pick the first or the last entry. The text is the uploaded list of codes.
    QList<std::pair<QString, QuotationManager::BoolBlock>> uploads;

    // The functions capture this server's address, so it has to stay in place while a manager uses
    // them. Assigning a new FakeServer to the fixture's member empties the queues but keeps the
    // address. The returned handles are default ones, as there is no real request behind them.
    QuotationManager::Api api()
    {
        QuotationManager::Api a;
        a.categories = [this](auto done) {
            categoryCalls.append(done);
            return QuotationManager::Handle();
        };
        a.watchList = [this](auto done) {
            watchCalls.append(done);
            return QuotationManager::Handle();
        };
        a.updateWatchList = [this](const QString &codes, QuotationManager::BoolBlock done) {
            uploads.append({codes, done});
            return QuotationManager::Handle();
        };
        return a;
    }
    // The callback is taken off the queue before it runs, so it may send another request from
    // inside and the queue then holds just the new one. There must be a request waiting.
    void answerCategories(std::optional<Categories> list) { categoryCalls.takeFirst()(std::move(list)); }
    void answerWatchList(std::optional<Symbols> list) { watchCalls.takeFirst()(std::move(list)); }
};

class QuotationManagerTest : public ::testing::Test
{
protected:
    // The cached catalogue is removed so that a manager starts with none. The token callback reads
    // the member each time it is asked, so a test changes the login state by assigning to it. The
    // observer counts the watch-list notifications.
    void SetUp() override
    {
        UserDefaults::standard().remove(QuotationManager::cacheKey());
        RequestContext::shared().reset();
        RequestContext::shared().setTokenProvider([this] { return token; });
        NotificationCenter::shared().addObserver(&observer, notificationName(CommonNotificationType::watchListChanged),
                                                 [this](const Notification &) { ++posts; });
    }
    // The token callback and the observer's function both capture the fixture, so they have to be
    // removed before it is destroyed.
    void TearDown() override
    {
        NotificationCenter::shared().removeObserver(&observer);
        RequestContext::shared().reset();
        UserDefaults::standard().remove(QuotationManager::cacheKey());
    }

    // A manager whose start-up requests have been answered with this catalogue and watch list.
    std::unique_ptr<QuotationManager> loaded(const Categories &categories, const Symbols &watch)
    {
        // The constructor has sent both requests by the time it returns, which is why they can be
        // answered right away.
        auto m = std::make_unique<QuotationManager>(server.api(), false);
        server.answerCategories(categories);
        server.answerWatchList(watch);
        // Loading the lists may post as well. Counting starts after it.
        posts = 0;
        return m;
    }

    // EURUSD is in both categories, so the tick test can check that every copy of a symbol is
    // updated.
    static Categories catalogue()
    {
        return {{"FX", "Forex", {symbol("EURUSD"), symbol("GBPUSD")}}, {"HOT", "Hot", {symbol("EURUSD")}}};
    }

    FakeServer server;
    QString token = "t1";
    QObject observer;
    int posts = 0;
};

TEST_F(QuotationManagerTest, ConcurrentCategoryWaitersShareOneRequest)
{
    QuotationManager m(server.api(), false);
    QStringList calls;
    // The start-up request is still out, so these three only join its waiters. One answer must
    // then complete all of them, in the order they asked.
    for (const char *name : {"a", "b", "c"})
        m.requestCategorySymbolList([&calls, name](bool ok) { calls.append(QString(name) + (ok ? "+" : "-")); });
    ASSERT_EQ(server.categoryCalls.size(), 1) << "start-up request shared by the three screens";
    server.answerCategories(catalogue());
    EXPECT_EQ(calls, QStringList({"a+", "b+", "c+"}));
    EXPECT_EQ(m.categorySymbolList.size(), 2);
    // Reads the stored text back straight after the reply. It has to be a JSON array with one
    // entry per category.
    const auto cached =
        QJsonDocument::fromJson(UserDefaults::standard().stringValue(QuotationManager::cacheKey()).toUtf8());
    EXPECT_EQ(cached.array().size(), 2);
    EXPECT_FALSE(m.isLoadingCategories());

    // A failure keeps the catalogue and tells every waiter.
    m.requestCategorySymbolList([&calls](bool ok) { calls.append(ok ? "d+" : "d-"); });
    server.answerCategories(std::nullopt);
    EXPECT_EQ(calls.last(), "d-");
    EXPECT_EQ(m.categorySymbolList.size(), 2);
}

TEST_F(QuotationManagerTest, WaiterQueuedDuringCompletionIsServed)
{
    QuotationManager m(server.api(), false);
    std::optional<bool> late;
    // The inner request is made while the completions of the first are running. If it joined the
    // finished request, its completion would be lost or given an answer that came before it asked.
    m.requestCategorySymbolList([&](bool) { m.requestCategorySymbolList([&](bool ok) { late = ok; }); });
    server.answerCategories(catalogue());
    // This tests the optional itself: it is still empty, so the completion has not run. A
    // completion with false would be a value and is compared with == elsewhere.
    EXPECT_FALSE(late) << "not served by the finished request";
    ASSERT_EQ(server.categoryCalls.size(), 1) << "a fresh request serves it";
    server.answerCategories(catalogue());
    EXPECT_EQ(late, true);
}

TEST_F(QuotationManagerTest, CachedCatalogueAtStart)
{
    struct Case
    {
        const char *label;
        QString stored;
        int categories;
    };
    // The cache is taken whole or not at all. In the third case the first entry is fine, but the
    // second has a text for its symbol list, so the result is 0 categories and not 1.
    const Case cases[] = {
        {"valid cache", R"([{"categoryCode":"FX","symbolList":[{"symbolCode":"EURUSD"}]}])", 1},
        {"not a list", R"({"categoryCode":"FX"})", 0},
        {"an entry fails", R"([{"categoryCode":"FX"},{"symbolList":"x"}])", 0},
        {"garbage", "[[", 0},
    };
    for (const auto &c : cases) {
        UserDefaults::standard().setString(QuotationManager::cacheKey(), c.stored);
        FakeServer fresh;
        QuotationManager m(fresh.api(), false);
        EXPECT_EQ(m.categorySymbolList.size(), c.categories) << c.label;
        // A valid cache only fills the time until the reply: both requests go out whatever was
        // stored.
        EXPECT_EQ(fresh.categoryCalls.size(), 1) << c.label;
        EXPECT_EQ(fresh.watchCalls.size(), 1) << c.label;
    }
}

// The cached copy is written off the main thread; what the next run reads is the latest reply as it came, also
// when the run ends right after it or a tick changes the catalogue meanwhile.
TEST_F(QuotationManagerTest, TheNextRunStartsFromTheLatestReply)
{
    struct Case
    {
        const char *label;
        bool twoReplies;
        bool quitAtOnce;
    };
    const Case cases[] = {
        {"one reply, then a quit at once", false, true},
        {"one reply, written before the quit", false, false},
        {"two replies, then a quit at once", true, true},
        {"two replies, written before the quit", true, false},
    };
    // Remembered so that this same file can be opened again after the standard store has been
    // pointed elsewhere.
    const QString file = UserDefaults::standard().filePath();
    QTemporaryDir elsewhere;
    const Categories later = {{"IDX", "Indices", {symbol("US30", "2", "2")}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        {
            QuotationManager m(server.api(), false);
            server.answerCategories(catalogue());
            if (c.twoReplies) {
                m.requestCategorySymbolList();
                server.answerCategories(later);
            }
            // Moves EURUSD to a bid of 1.4 in the manager's memory. The next run must still read
            // 1, the value in the reply, so the cached copy may not pick up ticks. After two
            // replies the symbol is no longer in the catalogue and the tick has nothing to change.
            m.didReceiveLatestQuotation({"EURUSD", 1, "1.5", "1.4"});
            // The start-up watch-list request stays unanswered in this test. Its callback belongs
            // to a manager that ends with this block, so it is dropped and does not pile up over
            // the cases.
            server.watchCalls.clear();
            // Separates the two kinds of case: here the write is finished before the manager goes,
            // while in the others it may still be pending when the run ends.
            if (!c.quitAtOnce)
                UserDefaults::standard().waitForWrites();
        }
        // The run ends (its store goes with whatever it had left to write); the next one opens the file afresh.
        UserDefaults::setStandardFile(elsewhere.filePath(QStringLiteral("other.ini")));
        UserDefaults::setStandardFile(file);
        FakeServer fresh;
        const QuotationManager next(fresh.api(), false);
        const Categories expected = c.twoReplies ? later : catalogue();
        ASSERT_EQ(next.categorySymbolList.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const auto &category = next.categorySymbolList.at(i);
            EXPECT_EQ(category.categoryCode, expected.at(i).categoryCode);
            ASSERT_EQ(category.symbolList.size(), expected.at(i).symbolList.size());
            for (qsizetype j = 0; j < expected.at(i).symbolList.size(); ++j) {
                EXPECT_EQ(category.symbolList.at(j).symbolCode, expected.at(i).symbolList.at(j).symbolCode);
                EXPECT_EQ(category.symbolList.at(j).bid, expected.at(i).symbolList.at(j).bid) << "as the reply had it";
            }
        }
        // Without this the next case would find the catalogue of this one and could pass although
        // nothing new was written.
        UserDefaults::standard().remove(QuotationManager::cacheKey());
    }
}

TEST_F(QuotationManagerTest, AddAndRemoveAlwaysComplete)
{
    struct Case
    {
        const char *label;
        bool add;
        QString code;
        QString wantList;
        bool uploaded;
        std::optional<bool> wantCompletion; // before any upload answer
    };
    // No value means that the caller waits for the upload. True at once means the list already is
    // as asked, and false that the code is empty or not in the catalogue. Neither of these may
    // upload or notify.
    const Case cases[] = {
        {"add a catalogue symbol", true, "GBPUSD", "EURUSD,GBPUSD", true, std::nullopt},
        {"add one already listed", true, "EURUSD", "EURUSD", false, true},
        {"add one missing from the catalogue", true, "XAUUSD", "EURUSD", false, false},
        {"add an empty code", true, "", "EURUSD", false, false},
        {"remove a listed symbol", false, "EURUSD", "", true, std::nullopt},
        {"remove one not listed", false, "GBPUSD", "EURUSD", false, true},
        {"remove an empty code", false, "", "EURUSD", false, false},
    };
    for (const auto &c : cases) {
        // Empties the queues and the upload history left by the previous case, so loaded() finds
        // exactly its own two requests.
        server = FakeServer();
        auto m = loaded(catalogue(), {symbol("EURUSD")});
        std::optional<bool> done;
        const auto completion = [&done](bool ok) { done = ok; };
        if (c.add)
            m->addWatchSymbol(c.code, completion);
        else
            m->removeWatchSymbol(c.code, completion);
        Symbols list = m->watchList;
        QStringList codes;
        for (const auto &s : list)
            codes.append(s.symbolCode);
        EXPECT_EQ(codes.join(','), c.wantList) << c.label;
        // The list has changed and the notification is out before the upload is answered. Only the
        // completion waits for the server.
        EXPECT_EQ(server.uploads.size(), c.uploaded ? 1 : 0) << c.label;
        EXPECT_EQ(posts, c.uploaded ? 1 : 0) << c.label;
        EXPECT_EQ(done, c.wantCompletion) << c.label;
        if (c.uploaded) {
            // The upload carries the whole list joined by commas and not just the change: adding
            // GBPUSD sends "EURUSD,GBPUSD".
            EXPECT_EQ(server.uploads.first().first, c.wantList) << c.label;
            server.uploads.first().second(true);
            EXPECT_EQ(done, true) << c.label;
        }
    }
}

TEST_F(QuotationManagerTest, RemoveTakesEveryDuplicateAndEmptyListUploadsEmptyText)
{
    // Both EURUSD rows have to go in one call, leaving GBPUSD alone. That is the first of the two
    // uploads counted below.
    auto m = loaded(catalogue(), {symbol("EURUSD"), symbol("GBPUSD"), symbol("EURUSD")});
    m->removeWatchSymbol("EURUSD");
    ASSERT_EQ(m->watchList.size(), 1);
    // Emptying the list directly sends nothing; the call after it does. An empty list still has to
    // be uploaded, or the server would keep its old one.
    m->watchList.clear();
    m->updateWatchList();
    ASSERT_EQ(server.uploads.size(), 2);
    EXPECT_EQ(server.uploads.last().first, "");
}

TEST_F(QuotationManagerTest, FailedUploadRestoresTheServersList)
{
    auto m = loaded(catalogue(), {symbol("EURUSD")});
    std::optional<bool> done;
    m->addWatchSymbol("GBPUSD", [&](bool ok) { done = ok; });
    ASSERT_EQ(m->watchList.size(), 2);
    // A refused upload makes the manager ask for the server's list again, since its own already
    // contains the added symbol.
    server.uploads.first().second(false);
    EXPECT_FALSE(done) << "waits for the server's list";
    ASSERT_EQ(server.watchCalls.size(), 1);
    server.answerWatchList(Symbols{symbol("EURUSD")});
    // The reload worked, but the caller asked for an addition and that failed, so the answer is
    // false.
    EXPECT_EQ(done, false);
    ASSERT_EQ(m->watchList.size(), 1);
    EXPECT_EQ(m->watchList.first().symbolCode, "EURUSD");

    // The reload itself failing still completes the caller.
    done.reset();
    m->addWatchSymbol("GBPUSD", [&](bool ok) { done = ok; });
    // The upload from the first half is still in the history, so the new one is the last entry.
    server.uploads.last().second(false);
    // With no list to restore from, the completion must run all the same, or the caller would wait
    // for ever.
    server.answerWatchList(std::nullopt);
    EXPECT_EQ(done, false);
}

// A watch-list answer that the list has moved past since it was asked for leaves the newer list, and still
// completes its caller.
TEST_F(QuotationManagerTest, AnOvertakenWatchListAnswerIsDropped)
{
    using Step = std::function<void(QuotationManager &)>;
    const Step nothing = [](QuotationManager &) {};
    struct Case
    {
        const char *name;
        Symbols start;
        Step before;    // ahead of the request
        Step meanwhile; // while it is out
        bool uploadsAnswered;
        const char *expected;
        bool laterFirst = true; // of two requests out, the later one answers first
    };
    // In the first three cases a change made here makes the answer outdated: the server may have
    // put its list together before it knew of the change. The last two have two requests out, and
    // the later one counts whichever answer comes first.
    const Case cases[] = {
        {"a star removed, its upload done",
         {symbol("EURUSD"), symbol("GBPUSD")},
         nothing,
         [](QuotationManager &m) { m.removeWatchSymbol("GBPUSD"); },
         true,
         "EURUSD"},
        {"a star added, its upload under way",
         {symbol("EURUSD")},
         nothing,
         [](QuotationManager &m) { m.addWatchSymbol("GBPUSD"); },
         false,
         "EURUSD,GBPUSD"},
        {"asked after an upload the server has not confirmed",
         {symbol("EURUSD")},
         [](QuotationManager &m) { m.addWatchSymbol("GBPUSD"); },
         nothing,
         false,
         "EURUSD,GBPUSD"},
        {"a later request answered first",
         {symbol("EURUSD")},
         nothing,
         [](QuotationManager &m) { m.requestWatchList(); },
         true,
         "NEWER"},
        {"a later request answered last",
         {symbol("EURUSD")},
         nothing,
         [](QuotationManager &m) { m.requestWatchList(); },
         true,
         "NEWER",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server = FakeServer();
        auto m = loaded(catalogue(), c.start);
        c.before(*m);
        std::optional<bool> done;
        // This is the request whose answer has been overtaken by the time it arrives, and its
        // completion is the one followed below.
        m->requestWatchList([&](bool ok) { done = ok; });
        c.meanwhile(*m);
        if (c.uploadsAnswered) {
            for (const auto &upload : std::as_const(server.uploads))
                upload.second(true);
        }
        // A second request is out only in the cases that ask again in the meantime.
        const bool later = server.watchCalls.size() == 2;
        if (later && c.laterFirst)
            server.watchCalls.takeLast()(Symbols{symbol("NEWER")});
        // Answers the older request with a list holding OLD, which must not show up in the result
        // in any case.
        server.answerWatchList(Symbols{symbol("EURUSD"), symbol("OLD")});
        if (later && !c.laterFirst) {
            // Its own answer was dropped while a newer request is still out, so the first caller
            // is not told yet. It completes when the newer list is in.
            EXPECT_FALSE(done) << "waits for the later answer";
            server.answerWatchList(Symbols{symbol("NEWER")});
        }
        EXPECT_EQ(QuotationListMerge::joinedCodes(m->watchList), c.expected);
        // A dropped answer is no failure for the caller: the watch list is at least as new as the
        // one it asked for.
        EXPECT_EQ(done, true);
    }
}

TEST_F(QuotationManagerTest, TicksUpdateEveryCategoryButNotTheWatchList)
{
    auto m = loaded(catalogue(), {symbol("EURUSD")});
    // The tick reaches the FX and the HOT copy of EURUSD alike. Both bids go from 1 to 1.1.
    m->didReceiveLatestQuotation({"EURUSD", 1, "1.2", "1.1"});
    EXPECT_EQ(m->categorySymbolList.at(0).symbolList.at(0).bid, "1.1");
    EXPECT_EQ(m->categorySymbolList.at(1).symbolList.at(0).bid, "1.1");
    EXPECT_EQ(m->categorySymbolList.at(0).symbolList.at(1).bid, "1") << "other symbols untouched";
    // The watch list holds its own copy of the symbol, and this call leaves that copy alone.
    EXPECT_EQ(m->watchList.at(0).bid, "1");
    // The direction comes from comparing the bids: 1 to 1.1 is an increase.
    EXPECT_EQ(m->findSymbol("EURUSD")->u_bidRiseType, CommonDirectionType::increase);
    EXPECT_FALSE(m->findSymbol("NOPE"));
}

TEST_F(QuotationManagerTest, LoginStateAndForeground)
{
    auto m = loaded(catalogue(), {symbol("EURUSD")});
    m->refreshDataIfNeed();
    EXPECT_TRUE(server.categoryCalls.isEmpty() && server.watchCalls.isEmpty()) << "filled lists are not reloaded";

    // The token has to change before the notification, because the manager looks at the login
    // state while handling it.
    token.clear();
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    EXPECT_TRUE(m->watchList.isEmpty()) << "emptied at logout";
    // The emptying at logout goes without a watch-list notification.
    EXPECT_EQ(posts, 0);
    ASSERT_EQ(server.watchCalls.size(), 1);
    server.answerWatchList(Symbols{symbol("GBPUSD")});
    EXPECT_EQ(m->watchList.first().symbolCode, "GBPUSD") << "the logged-out list becomes the watch list";

    // A reply that belongs to the previous login state is dropped.
    m->requestWatchList();
    // The request just made belongs to the logged-out state and is still unanswered when the login
    // follows.
    token = "t2";
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    // The login sends a request of its own beside the old one, so two are out. The older is
    // answered first.
    ASSERT_EQ(server.watchCalls.size(), 2);
    server.answerWatchList(Symbols{symbol("OLD")});
    // The reply for the logged-out state is ignored, and login, unlike logout, has not emptied the
    // list: GBPUSD stays until the new reply replaces it.
    EXPECT_EQ(m->watchList.first().symbolCode, "GBPUSD");
    server.answerWatchList(Symbols{symbol("NEW")});
    EXPECT_EQ(m->watchList.first().symbolCode, "NEW");

    // Empties both lists by hand, because filled ones are not reloaded, as the start of this test
    // shows. With nothing in them, the change of reachability must send one request for each.
    m->categorySymbolList.clear();
    m->watchList.clear();
    NotificationCenter::shared().post(CommonNotificationType::reachabilityChanged);
    EXPECT_EQ(server.categoryCalls.size(), 1);
    EXPECT_EQ(server.watchCalls.size(), 1);
}

} // namespace
