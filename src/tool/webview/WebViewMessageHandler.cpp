/*
 * Carries out the messages a web page posts to the app and sends results back by calling a
 * function in the page. handleMessage looks up the message name, has acceptsMessage judge the
 * sending frame, and passes the body to run, whose switch answers directly or hands over to a
 * method for that message. Answers meet in replyToPage, which tests the address the view shows at
 * that moment. The view and its controller are weak pointers, so code tests them before use. Alert
 * buttons, the share button and the image download can finish later and therefore hold the handler
 * through a QPointer.
 */
#include "WebViewMessageHandler.h"

#include "extension/ui/ColorOC.h"
#include "extension/ui/ViewGeometry.h"
#include "platform/Bundle.h"
#include "platform/Localization.h"
#include "platform/Logging.h"
#include "tool/bridge/BridgeDialogModel.h"
#include "tool/bridge/CompactJson.h"
#include "tool/bridge/WebOriginPolicy.h"
#include "tool/bridge/ui/BridgeImageLoader.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/webview/WebViewController.h"

#include <QIcon>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// openPage compares the whole address with this one, so the same route with a query added goes to
// openURL instead.
const QString loginRoute = QStringLiteral("tallyvane://qmz/app/login");

// Keeps a body that is no map apart from an empty map; toMap alone would give an empty map for
// both.
std::optional<QVariantMap> bodyMap(const QVariant &body)
{
    if (body.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return body.toMap();
}

// A value of the wrong kind counts as missing.
std::optional<QString> text(const QVariantMap &map, const QString &key)
{
    // A missing key yields an invalid QVariant, whose type is not QString either, so it takes the
    // same way out as a wrong kind.
    const QVariant value = map.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// Strict on purpose of the type check: the number 1 or the text "true" gives false, although
// QVariant itself would convert both to true.
bool boolean(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    return value.typeId() == QMetaType::Bool && value.toBool();
}

// The leading integer of a text the way C reads it: blanks and a sign allowed, 0 when there is none.
int leadingInteger(const QString &text)
{
    qsizetype i = 0;
    // For " -12px" this skips the blank, the sign step sets negative and moves on, the digits
    // build 1 and then 12, and the loop ends at "p", giving -12.
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    // Wider than int, so one more digit can be added to the largest int before the range check
    // without overflow.
    qint64 value = 0;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps to 0-9, for which
    // subtracting u'0' gives the digit's value.
    for (; i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        // Checked after each digit, so long input stops early: "9999999999" passes the limit at
        // its tenth digit and returns the largest int. "-2147483648" also ends here, and the
        // smallest int is its exact value.
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}

// A color without a hex form becomes empty text, so the getThemeColor answer keeps both of its
// keys.
QString hexOrEmpty(const QColor &color)
{
    return ViewGeometry::hexString(color).value_or(QString());
}

// The default stands for sell because run calls this for pending, buy and sell alone; a further
// trade message needs its own case here.
QString tradeType(CommonBridge bridge)
{
    switch (bridge) {
    case CommonBridge::pending:
        return QStringLiteral("pending");
    case CommonBridge::buy:
        return QStringLiteral("buy");
    default:
        return QStringLiteral("sell");
    }
}

} // namespace

// Takes no ownership: the three objects are kept as QPointers, which turn null when their object
// is destroyed. No QObject parent is set here, so the creator has to see to the handler's
// deletion.
WebViewMessageHandler::WebViewMessageHandler(QWebEngineView *webview, QObject *messageHandler,
                                             WebViewController *webviewController)
    : m_webview(webview)
    , m_messageHandler(messageHandler)
    , m_webviewController(webviewController)
{}

// Judges the address of the frame that sent the message, not that of the page around it. An
// unknown name is refused before the origin matters.
bool WebViewMessageHandler::acceptsMessage(const ScriptMessage &message)
{
    const auto bridge = CommonBridgeNames::fromRawValue(message.name);
    if (!bridge)
        return false;
    return CommonBridgeNames::isOpenToAnyPage(*bridge) || WebOriginPolicy::isAllowed(message.frameUrl);
}

bool WebViewMessageHandler::handleMessage(const ScriptMessage &message)
{
    const auto bridge = CommonBridgeNames::fromRawValue(message.name);
    if (!bridge)
        return false;
    // A refused message still returns true: the result tells that the name belongs to the bridge,
    // not that something ran.
    if (!acceptsMessage(message)) {
        LOG(LogLevel::Warning, "bridge message refused for host", message.name, message.frameUrl.host());
        return true;
    }
    const auto map = bodyMap(message.body);
    // A missing or non-text callback becomes empty, and replyToPage drops answers to an empty
    // callback. Messages that need no answer, such as close, thus work with a body of another
    // kind.
    const QString callback = map ? text(*map, QStringLiteral("callback")).value_or(QString()) : QString();
    run(*bridge, message.body, callback);
    return true;
}

// Makes no origin check of its own, so it must be reached through handleMessage. Cases that need
// fields do nothing when the body is not a map.
void WebViewMessageHandler::run(CommonBridge bridge, const QVariant &body, const QString &callback)
{
    BridgeServices &services = BridgeServices::shared();
    const std::optional<QVariantMap> map = bodyMap(body);
    switch (bridge) {
    case CommonBridge::close:
        // Calling an empty std::function throws, and the block stays empty until
        // setOnCloseWebViewBlock is called.
        if (m_onCloseWebViewBlock)
            m_onCloseWebViewBlock();
        break;
    case CommonBridge::token:
        replyToPage(callback, services.token());
        break;
    case CommonBridge::getUserInfo:
    case CommonBridge::userInfo:
        replyToPage(callback, services.userJson());
        break;
    case CommonBridge::openPage:
        if (map)
            openPage(*map);
        break;
    case CommonBridge::orv_showLoading:
    case CommonBridge::showLoadingDialog:
        // A body that is no map, or has no boolean isShow, counts as false.
        if (m_webviewController)
            services.showActivity(m_webviewController, map && boolean(*map, QStringLiteral("isShow")));
        break;
    case CommonBridge::showDialog:
        if (map)
            showDialog(*map);
        break;
    case CommonBridge::showImages:
        if (map)
            showImages(*map);
        break;
    case CommonBridge::header:
        replyToPageWithJSON(callback, services.generalParameters());
        break;
    case CommonBridge::deviceInfo:
        replyToPageWithJSON(callback, deviceInfo());
        break;
    case CommonBridge::toast:
        if (map) {
            const QString message = text(*map, QStringLiteral("message")).value_or(QString());
            // Missing, non-text and empty messages all end up as empty text here and show no
            // toast.
            if (!message.isEmpty() && m_webviewController)
                services.showToast(m_webviewController, message);
        }
        break;
    case CommonBridge::theme:
        replyToPage(callback, theme());
        break;
    case CommonBridge::analyse:
        if (map)
            analyseEvent(*map);
        break;
    case CommonBridge::recharge:
    case CommonBridge::photo:
    case CommonBridge::showTrade:
    case CommonBridge::openTradeAccount:
        break;
    case CommonBridge::showShareDialog:
        if (map)
            presentShareSheet(text(*map, QStringLiteral("title")), text(*map, QStringLiteral("link")),
                              text(*map, QStringLiteral("imgUrl")));
        break;
    case CommonBridge::showShareMenu:
        if (map)
            showShareMenu(*map);
        break;
    case CommonBridge::appName:
        replyToPage(callback, Bundle::displayName());
        break;
    case CommonBridge::enablBackAndForward:
        if (map)
            m_disableBackAndForward = boolean(*map, QStringLiteral("enable"));
        break;
    case CommonBridge::encryptParams:
        // Without a map under params the callback is not called at all. This case and the next
        // differ in the text they encrypt: a query string here, compact JSON there.
        if (map && map->value(QStringLiteral("params")).typeId() == QMetaType::QVariantMap) {
            const QString query = services.queryString(map->value(QStringLiteral("params")).toMap());
            replyToPageWithJSON(callback, services.encryptParams(query));
        }
        break;
    case CommonBridge::encryptParamsWithJson:
        if (map && map->value(QStringLiteral("params")).typeId() == QMetaType::QVariantMap) {
            const QString json = CompactJson::write(map->value(QStringLiteral("params")).toMap()).value_or(QString());
            replyToPageWithJSON(callback, services.encryptParams(json));
        }
        break;
    case CommonBridge::saveImage:
        if (map) {
            if (const auto image = text(*map, QStringLiteral("image")))
                BridgeImageLoader::saveImageToAlbum(*image);
        }
        break;
    case CommonBridge::pending:
    case CommonBridge::buy:
    case CommonBridge::sell:
        if (map) {
            if (const auto symbol = text(*map, QStringLiteral("symbolCode")))
                services.showQuickTranscationPopup(*symbol, tradeType(bridge));
        }
        break;
    case CommonBridge::getThemeColor:
        replyToPageWithJSON(callback, QVariantMap{{QStringLiteral("increaseColor"), hexOrEmpty(ColorOC::increase())},
                                                  {QStringLiteral("decreaseColor"), hexOrEmpty(ColorOC::decrease())}});
        break;
    }
}

QString WebViewMessageHandler::templateLiteralEscaped(const QString &text)
{
    QString out = text;
    // Backslashes must come first. For a`b the later step gives a\`b; doubling backslashes after
    // it would give a\\`b, where the backtick is no longer escaped and ends the literal early.
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'`', QStringLiteral("\\`"));
    // A dollar sign starts a substitution only before a brace, so "${x}" becomes "\${x}" while
    // "$5" stays as it is.
    out.replace(QStringLiteral("${"), QStringLiteral("\\${"));
    return out;
}

QString WebViewMessageHandler::replyScript(const QString &callback, const std::optional<QString> &text)
{
    // With callback "done" and text a`b the script is done(`a\`b`); without text it is done(). The
    // callback goes in as it stands, so a dotted name such as app.onToken works.
    if (text && !text->isEmpty())
        return callback + QStringLiteral("(`") + templateLiteralEscaped(*text) + QStringLiteral("`)");
    return callback + QStringLiteral("()");
}

// A call without data skips the address test, which is how the dialog's buttons reach the page.
// The text is optional so that a result that could not be made still calls the page back, without
// an argument.
void WebViewMessageHandler::replyToPage(const QString &callback, const std::optional<QString> &text)
{
    if (callback.isEmpty() || !m_webview)
        return;
    // The page may have moved on since the message; data goes only to a page that may still have it.
    if (text && !text->isEmpty() && !WebOriginPolicy::isAllowed(m_webview->page()->url()))
        return;
    // The wrapper turns a thrown error, such as a missing callback function, into a string and
    // returns null otherwise. That difference is what the result handler below relies on.
    const QString script = QStringLiteral("(function(){try{") + replyScript(callback, text) +
                           QStringLiteral(";return null;}catch(e){return String(e);}})()");
    // runJavaScript returns before the script has run. The lambda captures nothing, so it may run
    // after this handler is gone.
    m_webview->page()->runJavaScript(script, [](const QVariant &result) {
        if (result.typeId() == QMetaType::QString) {
            LOG(LogLevel::Debug, "bridge回调失败");
            LOG(LogLevel::Debug, result.toString());
        }
    });
}

void WebViewMessageHandler::replyToPageWithJSON(const QString &callback, const std::optional<QVariantMap> &map)
{
    // A missing map and a map that cannot be written both become no text, so the page function is
    // still called, without an argument.
    replyToPage(callback, map ? CompactJson::write(*map) : std::nullopt);
}

void WebViewMessageHandler::openPage(const QVariantMap &body)
{
    const QString url = text(body, QStringLiteral("url")).value_or(QString());
    if (url.isEmpty())
        return;
    // The login route is handled apart because it needs the controller to push from; without one
    // the message ends here and does not fall through to openURL.
    if (url == loginRoute) {
        if (m_webviewController)
            BridgeServices::shared().pushLoginIfNeeded(m_webviewController);
        return;
    }
    BridgeServices::shared().openURL(url);
}

void WebViewMessageHandler::showDialog(const QVariantMap &body)
{
    if (!m_webviewController)
        return;
    const BridgeDialogModel model = BridgeDialogModel::fromBody(body);
    QPointer<WebViewMessageHandler> self(this);
    // Makes one closure for each button. It copies the callback name and holds the handler weakly,
    // so it stays valid after this method has returned or the handler has been destroyed; a button
    // without a callback does nothing in the page.
    auto callPage = [self](const QString &callback) {
        return [self, callback] {
            if (self && !callback.isEmpty())
                self->replyToPage(callback);
        };
    };
    std::vector<BridgeAlertAction> actions;
    // The negative action goes first, and an empty label from the page falls back to the app's own
    // localized one.
    actions.push_back({model.negativeStr.isEmpty() ? localized(QStringLiteral("Btn_Cancel")) : model.negativeStr, true,
                       callPage(model.negativeCallback)});
    actions.push_back({model.positiveStr.isEmpty() ? localized(QStringLiteral("Btn_Confirm")) : model.positiveStr,
                       false, callPage(model.positiveCallback)});
    BridgeServices::shared().showAlert(m_webviewController, model.title, model.desc, std::move(actions));
}

void WebViewMessageHandler::showImages(const QVariantMap &body)
{
    const QVariant index = body.value(QStringLiteral("index"));
    // The index is read from text, so "2" gives 2, while a missing index or one of another type
    // gives 0.
    const int start = index.typeId() == QMetaType::QString ? leadingInteger(index.toString()) : 0;
    const QVariant list = body.value(QStringLiteral("imgList"));
    if (list.typeId() != QMetaType::QVariantList)
        return;
    QStringList addresses;
    const QVariantList entries = list.toList();
    for (const QVariant &entry : entries) {
        // An entry that is not a map cancels the whole preview, unlike a map without an address,
        // which is merely skipped.
        if (entry.typeId() != QMetaType::QVariantMap)
            return;
        // Entries without an address would show as empty pages; they are left out.
        const QString url = text(entry.toMap(), QStringLiteral("url")).value_or(QString());
        if (!url.isEmpty())
            addresses.append(url);
    }
    if (!addresses.isEmpty())
        showImagePreview(addresses, start);
}

void WebViewMessageHandler::showImagePreview(const QStringList &items, int startIndex)
{
    // A start outside the list falls back to the first image: with three items 2 stays 2, while 3
    // and -1 become 0.
    const int start = startIndex >= 0 && startIndex < items.size() ? startIndex : 0;
    BridgeServices::shared().showImagePreview(items, start);
}

void WebViewMessageHandler::analyseEvent(const QVariantMap &body)
{
    const QString eventId = text(body, QStringLiteral("eventId")).value_or(QString());
    const QVariant values = body.value(QStringLiteral("map"));
    // The event needs both an id and a map of values. An empty map is enough; a missing one drops
    // the event.
    if (eventId.isEmpty() || values.typeId() != QMetaType::QVariantMap)
        return;
    BridgeServices::shared().logAnalyticsEvent(eventId, values.toMap());
}

void WebViewMessageHandler::showShareMenu(const QVariantMap &body)
{
    if (!m_webviewController)
        return;
    // A missing or non-boolean isShow reads as false and takes the button away.
    if (!boolean(body, QStringLiteral("isShow"))) {
        m_webviewController->setRightBarButton(nullptr);
        return;
    }
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("icon_share"));
    button->setIcon(QIcon(QStringLiteral(":/images/icon_share.svg")));
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
    // The values are copied now, so a click shares what this message carried, whatever the page
    // shows by then.
    const auto title = text(body, QStringLiteral("title"));
    const auto link = text(body, QStringLiteral("link"));
    const auto image = text(body, QStringLiteral("imgUrl"));
    QPointer<WebViewMessageHandler> self(this);
    // With the button as context the connection ends with the button; the QPointer covers the
    // other case, a handler destroyed before the button.
    connect(button, &QToolButton::clicked, button, [self, title, link, image] {
        if (self)
            self->presentShareSheet(title, link, image);
    });
    m_webviewController->setRightBarButton(button);
}

