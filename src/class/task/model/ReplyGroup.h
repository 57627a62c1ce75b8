#pragma once

#include <functional>
#include <memory>

// Requests sent together: the completion runs once, when every one has answered (whatever the answer).
class ReplyGroup
{
public:
    static std::shared_ptr<ReplyGroup> make(std::function<void()> done)
    {
        return std::shared_ptr<ReplyGroup>(new ReplyGroup(std::move(done)));
    }
    void enter() { ++m_pending; }
    void leave()
    {
        if (--m_pending == 0 && m_done) {
            auto done = std::move(m_done);
            m_done = nullptr;
            done();
        }
    }

private:
    explicit ReplyGroup(std::function<void()> done)
        : m_done(std::move(done))
    {}
    int m_pending = 0;
    std::function<void()> m_done;
};
