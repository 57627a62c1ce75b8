/*
 * Takes links, pushes and activation requests arriving through the SingleInstance handler, as well
 * as local notifications, and turns them into hook calls or visible notices. handle checks a
 * message, answers at once and leaves the work to a later event loop turn. Pushes and local
 * notifications meet in deliver, which asks presentForeground how to present them and passes those
 * to be shown to the presenter. The presenter uses the notifier or calls back into showBanner, and
 * a click on either raises the window and runs the tap hook.
 */
#include "DesktopEntries.h"

#include "platform/SingleInstance.h"
#include "tool/desktop/IncomingLink.h"
#include "tool/desktop/view/NotificationBannerView.h"
#include "tool/notification/PushHandler.h"

#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {
// The alert of a push payload: "aps" -> "alert" as a title and body map, or as the body text alone.
DesktopNotifier::Notice alertOf(const QJsonObject &payload)
{
    // A missing "aps" or "alert" turns into an empty object and so into an empty notice, which
    // deliver does not show.
    const QJsonValue alert = payload.value(QStringLiteral("aps")).toObject().value(QStringLiteral("alert"));
    if (alert.isString())
        return {{}, alert.toString()};
    const QJsonObject object = alert.toObject();
    return {object.value(QStringLiteral("title")).toString(), object.value(QStringLiteral("body")).toString()};
}

// The link without its query, which may carry a user's data.
QString logged(const QString &url)
{
    return QUrl(url).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}
} // namespace

// m_presenter takes the raw pointer held by m_notifier, so m_notifier must be initialised first,
// which the order of declaration in the class decides.
DesktopEntries::DesktopEntries(Hooks hooks, std::unique_ptr<DesktopNotifier> notifier, QWidget *window, QString webBase,
                               QObject *parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
    , m_notifier(std::move(notifier))
    , m_window(window)
    , m_webBase(std::move(webBase))
    , m_presenter(
          m_notifier.get(),
          [this](const DesktopNotifier::Notice &notice, std::function<void()> activate) {
              showBanner(notice, std::move(activate));
          },
          [this](const QJsonObject &userInfo) {
              if (m_hooks.raise)
                  m_hooks.raise();
              if (m_hooks.tap)
                  m_hooks.tap(userInfo);
          })
{}

DesktopEntries::~DesktopEntries()
{
    // The banner is built on the window and not on this object, so it could otherwise outlive it.
    delete m_banner.data();
}

void DesktopEntries::listen(SingleInstance &instance)
{
    QPointer<DesktopEntries> self(this);
    instance.setHandler([self](const InstanceMessage &message) {
        return self ? self->handle(message) : QStringLiteral("the app is closing");
    });
}

// Returns an empty text for an accepted request and the reason for a refused one. Accepted means
// only that the checks passed: a hook that is not set is skipped, and the sender is not told.
QString DesktopEntries::handle(const InstanceMessage &message)
{
    // The launch waits for the answer, not for what the request opens (a web page may take seconds to come up):
    // the request is checked now and carried out on the next turn of the event loop.
    std::function<void()> action;
    switch (message.kind) {
    case InstanceMessage::Kind::url:
        switch (IncomingLink::classify(message.url, m_webBase)) {
        case IncomingLink::Kind::appScheme:
            qCInfo(lcDesktop).noquote() << "opening link" << logged(message.url);
            // The url is copied because message is a reference that need not outlive this call.
            action = [this, url = message.url]() {
                if (m_hooks.openURL)
                    m_hooks.openURL(url);
            };
            break;
        case IncomingLink::Kind::universalLink:
            qCInfo(lcDesktop).noquote() << "opening universal link" << logged(message.url);
            action = [this, url = message.url]() {
                if (m_hooks.openUniversalLink)
                    m_hooks.openUniversalLink(url);
            };
            break;
        case IncomingLink::Kind::foreign:
            qCWarning(lcDesktop) << "refused a link that is not the app's";
            return QStringLiteral("only %1 links and links under %2 open in this app")
                .arg(IncomingLink::appScheme, m_webBase);
        }
        break;
    case InstanceMessage::Kind::push: {
        const auto link = PushHandler::link(message.payload);
        qCInfo(lcDesktop).noquote() << "push received, link" << (link ? logged(*link) : QStringLiteral("none"));
        action = [this, payload = message.payload]() { deliver(payload, alertOf(payload)); };
        break;
    }
    case InstanceMessage::Kind::activate:
        // Raising the window is the whole effect; the empty lambda is needed because calling an
        // unset std::function throws.
        action = []() {};
        break;
    case InstanceMessage::Kind::ack:
        return QStringLiteral("not a request");
    }
    // With this object as the context, the call is dropped if the object is destroyed first, so
    // the captured pointer is valid whenever the action runs. A push does not raise the window; a
    // click on its notice does.
    QTimer::singleShot(0, this,
                       [this, action = std::move(action), raise = message.kind != InstanceMessage::Kind::push]() {
                           if (raise && m_hooks.raise)
                               m_hooks.raise();
                           action();
                       });
    return {};
}

void DesktopEntries::deliver(const QJsonObject &userInfo, const DesktopNotifier::Notice &notice)
{
    const int options = m_hooks.presentForeground ? m_hooks.presentForeground(userInfo) : PushHandler::none;
    // Like a phone, a notification without text shows nothing.
    if (!(options & PushHandler::alert) || (notice.title.isEmpty() && notice.body.isEmpty())) {
        qCInfo(lcDesktop) << "notification not shown, presentation" << options;
        return;
    }
    m_presenter.show(notice, userInfo);
}

void DesktopEntries::deliverLocal(const LocalNotification &notification)
{
    // Absent fields become empty, so a local notification with neither title nor body is dropped
    // by deliver.
    deliver(notification.userInfo.value_or(QJsonObject()),
            {notification.title.value_or(QString()), notification.body.value_or(QString())});
}

void DesktopEntries::showBanner(const DesktopNotifier::Notice &notice, std::function<void()> activate)
{
    if (!m_window)
        return;
    // One banner at a time: a newer notification replaces the one on screen.
    delete m_banner.data();
    auto *banner = new NotificationBannerView(m_window);
    m_banner = banner;
    banner->setNotice(notice.title, notice.body);
    banner->placeIn(m_window);
    banner->show();
    banner->raise();
    connect(banner, &NotificationBannerView::clicked, this, [banner, activate = std::move(activate)]() {
        // Hidden at once but deleted later, because the banner is still emitting the signal that
        // runs this.
        banner->hide();
        banner->deleteLater();
        activate();
    });
    // The banner is the timer's context, so the timer does nothing for a banner that was already
    // replaced or clicked away.
    QTimer::singleShot(BannerDurationMs, banner, &QObject::deleteLater);
}
