#pragma once

#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"

#include <QPointer>
#include <QWidget>

// The busy state of an alert screen around one request: touches off and the activity indicator until the reply,
// whatever it is. The reply is dropped once the screen is gone.
namespace AlertRequests {
void send(QWidget *screen, const ORVNetwork &target, std::function<void(qint64 code, const QString &msg)> done);

// The code an alert list judges its reply by: a 200 whose data is not a list of alerts is no page, so no row changes.
template <class M> qint64 listReplyCode(const ResponseData<M> &data, qint64 code)
{
    if (code == CommonResponse::SuccessCode && data.kind != ResponseData<M>::Kind::List)
        return -1;
    return code;
}
} // namespace AlertRequests
