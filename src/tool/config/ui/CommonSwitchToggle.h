#pragma once

#include "base/model/OptimisticToggle.h"
#include "network/model/CommonTypes.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace CommonSwitchToggle {
// The sending step of a user switch's toggle: the switch goes to the server while lockView takes no touches; a
// refusal's message comes from the request road.
std::function<void(bool, OptimisticToggle<bool>::Answer)> send(CommonSwitchType type, QPointer<QWidget> lockView);
} // namespace CommonSwitchToggle
