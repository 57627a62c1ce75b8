#pragma once

#include <QMetaObject>
#include <QObject>

class IdleTimerFlag;

// The keep-screen-on setting: stored under "kSettingScreenBrightKey" ("ENABLE"/"DISABLE", absent = on). While it
// is in force the idle-timer flag is kept set, also when something else clears it.
class ScreenBrightManager : public QObject
{
    Q_OBJECT
public:
    static ScreenBrightManager &shared();
    explicit ScreenBrightManager(IdleTimerFlag &flag);
    ~ScreenBrightManager() override;

    static bool isAlwaysOn();
    void setAlwaysOn(bool on);
    bool isObserving() const { return static_cast<bool>(m_observation); }

    static inline const QString settingKey = QStringLiteral("kSettingScreenBrightKey");

private:
    IdleTimerFlag &m_flag;
    QMetaObject::Connection m_observation;
};
