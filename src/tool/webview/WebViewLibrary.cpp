#include "WebViewLibrary.h"

#include "platform/Logging.h"
#include "tool/webview/WebViewController.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Qt WebEngine shares GL resources with the application through Qt's global share context. A program that links
// it asks for that context before the application exists, which costs every launch the GL stack (~60 MB, ~100 ms)
// whether a web page opens or not. Loaded with the first web page instead, the library makes the context itself
// and runs the engine's set-up that Qt would otherwise have run at application start.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
} // namespace QtWebEngineCore

namespace {

void initializeWebEngineLate()
{
    if (qt_gl_global_share_context())
        return; // asked for at start (e.g. by the tests' main): the engine has set itself up
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    if (!context->create())
        LOG(LogLevel::Warning, QStringLiteral("web view: no shared GL context"));
    qt_gl_set_global_share_context(context);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngineCore::initialize();
}

} // namespace

extern "C" Q_DECL_EXPORT void orvWebInstall(WebViewLibraryEntry *entry)
{
    if (!entry)
        return;
    initializeWebEngineLate();
    entry->makePage = [](const QVariantMap &fields) -> QWidget * {
        const QString title = fields.value(QStringLiteral("title")).toString();
        if (fields.contains(QStringLiteral("html")))
            return new WebViewController(fields.value(QStringLiteral("html")).toString(), title);
        return new WebViewController(fields.value(QStringLiteral("url")).toUrl(), title);
    };
    entry->clearBrowsingData = [] { WebViewController::clearBrowsingData(); };
    entry->setPageHooks = [](QWidget *page, std::function<void(const ScriptMessage &)> didReceiveMessage,
                             std::function<void()> didClose) {
        if (auto *controller = qobject_cast<WebViewController *>(page)) {
            controller->didReceiveMessageBlock = std::move(didReceiveMessage);
            controller->didCloseBlock = std::move(didClose);
        }
    };
}
