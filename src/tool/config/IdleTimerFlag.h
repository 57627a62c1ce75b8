#pragma once

#include <QObject>

// The application's "idle timer disabled" flag: true keeps the screen awake while the app is in front.
class IdleTimerFlag : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool idleTimerDisabled READ idleTimerDisabled WRITE setIdleTimerDisabled NOTIFY idleTimerDisabledChanged)
public:
    static IdleTimerFlag &shared();

    bool idleTimerDisabled() const { return m_disabled; }
    void setIdleTimerDisabled(bool disabled);

Q_SIGNALS:
    // Emitted for every write, as key-value observation reports new values.
    void idleTimerDisabledChanged(bool disabled);

private:
    bool m_disabled = false;
};
