#pragma once

#include "base/controller/BaseViewController.h"
#include "tool/webview/ScriptMessage.h"
#include "tool/webview/WebBridgeTransport.h"

#include <QPointer>
#include <QProgressBar>
#include <QSet>
#include <QUrl>
#include <QWebChannel>
#include <QWebEngineView>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QWebEngineProfile;
class WebViewMessageHandler;

// The in-app web page: a broker page (or an HTML text) with its title, a thin progress bar and the JavaScript
// bridge. The page is told when the login or the trading account changes.
class WebViewController : public BaseViewController
{
    Q_OBJECT
public:
    // Shows the page at url; a non-empty title is shown until the page reports its own.
    explicit WebViewController(const QUrl &url, const QString &title = {}, QWidget *parent = nullptr);
    // Shows an HTML text.
    WebViewController(const QString &html, const QString &title, QWidget *parent = nullptr);
    ~WebViewController() override;

    // Set by the opener: called once when the screen is released, and for every script message after the bridge.
    std::function<void()> didCloseBlock;
    std::function<void(const ScriptMessage &)> didReceiveMessageBlock;

    QUrl url() const { return m_url; }
    QString html() const { return m_html; }
    QWebEngineView *webview() const { return m_webview; }
    QProgressBar *progressView() const { return m_progressView; }
    WebViewMessageHandler *messageHandler() const { return m_messageHandler.get(); }

    QString navigationTitle() const;
    QWidget *rightBarButton() const;
    // Replaces the right navigation item; nullptr removes it. The screen owns the button.
    void setRightBarButton(QWidget *button);
    // Whether the bridge's message names are registered (only while the screen is on display).
    bool handlersRegistered() const { return !m_registeredNames.isEmpty(); }

    void notifyLoginChanged();
    void notifyAccountChanged();
    void closePage();

    // Compact JSON text of a map (shared with the bridge and the page channel); nothing when it cannot be written.
    static std::optional<QString> jsonString(const QVariantMap &map);
    // The user agent the web view sends: the engine's own followed by " dazor_oDO/" and the app's short version.
    static QString userAgent(const QString &defaultAgent);
    // The one browsing profile of the web pages (off the record: nothing of it reaches the disk).
    static QWebEngineProfile *profile();
    // A user left: the profile's cookies and cache go, and later pages start on a fresh profile, without the
    // previous user's web storage.
    static void clearBrowsingData();

Q_SIGNALS:
    void navigationTitleChanged(const QString &title);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setupWebView();
    void addObservers();
    void addScriptMessageHandlers();
    void removeScriptMessageHandlers();
    void didReceiveScriptMessage(const QString &name, const QVariant &body);
    void updateProgress(double progress);
    void setNavigationTitle(const QString &title);
    void pageTitleChanged(const QString &reported);
    void fitLayoutWidth();
    bool pageMayReceiveUserData() const;
    // Off the kit's navigation stack (the shell's tab stacks, tests) the screen follows its own visibility.
    bool drivesOwnAppearance() const { return navigationController() == nullptr; }
    void leave();

    QUrl m_url;
    QString m_html;
    // The title the page itself last reported (the engine names an untitled page by its address).
    QString m_pageTitle;
    // An HTML text without a viewport lays out as wide as a phone browser's page and is scaled down to the view.
    bool m_fitsLayoutWidth = false;
    QPointer<QWebEngineView> m_webview;
    QPointer<QProgressBar> m_progressView;
    std::unique_ptr<WebViewMessageHandler> m_messageHandler;
    QPointer<WebBridgeTransport> m_transport;
    QPointer<QWebChannel> m_channel;
    QSet<QString> m_registeredNames;
};
