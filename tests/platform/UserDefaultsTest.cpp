#include "platform/UserDefaults.h"
#include "platform/FirstFrameGate.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

class UserDefaultsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("defaults.ini")); }
    QByteArray onDisk() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void TearDown() override
    {
        FirstFrameGate::open(FirstFrameGate::close(0));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

TEST_F(UserDefaultsTest, EveryValueKindSurvivesAReopen)
{
    const QJsonArray array{1, QStringLiteral("two"), true, QJsonObject{{QStringLiteral("k"), 3.5}}};
    const QJsonObject dictionary{{QStringLiteral("code"), QStringLiteral("HK")}, {QStringLiteral("n"), 12}};
    {
        UserDefaults defaults(path());
        defaults.setString(QStringLiteral("kAppLanguageKey"), QStringLiteral("zh-Hant"));
        defaults.setNumber(QStringLiteral("kRatio"), 0.1);
        defaults.setInteger(QStringLiteral("kCount"), 9007199254740993LL);
        defaults.setBool(QStringLiteral("kOn"), true);
        defaults.setArray(QStringLiteral("kList"), array);
        defaults.setDictionary(QStringLiteral("KCurrentRegionInfoKey"), dictionary);
        defaults.setString(QStringLiteral("path/like key"), QStringLiteral("x=y;z"));
        defaults.sync();
    }
    UserDefaults reopened(path());
    EXPECT_EQ(reopened.string(QStringLiteral("kAppLanguageKey")), QStringLiteral("zh-Hant"));
    EXPECT_EQ(reopened.number(QStringLiteral("kRatio")), 0.1);
    EXPECT_EQ(reopened.integer(QStringLiteral("kCount")), 9007199254740993LL);
    EXPECT_EQ(reopened.boolean(QStringLiteral("kOn")), true);
    EXPECT_EQ(reopened.array(QStringLiteral("kList")), array);
    EXPECT_EQ(reopened.dictionary(QStringLiteral("KCurrentRegionInfoKey")), dictionary);
    EXPECT_EQ(reopened.string(QStringLiteral("path/like key")), QStringLiteral("x=y;z"));
}

TEST_F(UserDefaultsTest, MissingAndMismatchedKindsReadAsNone)
{
    UserDefaults defaults(path());
    defaults.setDictionary(QStringLiteral("kDict"), QJsonObject{{QStringLiteral("a"), 1}});
    defaults.setString(QStringLiteral("kText"), QStringLiteral("hello"));

    EXPECT_FALSE(defaults.string(QStringLiteral("kAbsent")).has_value());
    EXPECT_FALSE(defaults.string(QStringLiteral("kDict")).has_value()); // a dictionary is not a text
    EXPECT_FALSE(defaults.array(QStringLiteral("kDict")).has_value());
    EXPECT_FALSE(defaults.dictionary(QStringLiteral("kText")).has_value());
    EXPECT_FALSE(defaults.number(QStringLiteral("kText")).has_value());
    EXPECT_EQ(defaults.stringValue(QStringLiteral("kAbsent"), QStringLiteral("fallback")), QStringLiteral("fallback"));
}

TEST_F(UserDefaultsTest, RemoveAndContains)
{
    UserDefaults defaults(path());
    defaults.setBool(QStringLiteral("kSettingScreenBrightKey"), false);
    EXPECT_TRUE(defaults.contains(QStringLiteral("kSettingScreenBrightKey")));
    EXPECT_EQ(defaults.boolean(QStringLiteral("kSettingScreenBrightKey")), false);
    defaults.remove(QStringLiteral("kSettingScreenBrightKey"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("kSettingScreenBrightKey")));
}

// A launch's first frame does not wait for the disk: what is set meanwhile reads back at once and is written once
// the frame is out, or when the store goes first.
TEST_F(UserDefaultsTest, ALaunchWritesOnceItsFirstFrameIsOut)
{
    const int ticket = FirstFrameGate::close(60000);
    UserDefaults defaults(path());
    defaults.setString(QStringLiteral("kAppLanguageKey"), QStringLiteral("en"));
    defaults.sync();
    QCoreApplication::processEvents(); // the settings' own write after a change
    EXPECT_EQ(defaults.string(QStringLiteral("kAppLanguageKey")), QStringLiteral("en"));
    EXPECT_FALSE(onDisk().contains("kAppLanguageKey"));
    FirstFrameGate::open(ticket);
    EXPECT_TRUE(QTest::qWaitFor([this] { return onDisk().contains("kAppLanguageKey"); }, 2000));
    // Later writes go at once again, without a turn of the event loop.
    defaults.setString(QStringLiteral("kNext"), QStringLiteral("x"));
    defaults.sync();
    EXPECT_TRUE(QTest::qWaitFor([this] { return onDisk().contains("kNext"); }, 2000));
}

TEST_F(UserDefaultsTest, AStoreClosedBeforeTheFirstFrameKeepsItsValues)
{
    FirstFrameGate::close(60000);
    {
        UserDefaults defaults(path());
        defaults.setBool(QStringLiteral("kOn"), true);
        defaults.sync();
    }
    EXPECT_TRUE(onDisk().contains("kOn"));
}

// Holds a value's making until the test lets it go (at the latest when it goes), and tells on which thread it was
// made.
class HeldMaking
{
public:
    ~HeldMaking() { letGo(); }

    std::function<QString()> make(const QString &text)
    {
        return [state = m_state, released = m_released, text] {
            state->thread = std::this_thread::get_id();
            state->started = true;
            released.wait();
            return text;
        };
    }
    void letGo()
    {
        if (!std::exchange(m_let, true))
            m_release.set_value();
    }
    bool started() const { return m_state->started; }
    std::thread::id thread() const { return m_state->thread; }

private:
    struct State
    {
        std::atomic<bool> started = false;
        std::thread::id thread;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future().share();
    bool m_let = false;
};

// A made value waits for no one on the caller's thread, and what was set before it is on disk before it is made:
// a run that ends meanwhile loses at most that value.
TEST_F(UserDefaultsTest, AValueIsMadeOnTheWriterAfterWhatWasSetBefore)
{
    UserDefaults defaults(path());
    HeldMaking held;
    defaults.setBool(QStringLiteral("kOn"), true);
    defaults.setStringMadeLater(QStringLiteral("kCategorySymbolListKey"), held.make(QStringLiteral("[1]")));
    defaults.setString(QStringLiteral("kAppLanguageKey"), QStringLiteral("en"));
    defaults.sync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started(); }, 2000));
    EXPECT_NE(held.thread(), std::this_thread::get_id());
    EXPECT_TRUE(onDisk().contains("kOn")) << "written before the making";
    EXPECT_EQ(defaults.string(QStringLiteral("kAppLanguageKey")), QStringLiteral("en")) << "reads do not wait";
    held.letGo();
    EXPECT_EQ(defaults.string(QStringLiteral("kCategorySymbolListKey")), QStringLiteral("[1]"));
    defaults.waitForWrites();
    EXPECT_TRUE(onDisk().contains("kCategorySymbolListKey"));
}

