/*
 * Checks where floating windows open, how many may be open, where a dragged one settles, and how
 * the list is stored per user and refreshed with prices. The fixture drives a real manager against
 * fake services. Opened windows land in UserDefaults under a key made from the current user id; a
 * login change or a user-info notification reads them back and asks for prices, which the tests
 * answer when it suits them. The last test runs the manager with the app's own hooks over a fake
 * shared session.
 */
#include "class/home/floating/manager/FloatingWindowManager.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"
#include "tool/session/UserSession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Record = FloatingWindowManager::Record;

// Turns a rectangle into text so that a failed comparison prints its four numbers. arg() keeps six
// significant digits, enough for the quarter-point values used here; a finer difference would go
// unnoticed.
std::string str(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// One analytics call as the manager made it; the fixture keeps them in call order.
struct Event
{
    QString name;
    QVariantMap values;
};

// A manager on a 375-wide screen with default windows 128 from the top, a session the test controls and fakes
// that record events, toasts and price requests.
class FloatingWindowManagerTest : public ::testing::Test
{
protected:
    // Tests also call this at the top of a case loop, so that each case gets a fresh manager and
    // an empty store. It does not put token and userId back, so a test that changes them keeps its
    // values.
    void SetUp() override
    {
        UserDefaults::standard().clear();
        events.clear();
        toasts.clear();
        priceRequests.clear();
        pendingPrices.clear();
        manager.reset();
        manager = std::make_unique<FloatingWindowManager>();
        manager->setScreen({375, 812}, 128);
        FloatingWindowServices services;
        // The hooks read the fixture's fields at call time, so a test signs out or switches user
        // by assigning token or userId and then telling the manager.
        services.token = [this] { return token; };
        services.userId = [this] { return userId; };
        services.logAnalyticsEvent = [this](const QString &name, const QVariantMap &values) {
            events.push_back({name, values});
        };
        services.showToast = [this](const QString &text) { toasts.append(text); };
        services.requestPrices = [this](const QStringList &codes, FloatingWindowServices::PriceCompletion done) {
            priceRequests.append(codes);
            // Kept instead of called, so a test can answer late, more than once, or after the
            // manager is gone.
            pendingPrices.push_back(std::move(done));
        };
        manager->setServices(services);
    }

    // Adds windows and then moves them to the given tops and sides, as drags would.
    void placeWindows(const QList<QPointF> &origins)
    {
        for (const QPointF &origin : origins) {
            // The index doubles as the symbol number, so a second call goes on with S2 after S0
            // and S1 instead of repeating a code.
            const auto index = manager->floatingWindowModels().size();
            // The manager first picks a place of its own. The total must stay within five windows:
            // after a refused add, last() would be an older window and the next line would move
            // that one.
            manager->addFloatingWindow(QStringLiteral("S%1").arg(index), QStringLiteral("1"), QStringLiteral("1"));
            manager->floatingWindowModels().last()->setFrame(QRectF(origin, QSizeF(55, 55)));
        }
    }

    QStringList codes() const
    {
        QStringList out;
        for (const Record &r : manager->floatingWindowModels())
            out.append(r->symbolCode);
        return out;
    }

    // Empty means signed out, whatever userId holds.
    QString token = QStringLiteral("token");
    // Picks the stored list; without a value the list goes under the UNLOGIN key.
    std::optional<QString> userId = QStringLiteral("42");
    std::vector<Event> events;
    QStringList toasts;
    QList<QStringList> priceRequests;
    std::vector<FloatingWindowServices::PriceCompletion> pendingPrices;
    // Declared last so that it is destroyed first, while the fields its hooks use still exist.
    std::unique_ptr<FloatingWindowManager> manager;
};

// The search goes through the right column, then the left, then above a column's head. Within a
// column a gap is taken before the place below the last window: tops 128 and 400 give 223,
// although there is room further down.
TEST_F(FloatingWindowManagerTest, PlacesNewWindowByColumnRules)
{
    struct Case
    {
        const char *label;
        double screenHeight;
        QList<QPointF> existing;
        QRectF expected;
    };
    // Windows are 55 square, so the right column is at 375 - 55 = 320. Stacking adds 55 + 40 = 95
    // to a top: 128, 223, 318. On a 350-high screen a window at 318 would end at 373, so a column
    // with 128 and 223 is full. Tops 128 and 278 are no gap, because a window at 223 would end at
    // 278 with no spacing left; the new one goes to 278 + 95 = 373.
    const Case cases[] = {
        {"first window at the default right place", 812, {}, {320, 128, 55, 55}},
        {"second stacks 95 below the first", 812, {{320, 128}}, {320, 223, 55, 55}},
        {"fifth stacks below four", 812, {{320, 128}, {320, 223}, {320, 318}, {320, 413}}, {320, 508, 55, 55}},
        {"tops 128 and 400 leave a gap at 223", 812, {{320, 128}, {320, 400}}, {320, 223, 55, 55}},
        {"gap found after sorting by top", 812, {{320, 400}, {320, 128}}, {320, 223, 55, 55}},
        {"bottoms exactly 150 apart are no gap", 812, {{320, 128}, {320, 278}}, {320, 373, 55, 55}},
        {"full right column starts the left column", 350, {{320, 128}, {320, 223}}, {0, 128, 55, 55}},
        {"left column stacks below", 350, {{320, 128}, {320, 223}, {0, 128}}, {0, 223, 55, 55}},
        {"left column gap", 350, {{320, 128}, {320, 223}, {0, 20}, {0, 280}}, {0, 115, 55, 55}},
        // 560 - 468 - 40 = 52: room for spacing but not for the window; it would end 3 points below the screen.
        {"below the column only when the window fits on screen",
         560,
         {{320, 128}, {320, 223}, {320, 318}, {320, 413}},
         {0, 128, 55, 55}},
        {"both full: above the right head on equal tops",
         350,
         {{320, 150}, {320, 280}, {0, 150}, {0, 280}},
         {320, 55, 55, 55}},
        {"both full: above the higher left head", 350, {{320, 150}, {320, 280}, {0, 140}, {0, 280}}, {0, 45, 55, 55}},
        {"both full: a place above the screen is kept inside it",
         300,
         {{320, 60}, {320, 200}, {0, 70}, {0, 210}},
         {320, 0, 55, 55}},
        {"a stored column beyond the screen's width is pulled back", 812, {{500, 128}}, {320, 223, 55, 55}},
    };
    for (const Case &c : cases) {
        // Comes before setScreen(), since it puts the height back to 812.
        SetUp();
        manager->setScreen({375, c.screenHeight}, 128);
        placeWindows(c.existing);
        manager->addFloatingWindow(QStringLiteral("NEW"), QStringLiteral("1.5"), QStringLiteral("1.4"));
        // Only after an accepted add is last() the new window.
        ASSERT_EQ(manager->floatingWindowModels().size(), c.existing.size() + 1) << c.label;
        const Record added = manager->floatingWindowModels().last();
        EXPECT_EQ(added->symbolCode, QStringLiteral("NEW")) << c.label;
        // With both columns full the place is 95 above the higher head: 150 - 95 = 55 on the right
        // when the heads are level, 140 - 95 = 45 on the left. A top of 60 would give -35, which
        // is raised to 0.
        EXPECT_EQ(str(added->frame()), str(c.expected)) << c.label;
        EXPECT_TRUE(QRectF(0, 0, 375, c.screenHeight).contains(added->frame())) << c.label;
    }
}

TEST_F(FloatingWindowManagerTest, NewWindowKeepsBidAndPreviousCloseAndSendsOpenEvent)
{
    manager->addFloatingWindow(QStringLiteral("EURUSD"), QStringLiteral("1.08412"), QStringLiteral("1.08"));
    // value(0) gives a null record on an empty list, so the check that follows ends the test
    // instead of a crash.
    const Record r = manager->floatingWindowModels().value(0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->price, QStringLiteral("1.08412"));
    EXPECT_EQ(r->yc, QStringLiteral("1.08"));
    // Frame fields are texts, and whole numbers keep one decimal.
    EXPECT_EQ(r->x, QStringLiteral("320.0"));
    EXPECT_EQ(r->width, QStringLiteral("55.0"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, QStringLiteral("floating_window"));
    EXPECT_EQ(events[0].values, (QVariantMap{{QStringLiteral("key"), QStringLiteral("open")}}));
}

TEST_F(FloatingWindowManagerTest, LimitIsTestedBeforeDuplicate)
{
    struct Case
    {
        const char *label;
        int open;
        QString code;
        int toasts;
        int count;
    };
    // S0 with five open gives the message although it already has a window; with the duplicate
    // test first it would be silent. With four open the same code is dropped without a message.
    const Case cases[] = {
        {"sixth new symbol refused with the message", 5, QStringLiteral("NEW"), 1, 5},
        {"symbol that has a window, at the limit: message too", 5, QStringLiteral("S0"), 1, 5},
        {"symbol that has a window below the limit: silent", 4, QStringLiteral("S0"), 0, 4},
        {"new symbol below the limit opens", 4, QStringLiteral("NEW"), 0, 5},
    };
    for (const Case &c : cases) {
        SetUp();
        QList<QPointF> origins;
        for (int i = 0; i < c.open; ++i)
            origins.append({320, 128 + 95.0 * i});
        placeWindows(origins);
        // Placing the windows sent open events of its own; without this a refused add could not be
        // seen to send none.
        events.clear();
        const QStringList before = codes();
        manager->addFloatingWindow(c.code, QStringLiteral("1"), QStringLiteral("1"));
        EXPECT_EQ(toasts.size(), c.toasts) << c.label;
        if (c.toasts) {
            EXPECT_EQ(toasts[0], QStringLiteral("The APP can support up to 5 floating windows.")) << c.label;
        }
        EXPECT_EQ(manager->floatingWindowModels().size(), c.count) << c.label;
        // Equal counts mean that the add was refused, so the order of the list must be untouched
        // too.
        if (c.count == c.open) {
            EXPECT_EQ(codes(), before) << c.label;
            EXPECT_TRUE(events.empty()) << c.label;
        }
    }
}

TEST_F(FloatingWindowManagerTest, RemoveDropsEveryRecordOfTheCodeAndAlwaysReportsClose)
{
    placeWindows({{320, 128}, {320, 223}, {320, 318}});
    QSignalSpy removed(manager.get(), &FloatingWindowManager::windowRemoved);
    events.clear();
    manager->removeFloatingWindow(QStringLiteral("S1"));
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("S0"), QStringLiteral("S2")}));
    // No window has this code, yet the call still logs close and emits windowRemoved, so a
    // listener has to cope with a code it does not know.
    manager->removeFloatingWindow(QStringLiteral("NONE"));
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("S0"), QStringLiteral("S2")}));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].values.value(QStringLiteral("key")), QStringLiteral("close"));
    EXPECT_EQ(removed.count(), 2);
    // Nothing here calls saveFloatingWindows(): the removal itself updates the store.
    const auto stored = UserDefaults::standard().array(QStringLiteral("kFloatingWindowCacheKey_42"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 2);
}