// Collects title, link and image in that order, leaving out what is empty or unusable. The sheet
// opens at once when there is no usable image address, otherwise after the download has ended.
void WebViewMessageHandler::presentShareSheet(const std::optional<QString> &title, const std::optional<QString> &link,
                                              const std::optional<QString> &imageAddress)
{
    QVariantList items;
    if (title && !title->isEmpty())
        items.append(*title);
    if (link && !link->isEmpty()) {
        // Strict parsing rejects a malformed link instead of repairing it. The scheme test drops
        // relative ones: "shop/item" is a valid QUrl but has no scheme.
        const QUrl url(*link, QUrl::StrictMode);
        if (url.isValid() && !url.scheme().isEmpty())
            items.append(url);
    }
    QPointer<WebViewMessageHandler> self(this);
    // Shared by the direct path and the download path. The controller is looked up when the sheet
    // opens, not when the message came, and the top view takes its place if it is gone.
    auto present = [self](const QVariantList &items) {
        if (!self)
            return;
        BridgeServices &services = BridgeServices::shared();
        QWidget *from = self->m_webviewController ? static_cast<QWidget *>(self->m_webviewController)
                                                  : services.topViewController();
        if (from)
            services.presentShareSheet(from, items);
    };
    const QUrl imageUrl(imageAddress.value_or(QString()), QUrl::StrictMode);
    if (!imageAddress || imageAddress->isEmpty() || !imageUrl.isValid() || imageUrl.scheme().isEmpty()) {
        present(items);
        return;
    }
    if (m_webviewController)
        BridgeServices::shared().showActivity(m_webviewController, true);
    // The lambda owns a copy of items, since the local list is gone when the download ends, and is
    // mutable so that it can append the image to that copy.
    BridgeImageLoader::fetch(imageUrl, [self, items, present](std::optional<QImage> image) mutable {
        if (!self)
            return;
        if (self->m_webviewController)
            BridgeServices::shared().showActivity(self->m_webviewController, false);
        // A failed download does not stop the sharing; the sheet then opens with the title and
        // link alone.
        if (image)
            items.append(*image);
        present(items);
    });
}

QVariantMap WebViewMessageHandler::deviceInfo() const
{
    BridgeServices &services = BridgeServices::shared();
    // Without an account a default one fills the three account fields, so the answer keeps the
    // same shape.
    const BridgeAccount account = services.firstAccount().value_or(BridgeAccount());
    return {
        {QStringLiteral("token"), services.token()},
        {QStringLiteral("header"), services.generalParameters()},
        {QStringLiteral("account"), QVariantMap{{QStringLiteral("accountId"), account.accountId},
                                                {QStringLiteral("accountType"), account.accountType},
                                                {QStringLiteral("underReview"), account.underReview}}},
    };
}

QString WebViewMessageHandler::theme() const
{
    // Lightness runs from 0 to 255, so a window color of 127 is DARK and 128 is LIGHT. Without a
    // view the answer is LIGHT.
    if (m_webview && m_webview->palette().color(QPalette::Window).lightness() < 128)
        return QStringLiteral("DARK");
    return QStringLiteral("LIGHT");
}
