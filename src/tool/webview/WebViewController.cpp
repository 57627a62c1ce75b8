/*
 * Runs a web page screen from load to release. viewDidLoad builds the view, its page and the
 * bridge, starts the load and then connects the observers. A page's message comes through the
 * transport to didReceiveScriptMessage, which checks that its name is registered and its page is
 * accepted before the message handler and then the opener's hook get it. Names are registered when
 * the screen appears and cleared when it disappears, closes or is destroyed. In the other
 * direction, login and account changes become JavaScript calls, made only to allow-listed pages.
 * The screens share one browsing profile until clearBrowsingData drops it.
 */
#include "WebViewController.h"

#include "base/controller/KeyWindow.h"
#include "extension/ui/Palette.h"
#include "platform/Bundle.h"
#include "platform/Logging.h"
#include "platform/NotificationCenter.h"
#include "tool/bridge/CompactJson.h"
#include "tool/bridge/WebOriginPolicy.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/webview/CommonBridge.h"
#include "tool/webview/WebBridgeTransport.h"
#include "tool/webview/WebViewMessageHandler.h"
#include "tool/webview/WebViewPage.h"
#include "tool/webview/WindowComposition.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QProgressBar>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <algorithm>

namespace {

constexpr int ProgressHeight = 2;
const char *const userAgentSuffix = " dazor_oDO/";

// A missing file is logged and gives an empty text, so bridgeScript still returns a script.
QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG(LogLevel::Error, "missing resource", path);
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// qwebchannel.js followed by the shim that gives pages window.webkit.messageHandlers.
QWebEngineScript bridgeScript()
{
    QJsonArray names;
    // The shim gets its names from the same table that registers them, written as a JSON array
    // that is also a valid JavaScript literal: ["close","getToken",...].
    for (CommonBridge bridge : CommonBridgeNames::allCases())
        names.append(CommonBridgeNames::rawValue(bridge));
    QString shim = readResource(QStringLiteral(":/webview/bridge-shim.js"));
    shim.replace(QStringLiteral("__ORV_BRIDGE_NAMES__"),
                 QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact)));
    QWebEngineScript script;
    script.setName(QStringLiteral("orvantis-bridge"));
    script.setSourceCode(readResource(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + u'\n' + shim);
    // The handlers must exist before the page's own scripts run, and in the main world, because
    // scripts in another world would define a window.webkit the page cannot see.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

// A page function call that fails quietly when the page does not define the function.
QString guarded(const QString &call)
{
    return QStringLiteral("try{") + call + QStringLiteral(";}catch(e){}");
}

} // namespace

// Only stores what to show; the web view is made and loaded in viewDidLoad.
WebViewController::WebViewController(const QUrl &url, const QString &title, QWidget *parent)
    : BaseViewController(parent)
    , m_url(url)
{
    if (!title.isEmpty())
        navigationItem()->setTitle(title);
}

WebViewController::WebViewController(const QString &html, const QString &title, QWidget *parent)
    : BaseViewController(parent)
    , m_html(html)
{
    if (!title.isEmpty())
        navigationItem()->setTitle(title);
}

WebViewController::~WebViewController()
{
    // The hook runs first, while the page and the bridge still exist.
    if (didCloseBlock)
        didCloseBlock();
    removeScriptMessageHandlers();
    // The page goes before its view's profile-bound parts and before the bridge that refers to it.
    if (m_webview)
        delete m_webview->page();
    // Once the view is gone too, the window it was in stops composing through OpenGL (when no other page is left).
    QWidget *top = window() != this ? window() : KeyWindow::window();
    // The zero timer waits until this destructor has finished and the view is gone. With top as
    // its context, the call is dropped if that window is destroyed first. A screen that is its own
    // window cannot serve here, hence the key window above.
    if (top)
        QTimer::singleShot(0, top, [top] { WindowComposition::releaseWhenIdle(top); });
}

QString WebViewController::userAgent(const QString &defaultAgent)
{
    // With no short version known, an engine agent "X" becomes "X dazor_oDO/1.0.0".
    return defaultAgent + QLatin1String(userAgentSuffix) + Bundle::shortVersion().value_or(QStringLiteral("1.0.0"));
}

std::optional<QString> WebViewController::jsonString(const QVariantMap &map)
{
    return CompactJson::write(map);
}

QString WebViewController::navigationTitle() const
{
    return navigationItem()->title();
}

