#pragma once

#include <QSemaphore>
#include <QThread>

#include <functional>
#include <memory>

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
