#pragma once

#include <memory>
#include <optional>

class AppDelegate;
class DesktopEntries;
class SingleInstance;
struct InstanceMessage;

// The desktop's roads in: links and pushes of later launches (and of this one, when it brought one) reach the
// delegate's entries; notifications go to the desktop's service or a banner. Keeps nothing of a user.
namespace DesktopWiring {

std::unique_ptr<DesktopEntries> install(AppDelegate &delegate, SingleInstance &instance,
                                        const std::optional<InstanceMessage> &launchMessage);

} // namespace DesktopWiring
