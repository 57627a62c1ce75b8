/*
 * Sends a follow or unfollow request for an optimistic toggle and holds the screen locked until
 * the reply. A caller puts sender() into its toggle and starts it through run(), which lets the
 * toggle go ahead only with a logged-in user.
 */
#include "FollowFocus.h"

#include "base/controller/KeyWindow.h"
#include "base/controller/ViewController.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "class/follow/model/FollowRequests.h"
#include "tool/session/UserSession.h"

#include <QPointer>

namespace FollowFocus {

void send(bool follow, const QString &masterId, QWidget *screen, OptimisticToggle<bool>::Answer answer)
{
    auto lock = ScreenLock::hold(screen);
    QPointer<QWidget> view(screen);
    // The callback shares the lock and releases it first, whatever the code, so a refusal also
    // frees the screen. The answer is passed on even when the screen is gone; only the toast needs
    // it.
    FollowRequests::plain(ORVNetwork::focus(follow, masterId), [lock, view, answer](qint64 code, const QString &msg) {
        lock->release();
        if (code == 200 && view && !msg.isEmpty())
            Toast::show(msg, view);
        answer(ToggleReply::fromCode(code));
    });
}

std::function<void(const bool &, OptimisticToggle<bool>::Answer)> sender(const QString &masterId, QWidget *screen)
{
    QPointer<QWidget> view(screen);
    return [masterId, view](const bool &follow, OptimisticToggle<bool>::Answer answer) {
        send(follow, masterId, view, std::move(answer));
    };
}

bool run(const OptimisticToggle<bool> &toggle, bool from, bool to)
{
    if (!UserSession::shared().isLoggedIn()) {
        if (ViewController *top = KeyWindow::topViewController())
            top->pushLoginIfNeeded();
        return false;
    }
    toggle.run(from, to);
    return true;
}

} // namespace FollowFocus
