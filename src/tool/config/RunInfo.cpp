/*
 * Keeps the user's region and refreshes it from the server. Construction restores the stored
 * region and subscribes to login changes; each such change requests the region, and a reply with a
 * different code is stored, announced and followed by a new request for the service channels.
 */
#include "RunInfo.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "tool/shell/ShellApi.h"

#include <QJsonDocument>
#include <QPointer>

RunInfo &RunInfo::shared()
{
    static RunInfo *info = new RunInfo();
    return *info;
}

RunInfo::RunInfo()
{
    loadRegion();
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { requestRegion(); });
}

void RunInfo::loadRegion()
{
    const auto stored = UserDefaults::standard().string(regionKey);
    if (!stored)
        return;
    // Text that does not parse leaves the default region in place.
    const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
    if (!document.isObject())
        return;
    if (const auto region = RegionModel::fromJson(document.object()))
        m_region = *region;
}

void RunInfo::requestRegion()
{
    QPointer<RunInfo> self(this);
    ShellApi::shared().send(ShellRequest{ShellOperation::userRegion, {}}, [self](const ShellReply &reply) {
        if (!self || !reply.ok())
            return;
        if (const auto region = RegionModel::fromJson(reply.data))
            self->updateRegion(*region);
    });
}

void RunInfo::requestServiceList()
{
    QPointer<RunInfo> self(this);
    ShellApi::shared().send(ShellRequest{ShellOperation::serviceSupport, {}}, [self](const ShellReply &reply) {
        // A failed reply or one that is not an array keeps the previous channels.
        if (self && reply.ok() && reply.data.isArray())
            self->m_serviceList = reply.data.toArray();
    });
}

void RunInfo::updateRegion(const RegionModel &region)
{
    // The code alone is compared, so a change in other fields is neither stored nor announced.
    if (region.code == m_region.code)
        return;
    // Set before the post, so observers of locationChanged already read the new region.
    m_region = region;
    const QByteArray json = QJsonDocument(region.toJson()).toJson(QJsonDocument::Compact);
    if (!json.isEmpty()) {
        UserDefaults::standard().setString(regionKey, QString::fromUtf8(json));
        UserDefaults::standard().sync();
    }
    NotificationCenter::shared().post(CommonNotificationType::locationChanged);
    requestServiceList();
}
