#pragma once

#include "base/model/OptimisticToggle.h"

#include <QString>

class QWidget;

// Following a master as a fan: the login comes first, then the new state shows at once and stays only when the
// server takes it.
namespace FollowFocus {

// Sends the follow (true) or unfollow of a master while the screen takes no touches; the server's word on success
// is shown as a toast (a refusal is the request road's).
void send(bool follow, const QString &masterId, QWidget *screen, OptimisticToggle<bool>::Answer answer);
std::function<void(const bool &, OptimisticToggle<bool>::Answer)> sender(const QString &masterId, QWidget *screen);
// Without a user: the login screen, and the toggle does not run. Returns whether it ran.
bool run(const OptimisticToggle<bool> &toggle, bool from, bool to);

} // namespace FollowFocus
