/*
 * Answers questions about the device from a profile, and about the app from its bundle. The
 * padding methods all go through profile(), which prefers the value given to setProfile() and
 * otherwise asks AppConfig on each call, so a change shows at the next call. Nothing here tells
 * widgets to lay themselves out again.
 */
#include "QDLDeviceInfo.h"

#include "platform/AppConfig.h"
#include "platform/Bundle.h"
#include "platform/Logging.h"
#include "platform/UserDefaults.h"

#include <sys/utsname.h>

namespace {
std::optional<QDLDeviceInfo::Profile> &profileOverride()
{
    // A local static is built at first use, so the order in which other statics are built does not
    // matter.
    static std::optional<QDLDeviceInfo::Profile> profile;
    return profile;
}

bool isPhone()
{
    return QDLDeviceInfo::profile().idiom == QDLDeviceInfo::Idiom::Phone;
}
} // namespace

QDLDeviceInfo::Profile QDLDeviceInfo::profileNamed(const QString &name)
{
    if (name == QLatin1String("tablet"))
        return {Idiom::Tablet, 20};
    if (name == QLatin1String("classic"))
        return {Idiom::Phone, 0};
    // Any other name, also a misspelt one, counts as the notched phone.
    return {Idiom::Phone, 34};
}

QDLDeviceInfo::Profile QDLDeviceInfo::profile()
{
    if (profileOverride())
        return *profileOverride();
    return profileNamed(AppConfig::shared().deviceProfile());
}

void QDLDeviceInfo::setProfile(std::optional<Profile> profile)
{
    profileOverride() = profile;
}

bool QDLDeviceInfo::hasSafeArea()
{
    // A tablet has an inset of 20 and still no safe area here, so its paddings are 0.
    return isPhone() && profile().bottomSafeAreaInset > 0;
}

double QDLDeviceInfo::iPhoneXOffStatusBarPadding()
{
    return isPhone() && hasSafeArea() ? 24 : 0;
}

double QDLDeviceInfo::iPhoneXOffBottomPadding()
{
    return isPhone() && hasSafeArea() ? 34 : 0;
}

double QDLDeviceInfo::safeAreaTopAdapter(double length)
{
    // On a notched phone a length of 44 becomes 68; on a classic one or a tablet it stays 44.
    return iPhoneXOffStatusBarPadding() + length;
}

double QDLDeviceInfo::safeAreaBottomAdapter(double length)
{
    return iPhoneXOffBottomPadding() + length;
}

void QDLDeviceInfo::trigger3ShortUIFeedBackGenerator()
{
    // A desktop has no taptic engine; the request is only traced.
    LOG(LogLevel::Trace, "feedback", "system sound", 1521);
}

void QDLDeviceInfo::triggerUIImpactFeedbackGenerator()
{
    LOG(LogLevel::Trace, "feedback", "heavy impact");
}

std::optional<QString> QDLDeviceInfo::GetCurrentWifiHotSpotName()
{
    return std::nullopt;
}

std::optional<QString> QDLDeviceInfo::appBundleName()
{
    return Bundle::displayName();
}

std::optional<QString> QDLDeviceInfo::appBundleID()
{
    return Bundle::bundleIdentifier();
}

std::optional<QString> QDLDeviceInfo::appVersion()
{
    return Bundle::shortVersion();
}

std::optional<QString> QDLDeviceInfo::appBuildVersion()
{
    return Bundle::buildVersion();
}

QString QDLDeviceInfo::phoneModel()
{
    struct utsname name
    {
    };
    if (uname(&name) != 0)
        return QString();
    return QString::fromLatin1(name.machine);
}

bool QDLDeviceInfo::isFirstLaunch()
{
    const QString bundleId = Bundle::bundleIdentifier().value_or(QString());
    UserDefaults &defaults = UserDefaults::standard();
    // The bundle identifier serves as both key and value of the mark. The first call writes it, so
    // only one caller gets true: ask once and pass the answer on.
    if (defaults.string(bundleId) == bundleId)
        return false;
    defaults.setString(bundleId, bundleId);
    return true;
}
