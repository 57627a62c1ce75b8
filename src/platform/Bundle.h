#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// Facts of the application bundle and the in-app language switch.
namespace Bundle {
std::optional<QString> displayName();
std::optional<QString> shortVersion();
std::optional<QString> buildVersion();
std::optional<QString> bundleIdentifier();
// The name of the app icon image, from the primary icon's last file entry.
std::optional<QString> appIcon();
void setLanguage(const QString &code);

// Replaces the information dictionary (tests); an empty map goes back to the built-in one.
void setInfoDictionary(const QVariantMap &info);
QVariantMap infoDictionary();
} // namespace Bundle