QWidget *WebViewController::rightBarButton() const
{
    return navigationItem()->rightBarButtonItem();
}

void WebViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    handlePrefersNavigationBarHidden(false);

    // The back button leaves the screen; it does not step back through the page's own history.
    auto *back = new QToolButton(this);
    back->setObjectName(QStringLiteral("icon_back"));
    const QString backIcon = QStringLiteral(":/images/icon_back.svg");
    if (QFile::exists(backIcon))
        back->setIcon(QIcon(backIcon));
    else
        back->setArrowType(Qt::LeftArrow);
    back->setAutoRaise(true);
    connect(back, &QToolButton::clicked, this, [this] {
        // Without a navigation controller there is no kit stack to pop, so the shared bridge
        // services remove the screen instead; leave() makes the same choice.
        if (drivesOwnAppearance())
            BridgeServices::shared().removeFromNavigationStack(this);
        else
            backAction();
    });
    navigationItem()->setLeftBarButtonItem(back);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *content = new QWidget(this);
    auto *stack = new QGridLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    column->addWidget(content, 1);

    setupWebView();
    stack->addWidget(m_webview, 0, 0);

    m_progressView = new QProgressBar(content);
    m_progressView->setObjectName(QStringLiteral("progressView"));
    m_progressView->setRange(0, 1000);
    m_progressView->setTextVisible(false);
    m_progressView->setFixedHeight(ProgressHeight);
    m_progressView->setStyleSheet(QStringLiteral("QProgressBar{border:0;background:transparent;}"
                                                 "QProgressBar::chunk{background:%1;}")
                                      .arg(Palette::theme().name()));
    m_progressView->hide();
    // Shares grid cell 0,0 with the web view and is aligned to the top, so the bar lies over the
    // page and showing or hiding it never moves the content.
    stack->addWidget(m_progressView, 0, 0, Qt::AlignTop);

    // The address wins over the text; with neither, the view stays blank.
    if (m_url.isValid() && !m_url.isEmpty())
        m_webview->load(m_url);
    else if (!m_html.isEmpty()) {
        // A plain search of the whole text: the word "viewport" anywhere in it turns the scaling
        // off.
        m_fitsLayoutWidth = !m_html.contains(QLatin1String("viewport"), Qt::CaseInsensitive);
        fitLayoutWidth();
        m_webview->setHtml(m_html, QUrl());
    }

    addObservers();
}

namespace {
// A QPointer, because the application object owns the profile: the pointer turns null by itself
// when the profile is destroyed.
QPointer<QWebEngineProfile> &currentProfile()
{
    static QPointer<QWebEngineProfile> profile;
    return profile;
}
} // namespace

QWebEngineProfile *WebViewController::profile()
{
    QPointer<QWebEngineProfile> &profile = currentProfile();
    if (!profile)
        profile = new QWebEngineProfile(QCoreApplication::instance());
    return profile;
}

void WebViewController::clearBrowsingData()
{
    QPointer<QWebEngineProfile> &profile = currentProfile();
    if (!profile)
        return;
    // Pages still open keep the old profile until they close; it outlives them, emptied.
    profile->cookieStore()->deleteAllCookies();
    profile->clearHttpCache();
    profile->clearAllVisitedLinks();
    // Only forgets the pointer. The application still owns the old profile, and the next profile()
    // call makes a new one.
    profile = nullptr;
}

void WebViewController::setupWebView()
{
    QWebEngineProfile *profile = WebViewController::profile();
    // One profile serves every web page screen: add the suffix once.
    if (!profile->httpUserAgent().contains(QLatin1String(userAgentSuffix)))
        profile->setHttpUserAgent(userAgent(profile->httpUserAgent()));

    m_webview = new QWebEngineView(this);
    auto *page = new WebViewPage(profile, m_webview);
    page->setBackgroundColor(Palette::background());
    // The script has to be in place before viewDidLoad starts the load, or the first document
    // would open without the bridge.
    page->scripts().insert(bridgeScript());
    m_webview->setPage(page);

    m_transport = new WebBridgeTransport(this);
    m_channel = new QWebChannel(this);
    // Pages find the transport under this object name, so it must match the one the shim looks up.
    m_channel->registerObject(QStringLiteral("orvBridge"), m_transport);
    // The channel must live in the same world as the script from bridgeScript, or that script
    // finds no transport to connect to.
    page->setWebChannel(m_channel, QWebEngineScript::MainWorld);
    connect(m_transport, &WebBridgeTransport::messageReceived, this, &WebViewController::didReceiveScriptMessage);

    m_messageHandler = std::make_unique<WebViewMessageHandler>(m_webview, this, this);
    // The callback may run after the screen has gone, so it holds a guarded pointer rather than a
    // bare this.
    QPointer<WebViewController> self(this);
    m_messageHandler->setOnCloseWebViewBlock([self] {
        if (self)
            self->closePage();
    });
}

