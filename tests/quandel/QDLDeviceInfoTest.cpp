/*
 * Checks the device helpers, which adapt margins to the screen's safe area and remember the first
 * launch, and the proxy that passes calls by name to an object it does not own. The profile and
 * the defaults file are process-wide settings that the tests replace.
 */
#include "quandel/QDLDeviceInfo.h"
#include "platform/UserDefaults.h"
#include "quandel/QDLProxy.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(QDLDeviceInfo, SafeAreaAdaptersFollowTheDeviceProfile)
{
    struct Case
    {
        const char *label;
        QDLDeviceInfo::Profile profile;
        double top44;
        double bottom0;
    };
    // A phone with an inset gets 24 more at the top, 44 becoming 68, and its 34 at the bottom. The
    // tablet stays at 44 and 0 although its profile has an inset of 20.
    const Case cases[] = {
        {"tablet", {QDLDeviceInfo::Idiom::Tablet, 20}, 44, 0},
        {"notched phone", {QDLDeviceInfo::Idiom::Phone, 34}, 68, 34},
        {"phone without inset", {QDLDeviceInfo::Idiom::Phone, 0}, 44, 0},
    };
    for (const Case &c : cases) {
        QDLDeviceInfo::setProfile(c.profile);
        EXPECT_EQ(QDLDeviceInfo::safeAreaTopAdapter(44), c.top44) << c.label;
        EXPECT_EQ(QDLDeviceInfo::safeAreaBottomAdapter(0), c.bottom0) << c.label;
    }
    // Takes the override away, so that later tests do not run with the last case's profile.
    QDLDeviceInfo::setProfile(std::nullopt);
}

TEST(QDLDeviceInfo, NamedProfiles)
{
    EXPECT_TRUE(QDLDeviceInfo::profileNamed(QStringLiteral("notched")).bottomSafeAreaInset > 0);
    EXPECT_EQ(QDLDeviceInfo::profileNamed(QStringLiteral("classic")).bottomSafeAreaInset, 0);
    EXPECT_EQ(QDLDeviceInfo::profileNamed(QStringLiteral("tablet")).idiom, QDLDeviceInfo::Idiom::Tablet);
}

TEST(QDLDeviceInfo, FirstLaunchIsTrueOnceAndRemembered)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("defaults.ini"));
    UserDefaults::setStandardFile(file);
    // Asking is what records the launch: the first call on an empty file answers true, and the
    // second already false. An extra call before this one would break the test.
    EXPECT_TRUE(QDLDeviceInfo::isFirstLaunch());
    EXPECT_FALSE(QDLDeviceInfo::isFirstLaunch());
    // Puts the mark on disk, since the next line opens the file anew.
    UserDefaults::standard().sync();
    UserDefaults::setStandardFile(file); // a later run reads the same file
    EXPECT_FALSE(QDLDeviceInfo::isFirstLaunch());
}

TEST(QDLDeviceInfo, PhoneModelIsTheMachineName)
{
    EXPECT_FALSE(QDLDeviceInfo::phoneModel().isNull());
    EXPECT_FALSE(QDLDeviceInfo::phoneModel().isEmpty());
}

// Needs the meta-object code because the proxy finds ping by its name. The class lives in a source
// file, which is why the .moc file is included at the end.
class Target : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
    int last = 0;
public Q_SLOTS:
    void ping(int value)
    {
        ++calls;
        last = value;
    }
};

TEST(QDLProxy, ForwardsWhileTheTargetLivesAndDropsAfterwards)
{
    QDLProxy proxy;
    {
        // The inner scope destroys the target while the proxy lives on.
        Target target;
        proxy.setTarget(&target);
        EXPECT_TRUE(proxy.forward("ping", Q_ARG(int, 7)));
        EXPECT_EQ(target.calls, 1);
        EXPECT_EQ(target.last, 7);
        EXPECT_FALSE(proxy.forward("unknownMethod")); // not answered: dropped
    }
    // The proxy does not keep its target alive. Once the target is destroyed the pointer reads
    // null, and forward() returns false instead of calling into it.
    EXPECT_TRUE(proxy.target() == nullptr);
    EXPECT_FALSE(proxy.forward("ping", Q_ARG(int, 8)));
}

} // namespace

#include "QDLDeviceInfoTest.moc"
