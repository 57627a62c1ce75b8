#pragma once

#include "RouteContext.h"
#include "base/text/AttributedString.h"
#include "tool/router/RouterType.h"

#include <QJsonObject>
#include <QWidget>

#include <functional>

// The action of each route: reads the link's parameters and shows the route's screen, page, popup, tab or toast.
// Returns a screen for the URL router to push, or nullptr when the action has done everything itself.
class RouteActions
{
public:
    static QWidget *perform(RouterType type, const RouteContext &context);

    // The notice text of a triggered price alert; the price-alert feature installs its own.
    static std::function<AttributedString(const QJsonObject &alert)> &warningNoticeText();

private:
    static QWidget *tab(const RouteContext &context);
    static QWidget *web(const RouteContext &context);
    static QWidget *account(RouterType type);
    static QWidget *withParameter(const RouteContext &context, const QString &className, const QString &name);
    static void gatedPush(const QString &className, const QVariantMap &fields = {});
    static void warning(const RouteContext &context);
    static void signin();
    static void toast(const RouteContext &context);
    static void geniusInfo(const RouteContext &context);
};
