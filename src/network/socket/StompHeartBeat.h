#pragma once

#include <QString>

#include <optional>

// Heart-beat agreement of one STOMP 1.2 connection, in milliseconds; 0 means that direction is off.
struct StompHeartBeat
{
    int sendEveryMs = 0;   // how often we send an EOL
    int expectEveryMs = 0; // how often the server promised to send something
    // Silence longer than this drops the connection; the grace covers late heart-beats over a slow network.
    int silenceLimitMs() const { return expectEveryMs * 2; }

    // "cx,cy" of a heart-beat header; nullopt when it is not two non-negative integers.
    static std::optional<std::pair<int, int>> parseHeader(const QString &value);
    // Ours (cx: we can send, cy: we want to receive) against the server's CONNECTED values (sx, sy).
    // A 0 on either side turns that direction off; otherwise the larger value wins.
    static StompHeartBeat negotiate(int cx, int cy, int sx, int sy);
};
