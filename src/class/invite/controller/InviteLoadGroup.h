#pragma once

#include <functional>
#include <memory>

class QWidget;

// Requests sent together: the last one to answer runs the completion, whatever each answer was.
class InviteLoadGroup
{
public:
    static std::shared_ptr<InviteLoadGroup> make(std::function<void()> done)
    {
        auto group = std::make_shared<InviteLoadGroup>();
        group->m_done = std::move(done);
        return group;
    }
    // A page's first load: the loading placeholder covers the page until every request of the group has answered.
    static std::shared_ptr<InviteLoadGroup> coverUntilDone(QWidget *page);
    // Enters group (when there is one) and gives what leaves it once the request has answered.
    static std::function<void()> join(const std::shared_ptr<InviteLoadGroup> &group)
    {
        if (!group)
            return [] {};
        group->enter();
        return [group] { group->leave(); };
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
    int m_pending = 0;
    std::function<void()> m_done;
};