TEST_F(FloatingWindowManagerTest, SnapFrameSettlesAtTheNearerEdgeUnlessItOverlaps)
{
    struct Case
    {
        const char *label;
        QPointF dropped;
        QList<QPointF> others;
        QRectF expected;
    };
    // Where the drag began. It differs from every settled frame below, so a return to it cannot be
    // mistaken for a normal drop.
    const QRectF origin(0, 600, 55, 55);
    // The centre decides the side: 160 + 27.5 = 187.5 is half of 375 and goes right, 159.5 + 27.5
    // = 187 goes left. Dropped at 330, the window would cover part of the one spanning 300 to 355
    // and goes back; at 355 the edges only touch.
    const Case cases[] = {
        {"centre on the centre line goes right", {160, 300}, {}, {320, 300, 55, 55}},
        {"centre just left of the line goes left", {159.5, 300}, {}, {0, 300, 55, 55}},
        {"height stays as dragged, also off the safe area", {30, 2}, {}, {0, 2, 55, 55}},
        {"overlapping another window goes back to the origin", {300, 330}, {{320, 300}}, origin},
        {"touching edges only do not overlap", {300, 355}, {{320, 300}}, {320, 355, 55, 55}},
        {"a window on the other side does not matter", {300, 300}, {{0, 300}}, {320, 300, 55, 55}},
    };
    for (const Case &c : cases) {
        SetUp();
        placeWindows(c.others);
        // Placed last, so it is the window being dragged. Its own record is in the list as well
        // and must not count as an overlap: the drop at x 30 settles at x 0, across its own old
        // frame, and is not sent back.
        placeWindows({c.dropped});
        const Record dropped = manager->floatingWindowModels().last();
        EXPECT_EQ(str(manager->snapFrame(*dropped, origin)), str(c.expected)) << c.label;
    }
}

