#pragma once

#include <QWebEnginePage>

#include <functional>

// The page of the in-app web view: hands the external addresses of links the user clicks to the system and shows
// the page's script panels as the app's alerts.
class WebViewPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit WebViewPage(QWebEngineProfile *profile, QObject *parent = nullptr);

    // The address beginnings the web view never loads itself, in match order; each ends a scheme or a host.
    static QStringList externalURLPrefixes();
    static bool isExternal(const QString &address);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                          QString *result) override;

private:
    QWidget *panelAnchor() const;
};
