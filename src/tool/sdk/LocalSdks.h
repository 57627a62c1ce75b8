#pragma once

#include "AppEventsSdk.h"
#include "AttributionSdk.h"
#include "CustomerChatSdk.h"
#include "PushMessagingService.h"
#include "TrackingAuthorization.h"

#include <QStringList>

#include <functional>
#include <memory>

class CustomerChatDesk;

// The outside SDKs as this build has them: each call is recorded and logged, nothing leaves the machine.
// Completions run at once (no token, authorization refused, tracking not authorised).
class LocalSdks : public AppEventsSdk,
                  public AttributionSdk,
                  public PushMessagingService,
                  public CustomerChatSdk,
                  public TrackingAuthorization
{
public:
    // journal: where calls are recorded (shared with the launch's own steps); nullptr keeps an own list.
    explicit LocalSdks(std::shared_ptr<QStringList> journal = {});
    ~LocalSdks() override;

    const QStringList &journal() const { return *m_journal; }
    std::shared_ptr<QStringList> journalPtr() const { return m_journal; }
    const QList<LocalNotification> &scheduled() const { return m_scheduled; }

    void didFinishLaunching(const std::optional<QVariantMap> &options) override;
    void setAdvertiserIDCollectionEnabled(bool enabled) override;
    void openURL(const QString &url, const std::optional<QString> &sourceApplication,
                 const std::optional<QVariant> &annotation) override;

    void setDeveloperKey(const QString &key) override;
    void setAppId(const QString &appId) override;
    void setAttributionDelegate(bool set) override;
    void setDebug(bool on) override;
    void setCustomerUserID(const std::optional<QString> &userId) override;
    void waitForTrackingAuthorization(int timeoutSeconds) override;
    void start() override;
    QString deviceId() const override;
    void handleOpenURL(const QString &url, const QVariantMap &options) override;
    void continueUserActivity(const QString &activityType, const QString &webPageURL) override;
    void logEvent(const QString &name, const QVariantMap &values) override;

    void configure() override;
    void fetchToken(std::function<void(const std::optional<QString> &, const QString &)> done) override;
    void setAutoInitEnabled(bool enabled) override;
    void setAPNSToken(const QByteArray &token) override;
    void setNotificationCenterDelegate(bool set) override;
    void setMessagingDelegate(bool set) override;
    void requestNotificationAuthorization(int options, std::function<void(bool)> done) override;
    void registerForRemoteNotifications() override;
    void schedule(const LocalNotification &notification) override;

    void setLicenseId(const QString &licenseId) override;

    QString vendorIdentifier() const override;
    QString advertisingIdentifier() const override;
    void requestTrackingAuthorization(std::function<void(int)> done) override;

    void setChatDelegate(bool set) override;
    void presentChat(const CustomerChatVisit &visit) override;
    void clearSession() override;
    // The chat window that presentChat opens after recording the call (none: only recorded), on the conversation
    // with the desk. The conversation goes on from one opening to the next while the visitor and the group stay,
    // until the session ends.
    using ChatWindow = std::function<void(std::shared_ptr<CustomerChatDesk>)>;
    void setChatWindow(ChatWindow present) { m_chatWindow = std::move(present); }

private:
    void record(const QString &entry);

    std::shared_ptr<QStringList> m_journal;
    QList<LocalNotification> m_scheduled;
    ChatWindow m_chatWindow;
    std::shared_ptr<CustomerChatDesk> m_chat;
};