void WebViewController::addObservers()
{
    connect(m_webview, &QWebEngineView::titleChanged, this, &WebViewController::pageTitleChanged);
    connect(m_webview, &QWebEngineView::loadStarted, this, [this] { updateProgress(0.1); });
    connect(m_webview, &QWebEngineView::loadProgress, this, [this](int percent) { updateProgress(percent / 100.0); });
    // Ends the bar after a failed load as well, since the success flag is ignored.
    connect(m_webview, &QWebEngineView::loadFinished, this, [this] { updateProgress(1.0); });
    // The action belongs to the view's current page, so setupWebView must have set the page by
    // now. Its enabled state tells whether the page has history to go back to.
    QAction *back = m_webview->pageAction(QWebEnginePage::Back);
    connect(back, &QAction::changed, this, [this, back] { handleInteractivePopDisabled(back->isEnabled()); });
    connect(m_webview->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                // A crashed or killed renderer is replaced by loading the page again. The reload
                // waits for the event loop to leave this signal first, and is dropped if the view
                // has gone by then.
                if (status != QWebEnginePage::NormalTerminationStatus && m_webview)
                    QTimer::singleShot(0, m_webview, &QWebEngineView::reload);
            });

    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { notifyLoginChanged(); });
    QPointer<WebViewController> self(this);
    BridgeServices::shared().addAccountListListener(this, [self] {
        if (self)
            self->notifyAccountChanged();
    });
}

void WebViewController::showEvent(QShowEvent *event)
{
    BaseViewController::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Skipping them here and in hideEvent keeps the names registered while the window is
    // minimised. On a kit stack the controller reports appearance instead.
    if (event->spontaneous() || !drivesOwnAppearance())
        return;
    beginAppearance(true, false);
    endAppearance();
}

void WebViewController::hideEvent(QHideEvent *event)
{
    BaseViewController::hideEvent(event);
    if (event->spontaneous() || !drivesOwnAppearance())
        return;
    beginAppearance(false, false);
    endAppearance();
}

void WebViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    addScriptMessageHandlers();
}

void WebViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    removeScriptMessageHandlers();
}

void WebViewController::addScriptMessageHandlers()
{
    // The names go into a set, so appearing twice in a row changes nothing.
    for (CommonBridge bridge : CommonBridgeNames::allCases())
        m_registeredNames.insert(CommonBridgeNames::rawValue(bridge));
}

void WebViewController::removeScriptMessageHandlers()
{
    m_registeredNames.clear();
}

void WebViewController::didReceiveScriptMessage(const QString &name, const QVariant &body)
{
    // Like a page whose handlers are not registered, a hidden screen's page reaches nothing.
    if (!m_registeredNames.contains(name) || !m_webview)
        return;
    // The address is the one the page has when the message arrives, not something the message
    // itself states.
    const ScriptMessage message{name, body, m_webview->page()->url()};
    if (!WebViewMessageHandler::acceptsMessage(message)) {
        LOG(LogLevel::Warning, "bridge message refused for host", name, message.frameUrl.host());
        return;
    }
    QPointer<WebViewController> self(this);
    m_messageHandler->handleMessage(message);
    // Handling a message can close and destroy this screen, so self is tested before any member is
    // touched again. The message is a local copy and outlives that.
    if (self && didReceiveMessageBlock)
        didReceiveMessageBlock(message);
}

void WebViewController::updateProgress(double progress)
{
    if (!m_progressView)
        return;
    // Resetting to 0 while hidden keeps the next load from starting with the old bar. Below 1.0
    // the value is scaled to the bar's range, so 0.45 becomes 450, and negative input counts as 0.
    if (progress >= 1.0) {
        m_progressView->hide();
        m_progressView->setValue(0);
        return;
    }
    m_progressView->show();
    m_progressView->raise();
    m_progressView->setValue(static_cast<int>(qMax(0.0, progress) * 1000));
}

