#pragma once

#include <QObject>

#include <memory>

class IdleTimerFlag;
class ScreenSaverInhibitor;

// What the idle-timer flag means on a desktop: while it is set and the app's window is active, the screen saver
// is held off; a deactivation or a cleared flag lets it go.
class ScreenAwakeHold : public QObject
{
    Q_OBJECT
public:
    ScreenAwakeHold(IdleTimerFlag &flag, std::unique_ptr<ScreenSaverInhibitor> inhibitor, QObject *parent = nullptr);
    ~ScreenAwakeHold() override;

    void setActive(bool active);

private:
    void apply();

    IdleTimerFlag &m_flag;
    std::unique_ptr<ScreenSaverInhibitor> m_inhibitor;
    bool m_active = false;
    bool m_held = false;
};
