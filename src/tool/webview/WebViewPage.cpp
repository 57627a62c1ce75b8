#include "WebViewPage.h"

#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "tool/bridge/ui/BridgeServices.h"

#include <QEventLoop>
#include <QPointer>
#include <QWebEngineSettings>
#include <QWidget>

WebViewPage::WebViewPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    // Every external address is of a scheme the engine does not know, and the engine passes such an address on
    // only with the user's activation: set by real input it forwarded to the page, never by a script's click,
    // location change, frame or form, and short-lived. A page therefore cannot start a desktop handler unasked.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
}

QStringList WebViewPage::externalURLPrefixes()
{
    const QString storeHost =
        AppConfig::shared().value(QStringLiteral("web/appStoreHost"), QStringLiteral("apps.apple.com")).toString();
    return {
        QStringLiteral("tel:"),          QStringLiteral("mailto:"),       QStringLiteral("itms-appss://") + storeHost,
        QStringLiteral("paytmmp://upi"), QStringLiteral("phonepe://upi"), QStringLiteral("gpay://upi"),
        QStringLiteral("mobikwik://upi")};
}

bool WebViewPage::isExternal(const QString &address)
{
    const QStringList prefixes = externalURLPrefixes();
    for (const QString &prefix : prefixes) {
        if (!address.startsWith(prefix))
            continue;
        // A scheme or a host is taken whole: "tel:" is not "telnet:", "upi" not "upi.example".
        if (prefix.endsWith(u':') || address.size() == prefix.size() ||
            QStringView(u"/?#").contains(address.at(prefix.size())))
            return true;
    }
    return false;
}

bool WebViewPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    const QString address = url.toString(QUrl::FullyEncoded);
    if (!url.isEmpty() && isExternal(address)) {
        // A link the user clicked in the page itself, not in a frame some other site may have put in it.
        if (isMainFrame && type == NavigationTypeLinkClicked)
            BridgeServices::shared().openExternalURL(url);
        return false;
    }
    // Other schemes the engine cannot show (the app's own links among them) stay in the page and do nothing:
    // accepting them would hand them to the desktop.
    static const QStringList loadable{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("about"),
                                      QStringLiteral("data"), QStringLiteral("blob")};
    return url.isEmpty() || loadable.contains(url.scheme().toLower());
}

QWidget *WebViewPage::panelAnchor() const
{
    return BridgeServices::shared().topViewController();
}

// Script panels block the page until answered, so each waits in a local loop for its button.
void WebViewPage::javaScriptAlert(const QUrl &, const QString &msg)
{
    QEventLoop loop;
    bool done = false;
    std::vector<BridgeAlertAction> actions;
    actions.push_back({localized(QStringLiteral("Btn_IKnow")), false, [&] {
                           done = true;
                           loop.quit();
                       }});
    BridgeServices::shared().showAlert(panelAnchor(), QString(), msg, std::move(actions));
    if (!done)
        loop.exec();
}

bool WebViewPage::javaScriptConfirm(const QUrl &, const QString &msg)
{
    QEventLoop loop;
    bool done = false;
    bool answer = false;
    std::vector<BridgeAlertAction> actions;
    actions.push_back({localized(QStringLiteral("Btn_Cancel")), true, [&] {
                           done = true;
                           loop.quit();
                       }});
    actions.push_back({localized(QStringLiteral("Btn_Confirm")), false, [&] {
                           done = answer = true;
                           loop.quit();
                       }});
    BridgeServices::shared().showAlert(panelAnchor(), QString(), msg, std::move(actions));
    if (!done)
        loop.exec();
    return answer;
}

bool WebViewPage::javaScriptPrompt(const QUrl &, const QString &msg, const QString &defaultValue, QString *result)
{
    QEventLoop loop;
    bool done = false;
    QString text;
    BridgeServices::shared().showTextInput(panelAnchor(), defaultValue, msg, [&](const QString &value) {
        done = true;
        text = value;
        loop.quit();
    });
    if (!done)
        loop.exec();
    if (result)
        *result = text;
    return true;
}
