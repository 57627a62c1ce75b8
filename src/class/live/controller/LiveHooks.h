#pragma once

#include "network/model/CommonTypes.h"

#include <QString>

#include <functional>

// What the live screens need from the other areas, installed by the composition root.
namespace LiveHooks {

struct Hooks
{
    // The quick order popup for a symbol.
    std::function<void(const QString &symbolCode, CommonTranscationType type)> trade;
    // An address through the router (the teacher's web page).
    std::function<void(const QString &url)> openURL;
};
void install(Hooks hooks);
const Hooks &hooks();

} // namespace LiveHooks
