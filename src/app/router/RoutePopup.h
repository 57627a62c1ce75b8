#pragma once

#include "base/text/AttributedString.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// An alert popup the router asks for: a title, a content text and buttons in order. Shown through the popup
// queue, centred (type 0) or as a sheet (type 1), with no host controller and no configuration.
struct RoutePopup
{
    enum class ActionType { cancel, sure };
    struct Action
    {
        QString title;
        ActionType type = ActionType::cancel;
        std::function<void()> block;
    };

    QString title;
    QString content;
    // Styled content in place of content, when given.
    std::optional<AttributedString> attributedContent;
    std::vector<Action> actions;
    int type = 0;
};
