#include "FirstFrameGate.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

struct Waiting
{
    QPointer<QObject> context;
    std::function<void()> call;
};

struct State
{
    bool closed = false;
    // An open is on its way to the next turn of the loop.
    bool opening = false;
    int ticket = 0;
    // Registered with the application that holds waiting work.
    bool dropAtExit = false;
    std::vector<Waiting> waiting;
};

State &state()
{
    static State s;
    return s;
}

// The application ends with the gate still closed: what waits goes now, while the application stands, and never
// runs (a request waiting here lets go of its completion, as one on the wire does).
void dropWaiting()
{
    State &s = state();
    s.dropAtExit = false;
    const std::vector<Waiting> dropped = std::exchange(s.waiting, {});
}

void flush(int ticket)
{
    State &s = state();
    if (!s.closed || !s.opening || ticket != s.ticket)
        return;
    s.closed = false;
    s.opening = false;
    const std::vector<Waiting> calls = std::exchange(s.waiting, {});
    for (const Waiting &w : calls) {
        if (w.context)
            w.call();
    }
}

} // namespace

int FirstFrameGate::close(int fallbackMs)
{
    State &s = state();
    s.closed = true;
    s.opening = false;
    const int ticket = ++s.ticket;
    QTimer::singleShot(fallbackMs, QCoreApplication::instance(), [ticket] { open(ticket); });
    return ticket;
}

void FirstFrameGate::open(int ticket)
{
    State &s = state();
    if (!s.closed || s.opening || ticket != s.ticket)
        return;
    s.opening = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [ticket] { flush(ticket); });
}

bool FirstFrameGate::isOpen()
{
    return !state().closed;
}

void FirstFrameGate::whenOpen(QObject *context, std::function<void()> call)
{
    if (!context)
        context = QCoreApplication::instance();
    State &s = state();
    if (!s.closed) {
        QTimer::singleShot(0, context, std::move(call));
        return;
    }
    if (!s.dropAtExit) {
        s.dropAtExit = true;
        qAddPostRoutine(dropWaiting);
    }
    s.waiting.push_back({context, std::move(call)});
}