TEST_F(FloatingWindowManagerTest, StoreKeepsOneListPerUser)
{
    placeWindows({{320, 128}, {0, 410.25}});
    // The record is shared with the manager's list, so this changes the manager's data, but the
    // store sees it only after saveFloatingWindows().
    manager->floatingWindowModels()[0]->price = QStringLiteral("1.2345");
    manager->saveFloatingWindows();

    const auto stored = UserDefaults::standard().array(QStringLiteral("kFloatingWindowCacheKey_42"));
    ASSERT_TRUE(stored);
    const QJsonObject first = stored->at(0).toObject();
    EXPECT_EQ(first.value(QStringLiteral("symbolCode")).toString(), QStringLiteral("S0"));
    EXPECT_EQ(first.value(QStringLiteral("x")).toString(), QStringLiteral("320.0"));
    EXPECT_EQ(first.value(QStringLiteral("price")).toString(), QStringLiteral("1.2345"));
    EXPECT_EQ(stored->at(1).toObject().value(QStringLiteral("y")).toString(), QStringLiteral("410.25"));

    userId = QStringLiteral("7");
    // The list still in memory must not be written under the new user's key. User 7 starts empty,
    // and user 42 finds both windows again later.
    manager->handleLoginStatusChanged();
    EXPECT_TRUE(manager->floatingWindowModels().isEmpty());
    manager->addFloatingWindow(QStringLiteral("XAUUSD"), QStringLiteral("2000"), QStringLiteral("1990"));

    userId = QStringLiteral("42");
    manager->handleLoginStatusChanged();
    ASSERT_EQ(codes(), (QStringList{QStringLiteral("S0"), QStringLiteral("S1")}));
    EXPECT_EQ(str(manager->floatingWindowModels()[1]->frame()), str(QRectF(0, 410.25, 55, 55)));
    EXPECT_EQ(manager->floatingWindowModels()[0]->price, QStringLiteral("1.2345"));

    userId = QStringLiteral("7");
    manager->handleLoginStatusChanged();
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("XAUUSD")}));
}

