/*
 * Combines the idle-timer flag with the window's active state and turns the result into hold and
 * release calls. Both inputs lead to apply, and the destructor lets go of a hold still in place.
 */
#include "ScreenAwakeHold.h"

#include "IdleTimerFlag.h"
#include "platform/ScreenSaverInhibitor.h"

ScreenAwakeHold::ScreenAwakeHold(IdleTimerFlag &flag, std::unique_ptr<ScreenSaverInhibitor> inhibitor, QObject *parent)
    : QObject(parent)
    , m_flag(flag)
    , m_inhibitor(std::move(inhibitor))
{
    connect(&m_flag, &IdleTimerFlag::idleTimerDisabledChanged, this, &ScreenAwakeHold::apply);
}

ScreenAwakeHold::~ScreenAwakeHold()
{
    if (m_held && m_inhibitor)
        m_inhibitor->release();
}

void ScreenAwakeHold::setActive(bool active)
{
    m_active = active;
    apply();
}

void ScreenAwakeHold::apply()
{
    const bool hold = m_active && m_flag.idleTimerDisabled();
    // The flag signals repeated writes too; comparing with m_held keeps each hold paired with one
    // release.
    if (hold == m_held || !m_inhibitor)
        return;
    m_held = hold;
    if (hold)
        m_inhibitor->hold();
    else
        m_inhibitor->release();
}