// Writes of one key land in the order they were made, whichever thread made their value; a store that goes at
// once (a quit right after) writes everything first.
TEST_F(UserDefaultsTest, TheLaterWriteOfAKeyWins)
{
    struct Case
    {
        const char *label;
        bool madeFirst;
        bool readBeforeQuit;
    };
    const Case cases[] = {
        {"made, then set", true, false},
        {"set, then made", false, false},
        {"made, then set, read at once", true, true},
        {"set, then made, read at once", false, true},
    };
    const QString key = QStringLiteral("kCategorySymbolListKey");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(path());
        const QString expected = c.madeFirst ? QStringLiteral("set") : QStringLiteral("made");
        {
            UserDefaults defaults(path());
            defaults.setBool(QStringLiteral("kOn"), true);
            const auto slow = [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                return QStringLiteral("made");
            };
            if (c.madeFirst)
                defaults.setStringMadeLater(key, slow);
            defaults.setString(key, QStringLiteral("set"));
            if (!c.madeFirst)
                defaults.setStringMadeLater(key, slow);
            if (c.readBeforeQuit) {
                EXPECT_EQ(defaults.string(key), expected);
            }
        }
        const UserDefaults reopened(path());
        EXPECT_EQ(reopened.string(key), expected);
        EXPECT_EQ(reopened.boolean(QStringLiteral("kOn")), true);
    }
}

// A made text is stored as the same text set at once is, byte for byte, escapes and all.
TEST_F(UserDefaultsTest, AMadeTextIsStoredAsASetOne)
{
    const QString text = QStringLiteral(R"([{"categoryCode":"FX","name":"a, b; c=d \\ é"}])");
    const QString other = dir.filePath(QStringLiteral("set.ini"));
    {
        UserDefaults made(path());
        made.setStringMadeLater(QStringLiteral("kCategorySymbolListKey"), [text] { return text; });
        UserDefaults set(other);
        set.setString(QStringLiteral("kCategorySymbolListKey"), text);
    }
    QFile setFile(other);
    ASSERT_TRUE(setFile.open(QIODevice::ReadOnly));
    const QByteArray expected = setFile.readAll();
    EXPECT_TRUE(expected.contains("kCategorySymbolListKey"));
    EXPECT_EQ(onDisk(), expected);
    EXPECT_EQ(UserDefaults(path()).string(QStringLiteral("kCategorySymbolListKey")), text);
}

} // namespace
