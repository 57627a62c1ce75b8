/*
 * Reads the heart-beat header and works out the interval for each direction, pairing what one side
 * can send with what the other wants to receive.
 */
#include "StompHeartBeat.h"

#include <QStringList>

#include <algorithm>

std::optional<std::pair<int, int>> StompHeartBeat::parseHeader(const QString &value)
{
    const QStringList parts = value.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    bool okX = false;
    bool okY = false;
    const int x = parts[0].trimmed().toInt(&okX);
    const int y = parts[1].trimmed().toInt(&okY);
    if (!okX || !okY || x < 0 || y < 0)
        return std::nullopt;
    return std::pair{x, y};
}

StompHeartBeat StompHeartBeat::negotiate(int cx, int cy, int sx, int sy)
{
    StompHeartBeat beat;
    // With cx 5000 and sy 8000 we send every 8000 ms; with sy 0 we send none.
    beat.sendEveryMs = (cx == 0 || sy == 0) ? 0 : std::max(cx, sy);
    beat.expectEveryMs = (cy == 0 || sx == 0) ? 0 : std::max(cy, sx);
    return beat;
}