TEST_F(FloatingWindowManagerTest, ChangeWithoutUserRecordIsStoredUnderUnlogin)
{
    // The token stays set, so this is a signed-in state without a user record, and the window is
    // still kept.
    userId.reset();
    manager->addFloatingWindow(QStringLiteral("EURUSD"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_TRUE(UserDefaults::standard().array(QStringLiteral("kFloatingWindowCacheKey_UNLOGIN")));
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("kFloatingWindowCacheKey_42")));
}

TEST_F(FloatingWindowManagerTest, UserIdIsEscapedSoNoIdNamesAnotherKey)
{
    struct Case
    {
        const char *label;
        std::optional<QString> id;
        QString key;
    };
    // Digits and lower-case letters stay; the other characters here become a percent sign and two
    // hex digits for each UTF-8 byte. Capitals are escaped too, which keeps an id spelled UNLOGIN
    // off the signed-out key. In a%2Fb the % becomes %25, the 2 stays and F becomes %46, giving
    // a%252%46b, while a/b gives a%2Fb.
    const Case cases[] = {
        {"numeric id as it is", QStringLiteral("1024"), QStringLiteral("kFloatingWindowCacheKey_1024")},
        {"no user", std::nullopt, QStringLiteral("kFloatingWindowCacheKey_UNLOGIN")},
        {"an id spelled UNLOGIN is not the signed-out key", QStringLiteral("UNLOGIN"),
         QStringLiteral("kFloatingWindowCacheKey_%55%4E%4C%4F%47%49%4E")},
        {"slash escaped", QStringLiteral("a/b"), QStringLiteral("kFloatingWindowCacheKey_a%2Fb")},
        {"an escape sequence in the id is escaped again", QStringLiteral("a%2Fb"),
         QStringLiteral("kFloatingWindowCacheKey_a%252%46b")},
        {"path and group characters", QStringLiteral("../x\\y=z"),
         QStringLiteral("kFloatingWindowCacheKey_%2E%2E%2Fx%5Cy%3Dz")},
        {"non-ASCII as UTF-8 bytes", QStringLiteral("é"), QStringLiteral("kFloatingWindowCacheKey_%C3%A9")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FloatingWindowManager::cacheKeyFor(c.id), c.key) << c.label;

    // Two ids that only differ by an escape never share a stored list.
    userId = QStringLiteral("a/b");
    manager->addFloatingWindow(QStringLiteral("EURUSD"), QStringLiteral("1"), QStringLiteral("1"));
    // If the percent sign passed through, this id would share the key of a/b and the window stored
    // above would appear.
    userId = QStringLiteral("a%2Fb");
    manager->handleLoginStatusChanged();
    EXPECT_TRUE(manager->floatingWindowModels().isEmpty());
}

TEST_F(FloatingWindowManagerTest, UnreadableStoredValueGivesNoWindows)
{
    struct Case
    {
        const char *label;
        // Runs after SetUp(), which would otherwise clear the value again.
        std::function<void(UserDefaults &)> store;
    };
    const QString key = QStringLiteral("kFloatingWindowCacheKey_42");
    // One bad element discards the whole list: the readable window A beside it is not shown
    // either.
    const Case cases[] = {
        {"nothing stored", [](UserDefaults &) {}},
        {"a text", [&](UserDefaults &d) { d.setString(key, QStringLiteral("[]")); }},
        {"an element that is no dictionary",
         [&](UserDefaults &d) {
             d.setArray(key, QJsonArray{QJsonObject{{"symbolCode", "A"}}, 3});
         }},
        {"a field the mapper cannot read",
         [&](UserDefaults &d) {
             d.setArray(key, QJsonArray{QJsonObject{{"symbolCode", "A"}}, QJsonObject{{"x", QJsonObject{}}}});
         }},
    };
    for (const Case &c : cases) {
        SetUp();
        c.store(UserDefaults::standard());
        // The value went into the store directly, so the manager has to be told to load it.
        manager->handleLoginStatusChanged();
        EXPECT_TRUE(manager->floatingWindowModels().isEmpty()) << c.label;
    }
    // Missing keys keep their defaults.
    UserDefaults::standard().setArray(key, QJsonArray{QJsonObject{{"symbolCode", "A"}, {"y", 90}}});
    manager->handleLoginStatusChanged();
    ASSERT_EQ(manager->floatingWindowModels().size(), 1);
    // y was stored as a number, not as text, and is still read; x, width and height fall back to
    // 0.
    EXPECT_EQ(str(manager->floatingWindowModels()[0]->frame()), str(QRectF(0, 90, 0, 0)));
}

TEST_F(FloatingWindowManagerTest, UserInfoChangeRebuildsWindowsAndRefreshesPrices)
{
    placeWindows({{320, 128}, {320, 223}});
    QSignalSpy reset(manager.get(), &FloatingWindowManager::windowsReset);
    QSignalSpy added(manager.get(), &FloatingWindowManager::windowAdded);
    QSignalSpy updated(manager.get(), &FloatingWindowManager::windowUpdated);
    const Record before = manager->floatingWindowModels()[0];

    // The manager listens for this itself. A listener gets one reset and one add per window,
    // enough to build its views anew.
    NotificationCenter::shared().post(CommonNotificationType::userInfoChanged);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(added.count(), 2);
    EXPECT_NE(manager->floatingWindowModels()[0], before) << "windows are recreated from the store";
    // Opening the windows asked for no prices; the reload sends a single request with both codes.
    ASSERT_EQ(priceRequests.size(), 1);
    EXPECT_EQ(priceRequests[0], (QStringList{QStringLiteral("S0"), QStringLiteral("S1")}));

    // S1 is answered twice and the first entry wins, so its price is 9.5 and not 0, with one
    // update signal. S0 is not in the answer.
    pendingPrices[0](QList<FloatingWindowPrice>{{QStringLiteral("S1"), QStringLiteral("9.5"), QStringLiteral("9.1")},
                                                {QStringLiteral("S1"), QStringLiteral("0"), QStringLiteral("0")}});
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(manager->floatingWindowModels()[1]->price, QStringLiteral("9.5"));
    EXPECT_EQ(manager->floatingWindowModels()[1]->yc, QStringLiteral("9.1"));
    EXPECT_EQ(manager->floatingWindowModels()[0]->price, QStringLiteral("1")) << "no answer keeps the record";
    const auto stored = UserDefaults::standard().array(QStringLiteral("kFloatingWindowCacheKey_42"));
    EXPECT_EQ(stored->at(1).toObject().value(QStringLiteral("price")).toString(), QStringLiteral("9.5"));

    // A failed answer changes nothing.
    pendingPrices[0](std::nullopt);
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(FloatingWindowManagerTest, SignedOutShowsNoWindowsAndEmptyStoreStillAsksForPrices)
{
    placeWindows({{320, 128}});
    // The user id and its stored list are still there, so the empty token alone hides the windows
    // and stops the price request.
    token.clear();
    manager->handleLoginStatusChanged();
    EXPECT_TRUE(manager->floatingWindowModels().isEmpty());
    EXPECT_TRUE(priceRequests.isEmpty());

    token = QStringLiteral("token");
    userId = QStringLiteral("99");
    manager->handleLoginStatusChanged();
    ASSERT_EQ(priceRequests.size(), 1);
    // The request goes out even without codes, so its receiver has to accept an empty list.
    EXPECT_TRUE(priceRequests[0].isEmpty());
}

TEST_F(FloatingWindowManagerTest, PriceAnswerAfterManagerIsGoneDoesNothing)
{
    placeWindows({{320, 128}});
    manager->handleLoginStatusChanged();
    ASSERT_EQ(pendingPrices.size(), 1u);
    auto done = pendingPrices[0];
    manager.reset();
    // The test passes when this call returns: the completion must not touch the destroyed manager,
    // even though the answer names a code that had a window.
    done(QList<FloatingWindowPrice>{{QStringLiteral("S0"), QStringLiteral("2"), QStringLiteral("1")}});
    SUCCEED();
}

TEST(FloatingWindowModelTest, FrameTextsReadAndWrite)
{
    struct Case
    {
        const char *label;
        QString text;
        double value;
    };
    // Reading takes the number at the front and ignores the rest; text without one counts as 0
    // instead of failing.
    const Case reads[] = {
        {"decimal", QStringLiteral("320.0"), 320}, {"leading number", QStringLiteral("12.5px"), 12.5},
        {"no number", QStringLiteral("abc"), 0},   {"empty", QString(), 0},
        {"negative", QStringLiteral("-35"), -35},
    };
    for (const Case &c : reads)
        EXPECT_DOUBLE_EQ(FloatingWindowModel::leadingNumber(c.text), c.value) << c.label;

    FloatingWindowModel model;
    // 0.1 has no exact binary form, so it shows that the text stays short and still reads back as
    // the same height.
    model.setFrame(QRectF(320, 223.125, 55, 0.1));
    EXPECT_EQ(model.x, QStringLiteral("320.0"));
    EXPECT_EQ(model.y, QStringLiteral("223.125"));
    EXPECT_EQ(model.width, QStringLiteral("55.0"));
    EXPECT_EQ(model.height, QStringLiteral("0.1"));
    EXPECT_EQ(model.frame(), QRectF(320, 223.125, 55, 0.1));
}

} // namespace

namespace {

// The fields are public so that a test can sign in while the session is already installed.
class FakeSession : public UserSession
{
public:
    QString token() const override { return m_token; }
    std::optional<SessionUser> user() const override { return m_user; }
    QString m_token;
    std::optional<SessionUser> m_user;
};

// The app's hooks: the session picks the store and signs the events, the shell shows the limit message.
TEST(FloatingWindowAppServicesTest, SessionAndShellBehindTheHooks)
{
    UserDefaults::standard().clear();
    auto session = std::make_unique<FakeSession>();
    // Ownership moves to the shared session next; this pointer is good until setShared(nullptr) at
    // the end.
    FakeSession *fake = session.get();
    UserSession::setShared(std::move(session));
    QList<QVariantMap> events;
    QStringList toasts;
    FloatingWindowManager manager;
    FloatingWindowServices services =
        FloatingWindowServices::appServices([&](const QString &, const QVariantMap &values) { events.append(values); },
                                            [&](const QString &text) { toasts.append(text); });
    // Without a price hook the login change below sends no request.
    services.requestPrices = {};
    manager.setServices(services);

    manager.addFloatingWindow(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(events.value(0), (QVariantMap{{QStringLiteral("key"), QStringLiteral("open")}})) << "no user, no id";
    EXPECT_TRUE(UserDefaults::standard().contains(QStringLiteral("kFloatingWindowCacheKey_UNLOGIN")));

    fake->m_token = QStringLiteral("t");
    fake->m_user = SessionUser{QStringLiteral("88"), {}, {}, {}};
    manager.handleLoginStatusChanged();
    // Window A stayed in the UNLOGIN list. Had it come along, S4 and S5 would both have been
    // refused with two messages; as it is, only S5 is.
    for (int i = 0; i < 6; ++i)
        manager.addFloatingWindow(QStringLiteral("S%1").arg(i), QStringLiteral("1"), QStringLiteral("1"));
    // The last event is the opening of S4, as the refused S5 sends none. The id is added once a
    // user is signed in.
    EXPECT_EQ(events.last().value(QStringLiteral("tally_vane_userId")), QStringLiteral("88"));
    EXPECT_EQ(toasts, QStringList{QStringLiteral("The APP can support up to 5 floating windows.")});
    EXPECT_EQ(UserDefaults::standard().array(QStringLiteral("kFloatingWindowCacheKey_88"))->size(), 5);

    // The shared session outlives this test, so the fake is taken out before other tests run in
    // the same process.
    UserSession::setShared(nullptr);
}

} // namespace
