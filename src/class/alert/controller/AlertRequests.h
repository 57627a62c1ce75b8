#pragma once

#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"

#include <QPointer>
#include <QWidget>

// The busy state of an alert screen around one request: touches off and the activity indicator until the reply,
// whatever it is. The reply is dropped once the screen is gone.
namespace AlertRequests {
void send(QWidget *screen, const ORVNetwork &target, std::function<void(qint64 code, const QString &msg)> done);
}
