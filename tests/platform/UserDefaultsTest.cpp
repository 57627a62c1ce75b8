#include "platform/FirstFrameGate.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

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
    // Later writes go at once again.
    defaults.setString(QStringLiteral("kNext"), QStringLiteral("x"));
    defaults.sync();
    EXPECT_TRUE(onDisk().contains("kNext"));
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

} // namespace
