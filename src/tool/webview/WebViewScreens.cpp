/*
 * Gives the router a factory that turns a route's fields into a new web page widget.
 */
#include "WebViewScreens.h"

#include "app/router/RouteScreens.h"
#include "tool/webview/WebViewController.h"

namespace WebViewScreens {

void install()
{
    RouteScreens::shared().setFactory(QStringLiteral("WebViewController"), [](const QVariantMap &fields) -> QWidget * {
        const QString title = fields.value(QStringLiteral("title")).toString();
        // The presence of html decides, so it wins over url even when its value is empty.
        if (fields.contains(QStringLiteral("html")))
            return new WebViewController(fields.value(QStringLiteral("html")).toString(), title);
        return new WebViewController(fields.value(QStringLiteral("url")).toUrl(), title);
    });
}

} // namespace WebViewScreens
