#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The latest price of one symbol as the price operation answers it.
struct FloatingWindowPrice
{
    QString symbolCode;
    QString bid;
    QString yc;
};

// What the floating windows need from the rest of the app: the session (token and user id), attribution events,
// the toast over the key window and the price operation. The app shell and the window host fill these at start-up;
// tests plug fakes. An empty hook means: signed out, no user, nothing logged, nothing shown.
struct FloatingWindowServices
{
    // nullopt: no answer (transport error, another server code or an undecodable list).
    using PriceCompletion = std::function<void(std::optional<QList<FloatingWindowPrice>>)>;

    std::function<QString()> token;
    std::function<std::optional<QString>()> userId;
    std::function<void(const QString &name, const QVariantMap &values)> logAnalyticsEvent;
    std::function<void(const QString &text)> showToast;
    std::function<void(const QStringList &symbolCodes, PriceCompletion completion)> requestPrices;

    using AnalyticsSink = std::function<void(const QString &name, const QVariantMap &values)>;
    using ToastSink = std::function<void(const QString &text)>;

    // The app's hooks: the user session, the given attribution events (with the user's id added) and toast, and
    // the server's prices. The composition root hands in the two sinks.
    static FloatingWindowServices appServices(AnalyticsSink analytics = {}, ToastSink toast = {});
    // The price hook over the API client ("/market/symbol/price").
    static void requestPricesFromServer(const QStringList &symbolCodes, PriceCompletion completion);
};
