/*
 * Builds the function that sends a toggled switch to the server, holding a lock on the view until
 * the reply arrives.
 */
#include "CommonSwitchToggle.h"

#include "base/view/ScreenLock.h"
#include "tool/config/CommonSwitchManager.h"

namespace CommonSwitchToggle {
std::function<void(bool, OptimisticToggle<bool>::Answer)> send(CommonSwitchType type, QPointer<QWidget> lockView)
{
    return [type, lockView](bool state, OptimisticToggle<bool>::Answer answer) {
        auto lock = ScreenLock::hold(lockView);
        CommonSwitchManager::shared().updateSwitch(type, state, [lock, answer](const ShellReply &reply) {
            // Released first, so the answer is handled after the lock is gone.
            lock->release();
            answer(ToggleReply::fromCode(reply.code));
        });
    };
}
} // namespace CommonSwitchToggle
