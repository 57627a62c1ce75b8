#pragma once

#include <functional>
#include <memory>

// The network-status monitor: reports the initial state once started and every change after, on the main thread.
class Reachability
{
public:
    using Listener = std::function<void(bool reachable)>;

    virtual ~Reachability() = default;
    // False when no monitor is available; then nothing is ever reported.
    virtual bool start(Listener listener) = 0;

    // The routing table's (Linux), else the one from Qt's network-information backends; nullptr when none loads.
    static std::unique_ptr<Reachability> makeSystem();
};
