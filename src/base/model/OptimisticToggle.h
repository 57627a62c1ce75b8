#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <utility>

// The server's answer to a toggle's request.
struct ToggleReply
{
    enum class Outcome { accepted, refused, failed };
    Outcome outcome = Outcome::failed;
    // What to tell the user; empty when the request road has shown its own message already.
    QString why;

    // 200 accepted, another server code refused, a transport failure (time-out included) or cancellation failed.
    static ToggleReply fromCode(long long code, QString why = {})
    {
        const Outcome outcome = code == 200 ? Outcome::accepted : code > 0 ? Outcome::refused : Outcome::failed;
        return ToggleReply{outcome, std::move(why)};
    }
};

// A control that shows its new state at once (a like, a follow, a subscription, a switch): run() draws the new
// state, sends it, and when the server refuses or the request fails draws the old state again and says why; when
// the server accepts, the new state is written into the row's model, so a row drawn again from its model (a reused
// cell, a reload) keeps it. A second answer to one request is ignored.
template <typename State> struct OptimisticToggle
{
    using Answer = std::function<void(const ToggleReply &)>;

    // Draws a state on the view (the view may have gone: then it does nothing).
    std::function<void(const State &)> show;
    // Sends the new state; answers exactly once.
    std::function<void(const State &, Answer)> send;
    // Writes the accepted state into the model the view is drawn from.
    std::function<void(const State &)> commit;
    // Tells the user why the change did not take (a toast).
    std::function<void(const QString &why)> explain;

    void run(const State &from, const State &to) const
    {
        if (show)
            show(to);
        auto answered = std::make_shared<bool>(false);
        send(to, [answered, from, to, show = show, commit = commit, explain = explain](const ToggleReply &reply) {
            if (*answered)
                return;
            *answered = true;
            if (reply.outcome == ToggleReply::Outcome::accepted) {
                if (commit)
                    commit(to);
                return;
            }
            if (show)
                show(from);
            if (explain && !reply.why.isEmpty())
                explain(reply.why);
        });
    }
};
