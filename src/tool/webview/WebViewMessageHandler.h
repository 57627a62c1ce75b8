#pragma once

#include "tool/webview/CommonBridge.h"
#include "tool/webview/ScriptMessage.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWebEngineView;
class WebViewController;

// The JavaScript bridge of the in-app web page: runs each message a page posts and answers the page's callback.
class WebViewMessageHandler : public QObject
{
    Q_OBJECT
public:
    WebViewMessageHandler(QWebEngineView *webview, QObject *messageHandler, WebViewController *webviewController);

    // Runs the message; true when its name is one of the bridge's names. Privileged messages from a page that is
    // not allow-listed are dropped without an answer.
    bool handleMessage(const ScriptMessage &message);
    // Whether the page that sent the message may use it (close and rechargeEvent are open to every page).
    static bool acceptsMessage(const ScriptMessage &message);

    // Calls the page function callback with text as one template-literal string (no argument when text is empty).
    void replyToPage(const QString &callback, const std::optional<QString> &text = std::nullopt);
    void replyToPageWithJSON(const QString &callback, const std::optional<QVariantMap> &map);
    void presentShareSheet(const std::optional<QString> &title, const std::optional<QString> &link,
                           const std::optional<QString> &imageAddress);
    static void showImagePreview(const QStringList &items, int startIndex);

    // The script that calls callback with text, text escaped so the page receives it unchanged.
    static QString replyScript(const QString &callback, const std::optional<QString> &text);
    static QString templateLiteralEscaped(const QString &text);

    QWebEngineView *webview() const { return m_webview; }
    bool disableBackAndForward() const { return m_disableBackAndForward; }
    void setOnCloseWebViewBlock(std::function<void()> block) { m_onCloseWebViewBlock = std::move(block); }

private:
    void run(CommonBridge bridge, const QVariant &body, const QString &callback);
    void openPage(const QVariantMap &body);
    void showDialog(const QVariantMap &body);
    void showImages(const QVariantMap &body);
    void showShareMenu(const QVariantMap &body);
    void analyseEvent(const QVariantMap &body);
    QVariantMap deviceInfo() const;
    QString theme() const;

    QPointer<QWebEngineView> m_webview;
    QPointer<QObject> m_messageHandler;
    QPointer<WebViewController> m_webviewController;
    bool m_disableBackAndForward = true;
    std::function<void()> m_onCloseWebViewBlock;
};
