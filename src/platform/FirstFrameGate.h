#pragma once

#include <QObject>

#include <functional>

// Holds the work the launch's first frame need not wait for (the cipher, socket connections, slow plugins) until that
// frame is on screen. While the gate is closed, work handed to it waits; opening it runs the waiting work in
// order on the next turn of the event loop. It is open until a launch closes it, so tests, tools and programs
// without a window never wait, and a closed gate opens by itself after its fallback time: a window that is never
// exposed (minimised, a display that never answers) holds nothing for ever.
class FirstFrameGate
{
public:
    static constexpr int DefaultFallbackMs = 2000;

    // Closes the gate (it stays closed when it already is) and returns the ticket that opens it. It opens by itself
    // fallbackMs later. Each close hands out a new ticket: the earlier tickets and their fallbacks open nothing.
    static int close(int fallbackMs = DefaultFallbackMs);
    // Opens the gate when ticket is the latest. The waiting work runs on the next turn of the event loop; until
    // then the gate still counts as closed, so work handed in meanwhile keeps its place behind it.
    static void open(int ticket);
    static bool isOpen();

    // Runs call on a later turn of the event loop once the gate is open (never inside this call), unless context is
    // gone by then; no context means the application. Work still waiting when the application ends is let go.
    static void whenOpen(QObject *context, std::function<void()> call);
};
