/*
 * Abstract interface that takes launch options, opened URLs and the advertiser-ID collection
 * switch for an app-events SDK, so callers depend on no particular implementation.
 */
#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The social-network app-events SDK.
class AppEventsSdk
{
public:
    virtual ~AppEventsSdk() = default;
    virtual void didFinishLaunching(const std::optional<QVariantMap> &options) = 0;
    virtual void setAdvertiserIDCollectionEnabled(bool enabled) = 0;
    virtual void openURL(const QString &url, const std::optional<QString> &sourceApplication,
                         const std::optional<QVariant> &annotation) = 0;
};
