#pragma once

#include "ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QObject>

#include <optional>

// The freedesktop screen-saver service over D-Bus: Inhibit gives a cookie that UnInhibit hands back. Without a
// session bus, or when no service answers, nothing is held (logged once).
class FreedesktopScreenSaver : public QObject, public ScreenSaverInhibitor
{
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    static inline const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
    static constexpr int CallTimeoutMs = 3000;

    FreedesktopScreenSaver(QDBusConnection bus, QString appName, QObject *parent = nullptr);
    ~FreedesktopScreenSaver() override;

    void hold() override;
    void release() override;

private:
    void unInhibit(uint cookie);

    QDBusConnection m_bus;
    QString m_appName;
    bool m_wanted = false;
    bool m_pending = false;
    bool m_reportedMissing = false;
    std::optional<uint> m_cookie;
};
