/*
 * Keeps one process-wide JSON object describing the app and the device, and serialises it for a
 * request header. The first map() call builds it; values set earlier wait in a separate object and
 * are merged in then, while later ones go straight into the map. A notification keeps the idfa
 * entry current. Nothing here takes a lock, so callers have to keep to one thread.
 */
#include "GeneralParameters.h"

#include "network/RequestContext.h"
#include "platform/Bundle.h"
#include "platform/NotificationCenter.h"
#include "quandel/QDLDeviceInfo.h"
#include "quandel/UUIDManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QLocale>
#include <QSysInfo>
#include <QThread>

#include <memory>
#include <optional>

namespace {
// The optional tells a map that is not built yet from one that is, which decides where setValue()
// writes.
std::optional<QJsonObject> &storage()
{
    static std::optional<QJsonObject> map;
    return map;
}

// Entries set before the first read; the map is built (the device id read from the secure store) when a request
// first needs it, which a launch does after its first frame.
QJsonObject &pendingValues()
{
    static QJsonObject values;
    return values;
}

// Owner of the idfa observation; lives for the rest of the process once the map exists.
QObject *observerOwner()
{
    // The initialiser runs once per process, so a map rebuilt after resetForTesting() does not
    // register a second observer.
    static QObject *owner = [] {
        auto *o = new QObject(QCoreApplication::instance());
        NotificationCenter::addNotificationObserver(o, CommonNotificationType::idfaChanged, [o](const Notification &) {
            // The tracking permission may answer on another thread: the map changes on the main thread only.
            QMetaObject::invokeMethod(o, [] {
                // The lambda runs on the thread that created o, which is the one that first called
                // map(), so that first call belongs on the main thread. After a reset there is no
                // map to update, and the next build reads the current idfa itself.
                if (storage())
                    storage()->insert(QStringLiteral("idfa"), RequestContext::shared().idfa());
            });
        });
        return o;
    }();
    return owner;
}

// Takes a snapshot: apart from idfa, a value that changes later, such as the locale, reaches the
// map through setValue().
QJsonObject build()
{
    const RequestContext &ctx = RequestContext::shared();
    const QString device = UUIDManager::UUID();
    const QString region = QLocale::system().territory() == QLocale::AnyTerritory
                               ? QString()
                               : QLocale::territoryToCode(QLocale::system().territory());
    QJsonObject map;
    map.insert(QStringLiteral("appType"), QStringLiteral("TALLYVANE"));
    map.insert(QStringLiteral("apiVersion"), QStringLiteral("7"));
    map.insert(QStringLiteral("appVersion"), Bundle::shortVersion().value_or(QString()));
    map.insert(QStringLiteral("os"), QStringLiteral("IOS"));
    map.insert(QStringLiteral("osVersion"), QSysInfo::productVersion());
    map.insert(QStringLiteral("deviceId"), device);
    map.insert(QStringLiteral("aliasId"), UUIDManager::UUID());
    map.insert(QStringLiteral("origin"), QStringLiteral("IOS"));
    map.insert(QStringLiteral("appChannel"), QStringLiteral("appstore"));
    map.insert(QStringLiteral("channel"), QStringLiteral("appstore"));
    map.insert(QStringLiteral("manufacturer"), QStringLiteral("Apple"));
    map.insert(QStringLiteral("model"), QDLDeviceInfo::phoneModel());
    map.insert(QStringLiteral("zoneOffset"),
               GeneralParameters::zoneOffsetText(QDateTime::currentDateTime().offsetFromUtc()));
    map.insert(QStringLiteral("locale"), ctx.storedAppLanguage());
    map.insert(QStringLiteral("sysRegion"), region);
    map.insert(QStringLiteral("idfa"), ctx.idfa());
    map.insert(QStringLiteral("idfv"), ctx.idfv());
    map.insert(QStringLiteral("appsflyerId"), ctx.appsFlyerUID());
    return map;
}
} // namespace

const QJsonObject &GeneralParameters::map()
{
    if (!storage()) {
        storage() = build();
        QJsonObject &pending = pendingValues();
        // Merged after build(), so a value set early wins over the built one under the same key.
        for (auto it = pending.constBegin(); it != pending.constEnd(); ++it)
            storage()->insert(it.key(), it.value());
        pending = QJsonObject();
        observerOwner();
    }
    // The reference is to the live map: it shows later setValue() calls and becomes invalid on
    // resetForTesting().
    return *storage();
}

void GeneralParameters::setValue(const QString &key, const QString &value)
{
    if (storage())
        storage()->insert(key, value);
    else
        pendingValues().insert(key, value);
}

QByteArray GeneralParameters::headerValue()
{
    QByteArray json = QJsonDocument(map()).toJson(QJsonDocument::Compact);
    // Compact JSON has slashes only inside strings, where "\/" means the same as "/", so replacing
    // them in the finished text keeps it valid: "a/b" becomes "a\/b".
    json.replace("/", "\\/");
    return json;
}

void GeneralParameters::resetForTesting()
{
    storage().reset();
    pendingValues() = QJsonObject();
}

QString GeneralParameters::zoneOffsetText(int offsetSeconds)
{
    const double hours = offsetSeconds / 3600.0;
    // The shortest form drops a zero fraction, which is put back below: 19800 seconds give "5.5",
    // 20700 give "5.75", and 28800 give "8" and then "8.0".
    QString text = QString::number(hours, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}
