/*
 * Shares one screen lock with the reply callback, which keeps it alive until the answer.
 */
#include "AlertRequests.h"

#include "base/view/ScreenLock.h"

namespace AlertRequests {
void send(QWidget *screen, const ORVNetwork &target, std::function<void(qint64 code, const QString &msg)> done)
{
    auto lock = ScreenLock::hold(screen);
    ORVNetworkProvider::request<CommonResponse>(
        target, [lock, done = std::move(done)](const ResponseData<CommonResponse> &, qint64 code, const QString &msg) {
            if (!lock->view())
                return;
            // Released before done runs, so the callback already finds the screen unlocked.
            lock->release();
            done(code, msg);
        });
}
} // namespace AlertRequests
