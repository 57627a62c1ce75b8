#include "WebViewLibrary.h"

#include "tool/webview/WebViewController.h"

extern "C" Q_DECL_EXPORT void orvWebInstall(WebViewLibraryEntry *entry)
{
    if (!entry)
        return;
    entry->makePage = [](const QVariantMap &fields) -> QWidget * {
        const QString title = fields.value(QStringLiteral("title")).toString();
        if (fields.contains(QStringLiteral("html")))
            return new WebViewController(fields.value(QStringLiteral("html")).toString(), title);
        return new WebViewController(fields.value(QStringLiteral("url")).toUrl(), title);
    };
}
