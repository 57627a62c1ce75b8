/*
 * Runs the action registered for a link's pattern and hands the screen it returns to the host.
 */
#include "URLRouter.h"

#include "RouterHost.h"

void URLRouter::registerPattern(const QString &pattern, Action action)
{
    // Registering a pattern again replaces its action.
    m_actions.insert(pattern, std::move(action));
}

QWidget *URLRouter::push(const QString &url, RouterHost &host, RouteOrigin origin)
{
    RouteContext context{RouteURL(url), origin};
    const auto it = m_actions.constFind(context.url.pattern());
    if (it == m_actions.constEnd())
        return nullptr;
    QWidget *screen = (*it)(context);
    if (!screen)
        return nullptr;
    // Asked after the action, which may itself have changed the front screen.
    QWidget *front = host.topViewController();
    if (!front) {
        delete screen;
        return nullptr;
    }
    // On false the host has deleted the screen, so its pointer must not be returned.
    return host.push(front, screen) ? screen : nullptr;
}
