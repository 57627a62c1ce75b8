/*
 * Routes each notice to the desktop service or to the app's banner and reports clicks through one
 * activate callback. With a notifier, show waits for an id: if one comes, the user info is filed
 * in m_open until the notice is activated or closed; if none comes, the banner takes over. Banner
 * notices do not enter m_open, as their closure carries the user info itself.
 */
#include "NotificationPresenter.h"

#include "platform/SingleInstance.h"

#include <QPointer>

NotificationPresenter::NotificationPresenter(DesktopNotifier *notifier, Banner banner, Activate activate,
                                             QObject *parent)
    : QObject(parent)
    , m_notifier(notifier)
    , m_banner(std::move(banner))
    , m_activate(std::move(activate))
{
    if (!m_notifier)
        return;
    connect(m_notifier, &DesktopNotifier::activated, this, [this](uint id) {
        // Other apps' notices come through the same service: only ours are taken.
        const auto it = m_open.constFind(id);
        if (it == m_open.constEnd())
            return;
        // Copied and removed before the callback, which may show further notices and so change
        // m_open; a second activation of the same id then finds nothing.
        const QJsonObject userInfo = *it;
        m_open.erase(it);
        qCInfo(lcDesktop) << "desktop notification activated";
        if (m_activate)
            m_activate(userInfo);
    });
    connect(m_notifier, &DesktopNotifier::closed, this, [this](uint id) { m_open.remove(id); });
}

void NotificationPresenter::show(const DesktopNotifier::Notice &notice, const QJsonObject &userInfo)
{
    if (!m_notifier) {
        showBanner(notice, userInfo);
        return;
    }
    // Guards against an id that is reported after this object is gone.
    QPointer<NotificationPresenter> self(this);
    m_notifier->notify(notice, [self, notice, userInfo](std::optional<uint> id) {
        if (!self)
            return;
        if (!id) {
            self->showBanner(notice, userInfo);
            return;
        }
        qCInfo(lcDesktop) << "notification shown on the desktop";
        self->m_open.insert(*id, userInfo);
    });
}

void NotificationPresenter::showBanner(const DesktopNotifier::Notice &notice, const QJsonObject &userInfo)
{
    qCInfo(lcDesktop) << "notification shown in the app's banner";
    if (!m_banner)
        return;
    QPointer<NotificationPresenter> self(this);
    m_banner(notice, [self, userInfo]() {
        qCInfo(lcDesktop) << "banner activated";
        if (self && self->m_activate)
            self->m_activate(userInfo);
    });
}
