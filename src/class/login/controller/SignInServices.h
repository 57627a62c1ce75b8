#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// What the sign-in screens need of the app around them, installed by the composition root: attribution, the
// new-user voucher offer and opening web pages. A missing one is skipped.
struct SignInServices
{
    std::function<void(const std::optional<QString> &userId)> setCustomerUserId;
    std::function<void(const QString &event, const QVariantMap &values)> logEvent;
    std::function<void()> requestIndexVouchers;
    // Pushes the in-app web page for the address.
    std::function<void(const QString &url)> openWebPage;

    static SignInServices &shared();
    // Attribution event with the user id, when a user is loaded.
    static void logAnalyticsEvent(const QString &event, QVariantMap values = {});
};
