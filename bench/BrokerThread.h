#pragma once

#include <QSemaphore>
#include <QThread>

#include <functional>
#include <memory>

#include <ctime>
#include <pthread.h>

// The broker on a thread of its own, as a remote server would be: its work is not counted in the app's figures.
// serve runs on that thread and builds the broker; what it returns lives until the thread ends.
class BrokerThread : public QThread
{
public:
    using Serve = std::function<std::shared_ptr<void>()>;

    explicit BrokerThread(Serve serve)
        : m_serve(std::move(serve))
    {
        QSemaphore ready;
        m_ready = &ready;
        start();
        ready.acquire();
        m_ready = nullptr;
    }
    ~BrokerThread() override
    {
        quit();
        wait();
    }

protected:
    void run() override
    {
        std::shared_ptr<void> broker = m_serve();
        m_ready->release();
        exec();
    }

private:
    Serve m_serve;
    QSemaphore *m_ready = nullptr;
};

// A broker World (a struct with a `server`) built on its own thread and serving on a free port; clock is that thread's
// CPU clock, so that a figure can leave the broker's work out. started runs on the thread once the server listens.
template <class World> struct BrokerOn
{
    World *world = nullptr;
    quint16 port = 0;
    clockid_t clock{};
    BrokerThread thread;

    explicit BrokerOn(std::function<void(World &)> started)
        : thread([this, started = std::move(started)] {
            pthread_getcpuclockid(pthread_self(), &clock);
            auto built = std::make_shared<World>();
            world = built.get();
            port = built->server.start(0);
            started(*built);
            return built;
        })
    {}
};
