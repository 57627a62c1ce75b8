#pragma once

#include <QFont>

#include <functional>
#include <thread>

// The launch's font work on threads of their own. Building the system's font configuration and the list of installed
// fonts takes longer than anything else the first frame needs from fonts; done beside the application's start-up,
// the first text measured finds both ready.
namespace FontWarmUp {

// Starts loading the font configuration. Needs no application object: start it before creating one.
std::jthread loadConfiguration();
// Once the application object stands: lists the installed fonts after the configuration has loaded, then looks up
// the fallback families of `font` (shared by every size and weight of its family), then runs `afterwards`. The
// returned thread must end before the application object goes (declare it after the application object).
std::jthread listFonts(std::jthread configuration, const QFont &font = QFont(),
                       std::function<void()> afterwards = {});

} // namespace FontWarmUp
