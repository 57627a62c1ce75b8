/*
 * Stores the keep-screen-on setting and enforces it on the flag it was given. The constructor does
 * not touch the flag: the setting takes effect when setAlwaysOn is called.
 */
#include "ScreenBrightManager.h"

#include "IdleTimerFlag.h"
#include "platform/UserDefaults.h"

ScreenBrightManager &ScreenBrightManager::shared()
{
    static ScreenBrightManager *manager = new ScreenBrightManager(IdleTimerFlag::shared());
    return *manager;
}

ScreenBrightManager::ScreenBrightManager(IdleTimerFlag &flag)
    : m_flag(flag)
{}

ScreenBrightManager::~ScreenBrightManager()
{
    QObject::disconnect(m_observation);
    m_flag.setIdleTimerDisabled(false);
}

bool ScreenBrightManager::isAlwaysOn()
{
    return UserDefaults::standard().string(settingKey) != QStringLiteral("DISABLE");
}

void ScreenBrightManager::setAlwaysOn(bool on)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setString(settingKey, on ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE"));
    defaults.sync();
    if (on) {
        m_flag.setIdleTimerDisabled(true);
        if (!m_observation) {
            m_observation = connect(&m_flag, &IdleTimerFlag::idleTimerDisabledChanged, this, [this]() {
                // Setting the flag again emits the same signal; the nested call sees true and
                // stops, so this does not loop.
                if (!m_flag.idleTimerDisabled())
                    m_flag.setIdleTimerDisabled(true);
            });
        }
        return;
    }
    // The observer has to go first, or it would set the flag again as soon as it is cleared below.
    QObject::disconnect(m_observation);
    m_observation = {};
    m_flag.setIdleTimerDisabled(false);
}
