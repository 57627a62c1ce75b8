#pragma once

#include "RouteContext.h"

#include <QHash>
#include <QWidget>

#include <functional>

class RouterHost;

// Matches an app URL to its registered pattern (the URL without its query, compared exactly) and runs the
// pattern's action; a screen the action returns is pushed on the front-most screen's navigation stack.
class URLRouter
{
public:
    using Action = std::function<QWidget *(const RouteContext &context)>;

    void registerPattern(const QString &pattern, Action action);
    bool hasPattern(const QString &pattern) const { return m_actions.contains(pattern); }
    int patternCount() const { return static_cast<int>(m_actions.size()); }
    // The pushed screen, or nullptr when nothing matched or the action showed nothing to push.
    QWidget *push(const QString &url, RouterHost &host, RouteOrigin origin = RouteOrigin::app);

private:
    QHash<QString, Action> m_actions;
};
