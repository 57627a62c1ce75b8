#pragma once

#include <QString>

#include <optional>

// Device and bundle facts. The safe-area paddings follow the configured device profile: a notched phone
// ("notched", bottom inset), a phone without one ("classic") or a tablet ("tablet").
class QDLDeviceInfo
{
public:
    enum class Idiom { Phone, Tablet };
    struct Profile
    {
        Idiom idiom = Idiom::Phone;
        double bottomSafeAreaInset = 34;
    };

    static Profile profile();
    // Replaces the profile for this run (tests, device settings); nullopt goes back to the configured one.
    static void setProfile(std::optional<Profile> profile);
    static Profile profileNamed(const QString &name);

    static bool hasSafeArea();
    static double iPhoneXOffStatusBarPadding();
    static double iPhoneXOffBottomPadding();
    static double safeAreaTopAdapter(double length);
    static double safeAreaBottomAdapter(double length);

    static void trigger3ShortUIFeedBackGenerator();
    static void triggerUIImpactFeedbackGenerator();
    static std::optional<QString> GetCurrentWifiHotSpotName();

    static std::optional<QString> appBundleName();
    static std::optional<QString> appBundleID();
    static std::optional<QString> appVersion();
    static std::optional<QString> appBuildVersion();
    // The hardware model (uname machine), "" when unknown; never none.
    static QString phoneModel();
    // True on the first call after installation, false on every later call.
    static bool isFirstLaunch();
};
