#pragma once

#include <QString>

namespace lumen::WebConfig {

// The web pages of the invitations, on the web base the app lends (a deployment setting ending with "/").
QString webBase();
QString inviteRuleUrl();
QString inviteGuideUrl();

} // namespace lumen::WebConfig
