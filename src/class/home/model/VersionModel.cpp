/*
 * Decides whether an installed version must, may or need not be updated. decide runs
 * compareVersion first against the minimum and then against the current version; compareVersion
 * splits both texts at the dots and reads each part through leadingInteger.
 */
#include "VersionModel.h"

#include <QStringList>

#include <limits>

namespace VersionCheck {

namespace {

// What the platform's integerValue reads: blanks, an optional sign, the leading digits; nothing readable is 0.
qint64 leadingInteger(const QString &part)
{
    qsizetype i = 0;
    while (i < part.size() && part.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < part.size() && (part.at(i) == u'-' || part.at(i) == u'+'))
        negative = part.at(i++) == u'-';
    qint64 value = 0;
    for (; i < part.size() && part.at(i) >= u'0' && part.at(i) <= u'9'; ++i) {
        // Tested before the multiplication, so value * 10 + 9 still fits in a qint64.
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            break; // a part this long saturates instead of overflowing
        value = value * 10 + (part.at(i).unicode() - u'0');
    }
    return negative ? -value : value;
}

} // namespace

bool compareVersion(const QString &appVersion, const QString &serverVersion)
{
    const QStringList app = appVersion.split(u'.');
    const QStringList server = serverVersion.split(u'.');
    const qsizetype n = std::max(app.size(), server.size());
    // The first unequal part decides: 1.10 against 1.9 stops at 10 > 9 and is not older, while 1.2
    // against 1.2.1 ties twice and then loses with 0 < 1.
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 a = i < app.size() ? leadingInteger(app.at(i)) : 0;
        const qint64 s = i < server.size() ? leadingInteger(server.at(i)) : 0;
        if (a != s)
            return a < s;
    }
    return false;
}

Decision decide(const QString &installedVersion, const VersionModel &model)
{
    if (compareVersion(installedVersion, model.minVersion))
        return Decision::forced;
    if (compareVersion(installedVersion, model.currentVersion))
        return Decision::optional;
    return Decision::latest;
}

} // namespace VersionCheck
