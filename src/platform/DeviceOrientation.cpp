#include "DeviceOrientation.h"

DeviceOrientation &DeviceOrientation::shared()
{
    static DeviceOrientation device;
    return device;
}

void DeviceOrientation::setOrientation(Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    Q_EMIT orientationDidChange(orientation);
}

DeviceOrientation::Orientation DeviceOrientation::turned(Orientation from, bool counterClockwise)
{
    // Counter-clockwise, the top goes left: upright, then landscape left (home button on the right), upside down,
    // landscape right.
    static constexpr Orientation kRing[] = {portrait, landscapeLeft, portraitUpsideDown, landscapeRight};
    int at = 0;
    for (int i = 0; i < 4; ++i) {
        if (kRing[i] == from)
            at = i;
    }
    return kRing[(at + (counterClockwise ? 1 : 3)) % 4];
}
