#pragma once

#include <QObject>

// A level of the device between 0 and 1 that the app may read and change: the screen's brightness and the system
// volume. A phone owns both; here they are held by the app and shown by the desktop layer (a veil over the window,
// the player's audio output).
class DeviceLevel : public QObject
{
    Q_OBJECT
public:
    static DeviceLevel &screenBrightness();
    static DeviceLevel &systemVolume();

    double value() const { return m_value; }
    // Kept within 0..1; anything not finite is ignored.
    void setValue(double value);

Q_SIGNALS:
    void changed(double value);

private:
    explicit DeviceLevel(double value);

    double m_value;
};
