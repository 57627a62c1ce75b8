/*
 * Holds two process-wide levels, both starting at full, and signals real changes.
 */
#include "DeviceLevel.h"

#include <algorithm>
#include <cmath>

DeviceLevel::DeviceLevel(double value)
    : m_value(value)
{}

DeviceLevel &DeviceLevel::screenBrightness()
{
    static DeviceLevel level(1.0);
    return level;
}

DeviceLevel &DeviceLevel::systemVolume()
{
    static DeviceLevel level(1.0);
    return level;
}

void DeviceLevel::setValue(double value)
{
    if (!std::isfinite(value))
        return;
    value = std::clamp(value, 0.0, 1.0);
    // Compared after clamping, so 1.7 on a level already at 1.0 emits nothing.
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT changed(m_value);
}