namespace {
// Whether a title is only the engine's name for a page without one: its address, or "about:blank" for a text.
bool namesAddress(const QString &title, const QUrl &url)
{
    if (title == QLatin1String("about:blank"))
        return true;
    if (url.isEmpty())
        return false;
    // Engines shorten addresses in titles, so forms without the scheme are compared too: removing
    // it leaves "//host/page", and mid(2) cuts that to "host/page".
    return title == url.toString() || title == url.toDisplayString() ||
           title == url.toString(QUrl::RemoveScheme).mid(2) ||
           title == url.toDisplayString(QUrl::RemoveScheme).mid(2) || url.scheme() == QLatin1String("data");
}
} // namespace

void WebViewController::pageTitleChanged(const QString &reported)
{
    const QString title = namesAddress(reported, m_webview ? m_webview->url() : QUrl()) ? QString() : reported;
    // An untitled page reports no title: the one given at creation stays until a page names itself.
    if (title == m_pageTitle)
        return;
    m_pageTitle = title;
    setNavigationTitle(title);
}

void WebViewController::resizeEvent(QResizeEvent *event)
{
    BaseViewController::resizeEvent(event);
    fitLayoutWidth();
}

void WebViewController::fitLayoutWidth()
{
    // The layout width a phone's browser gives a page that declares no viewport.
    constexpr double phoneLayoutWidth = 980;
    // A 490 pixel wide view gives 490 / 980 = 0.5. At 200 pixels the 0.2 is raised to 0.25, and
    // from 980 up the zoom stays 1.0. A width of 0, before layout, is skipped.
    if (m_webview && m_fitsLayoutWidth && width() > 0)
        m_webview->setZoomFactor(std::clamp(width() / phoneLayoutWidth, 0.25, 1.0));
}

void WebViewController::setNavigationTitle(const QString &title)
{
    navigationItem()->setTitle(title);
    setWindowTitle(title);
    Q_EMIT navigationTitleChanged(title);
}

void WebViewController::setRightBarButton(QWidget *button)
{
    QWidget *old = navigationItem()->rightBarButtonItem();
    if (button)
        button->setParent(this);
    navigationItem()->setRightBarButtonItem(button);
    // Deletion is deferred because the old button may be the one whose click led here. Setting the
    // same button again must not delete it.
    if (old && old != button)
        old->deleteLater();
}

bool WebViewController::pageMayReceiveUserData() const
{
    // Asks about the page's present address, since links may have led away from the one first
    // opened. Both notify methods depend on this before they pass on a token or account data.
    return m_webview && WebOriginPolicy::isAllowed(m_webview->page()->url());
}

void WebViewController::notifyLoginChanged()
{
    if (!pageMayReceiveUserData())
        return;
    const QString token = BridgeServices::shared().token();
    // The token is placed between backticks, so it is escaped as a template literal; otherwise a
    // backtick or ${ in it would break the call.
    m_webview->page()->runJavaScript(guarded(QStringLiteral("onLoginChanged(`") +
                                             WebViewMessageHandler::templateLiteralEscaped(token) +
                                             QStringLiteral("`)")));
}

void WebViewController::notifyAccountChanged()
{
    if (!pageMayReceiveUserData())
        return;
    // With no account, the page still gets the call, carrying a default BridgeAccount's fields.
    const BridgeAccount account = BridgeServices::shared().firstAccount().value_or(BridgeAccount());
    const auto json = jsonString({{QStringLiteral("accountId"), account.accountId},
                                  {QStringLiteral("accountType"), account.accountType},
                                  {QStringLiteral("underReview"), account.underReview}});
    // The JSON goes in unquoted, so the page receives an object rather than a string. If it could
    // not be written, the call has no argument.
    m_webview->page()->runJavaScript(
        guarded(QStringLiteral("onAccountChanged(") + json.value_or(QString()) + QStringLiteral(")")));
}

void WebViewController::closePage()
{
    // Clearing the names first means that messages the page still sends while the screen is
    // leaving are ignored.
    removeScriptMessageHandlers();
    leave();
}

void WebViewController::leave()
{
    if (drivesOwnAppearance())
        BridgeServices::shared().removeFromNavigationStack(this);
    else
        removeFromNavigationStack();
}
