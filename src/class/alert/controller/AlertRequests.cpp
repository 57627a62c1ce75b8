#include "AlertRequests.h"

#include "base/view/ViewExtensions.h"
#include "extension/ui/Palette.h"

namespace AlertRequests {
void send(QWidget *screen, const ORVNetwork &target, std::function<void(qint64 code, const QString &msg)> done)
{
    QPointer<QWidget> self(screen);
    screen->setEnabled(false);
    showActivityIndicator(screen, Palette::clear());
    ORVNetworkProvider::request<CommonResponse>(
        target, [self, done = std::move(done)](const ResponseData<CommonResponse> &, qint64 code, const QString &msg) {
            if (!self)
                return;
            self->setEnabled(true);
            hideActivityIndicator(self);
            done(code, msg);
        });
}
} // namespace AlertRequests
