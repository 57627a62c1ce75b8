#pragma once

#include <QObject>

// How the device is held, with the platform's numbering (1 portrait, 3 landscape left, 4 landscape right). Whoever
// can tell reports it (on a desktop the user turns the phone with Ctrl+Left and Ctrl+Right); screens that turn with the
// device listen.
class DeviceOrientation : public QObject
{
    Q_OBJECT
public:
    enum Orientation {
        unknown = 0,
        portrait = 1,
        portraitUpsideDown = 2,
        landscapeLeft = 3,
        landscapeRight = 4,
        faceUp = 5,
        faceDown = 6,
    };
    Q_ENUM(Orientation)

    static DeviceOrientation &shared();

    // Where turning the device a quarter from an orientation leads; flat or unknown counts as upright.
    static Orientation turned(Orientation from, bool counterClockwise);

    Orientation orientation() const { return m_orientation; }
    void setOrientation(Orientation orientation);

Q_SIGNALS:
    void orientationDidChange(DeviceOrientation::Orientation orientation);

private:
    DeviceOrientation() = default;

    Orientation m_orientation = portrait;
};
