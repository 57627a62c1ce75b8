#pragma once

#include <QString>

#include <functional>

// Subscribing to the market analyses of a symbol, from a list row or the symbol's page: the busy screen while
// the change goes out; on success the analytics event, for a new subscription the confirmation popup (with the
// e-mail offer when no address is on record, else the push-switch check), and the notice every list and the
// symbol's page follow. A refused change leaves everything as it was.
namespace AnalysisSubscription {

// onBindEmail runs when the user takes the e-mail offer (the list checks the push switch when it shows again).
void change(const QString &symbolCode, bool on, std::function<void()> onBindEmail = {});
// The push switch of analyses off: offers to turn it on.
void checkPushSwitch();
// Turns the push switch on with the screen busy; says "Success" only when the server took it.
void openPushSwitch();

} // namespace AnalysisSubscription
