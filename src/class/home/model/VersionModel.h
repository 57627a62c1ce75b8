#pragma once

#include "network/JsonModel.h"

#include <QString>

// The server's version record: the latest release, the lowest version still allowed, the notes and the address
// of the update.
struct VersionModel
{
    QString currentVersion;
    QString minVersion;
    QString info;
    QString url;

    static auto jsonFields()
    {
        using M = VersionModel;
        using JsonModel::field;
        return std::make_tuple(field("currentVersion", &M::currentVersion), field("minVersion", &M::minVersion),
                               field("info", &M::info), field("url", &M::url));
    }
};

namespace VersionCheck {

// True when the app's dotted version is older than the server's: parts compared as numbers (each read like a
// leading integer: "3-beta" is 3, "a" is 0), missing trailing parts count as 0.
bool compareVersion(const QString &appVersion, const QString &serverVersion);

enum class Decision { forced, optional, latest };
// Forced below minVersion (checked first), optional below currentVersion, else latest.
Decision decide(const QString &installedVersion, const VersionModel &model);

} // namespace VersionCheck
