/*
 * Keeps one process-wide flag, storing each write before the signal so that slots read the new
 * value.
 */
#include "IdleTimerFlag.h"

IdleTimerFlag &IdleTimerFlag::shared()
{
    static IdleTimerFlag *flag = new IdleTimerFlag();
    return *flag;
}

void IdleTimerFlag::setIdleTimerDisabled(bool disabled)
{
    m_disabled = disabled;
    Q_EMIT idleTimerDisabledChanged(disabled);
}
