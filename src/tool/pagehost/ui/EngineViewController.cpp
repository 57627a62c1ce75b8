#include "EngineViewController.h"

#include "base/navigation/NavigationController.h"
#include "network/ORVNetworkProvider.h"
#include "platform/AppConfig.h"
#include "quandel/QDLDeviceInfo.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/pagehost/MethodChannel.h"
#include "tool/pagehost/ui/Orvantel.h"
#include "tool/pagehost/ui/PageModuleLoader.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>

namespace {
MethodResult::Sink replySink(OrvReplyFunction reply, void *replyContext)
{
    return [reply, replyContext](const MethodResult::Reply &answer) {
        if (!reply)
            return;
        const QByteArray value = answer.value ? answer.value->toUtf8() : QByteArray();
        const QByteArray code = answer.errorCode.toUtf8();
        switch (answer.kind) {
        case MethodResult::Reply::Kind::success:
            reply(replyContext, ORV_REPLY_SUCCESS, answer.value ? value.constData() : nullptr, nullptr);
            break;
        case MethodResult::Reply::Kind::error:
            reply(replyContext, ORV_REPLY_ERROR, value.constData(), code.constData());
            break;
        case MethodResult::Reply::Kind::notImplemented:
            reply(replyContext, ORV_REPLY_NOT_IMPLEMENTED, nullptr, nullptr);
            break;
        }
    };
}
} // namespace

EngineViewController::EngineViewController(const QString &initialRoute, QWidget *parent)
    : BaseViewController(parent)
    , m_initialRoute(initialRoute)
{
    // The page draws its own bar; the tab bar stays hidden under it.
    setHidesBottomBarWhenPushed(true);
    handlePrefersNavigationBarHidden(true);

    m_channel = new MethodChannel(QString::fromLatin1(channelName), this);
    QPointer<Orvantel> host(&Orvantel::shared());
    m_channel->setMethodCallHandler([host](const MethodCall &call, MethodResult result) {
        if (host)
            host->handleMethodCall(call, result);
    });

    if (QWidget *top = BridgeServices::shared().topViewController())
        m_background = top->palette().color(QPalette::Window);

    m_host.abiVersion = ORV_PAGE_MODULE_ABI_VERSION;
    m_host.context = this;
    m_host.invokeMethod = &EngineViewController::invokeMethod;
    m_host.popPage = &EngineViewController::popPage;
    // The module calls the same API server as the app.
    QCoreApplication::instance()->setProperty("orv.apiBase", AppConfig::shared().apiBase());
    // And reads no larger replies than the app does.
    QCoreApplication::instance()->setProperty("orv.maxReplyBytes", ORVNetworkProvider::maxReplyBytes());
    // The invitation pages open their rule and guide pages on the web base.
    QCoreApplication::instance()->setProperty("orv.webBase", AppConfig::shared().webBase());
    // The page draws under the status bar; its title bar starts below it (the bar of the app is 44 high).
    QCoreApplication::instance()->setProperty("orv.safeAreaTop", QDLDeviceInfo::safeAreaTopAdapter(64) - 44);
    m_pageView = PageModuleLoader::shared().createPage(initialRoute, &m_host);
    if (m_pageView) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_pageView->setParent(this);
        layout->addWidget(m_pageView);
    }
}

void EngineViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    if (m_background.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, m_background);
        setPalette(pal);
    }
}

EngineViewController::~EngineViewController()
{
    // The page goes first, while the host table it points at is still valid.
    delete m_pageView;
}

void EngineViewController::invokeMethod(void *context, const char *channel, const char *method,
                                        const char *argumentsJson, OrvReplyFunction reply, void *replyContext)
{
    auto *self = static_cast<EngineViewController *>(context);
    const QString channelName = QString::fromUtf8(channel ? channel : "");
    if (!self || channelName != self->m_channel->name()) {
        // There is no other channel; the call is still answered.
        QTimer::singleShot(0, QCoreApplication::instance(), [sink = replySink(reply, replyContext)] {
            sink(MethodResult::Reply{MethodResult::Reply::Kind::notImplemented, std::nullopt, {}});
        });
        return;
    }
    self->m_channel->receive(QString::fromUtf8(method ? method : ""), QByteArray(argumentsJson ? argumentsJson : ""),
                             replySink(reply, replyContext));
}

void EngineViewController::popPage(void *context)
{
    QPointer<EngineViewController> self(static_cast<EngineViewController *>(context));
    QTimer::singleShot(0, QCoreApplication::instance(), [self] {
        if (!self)
            return;
        if (NavigationController *nav = self->navigationController()) {
            if (nav->topViewController() == self)
                self->backAction();
            else
                self->removeFromNavigationStack();
            return;
        }
        BridgeServices::shared().removeFromNavigationStack(self);
    });
}
