#pragma once

// Header only: the page module, which links Qt and nothing of the app, compiles it too, so both HTTP clients of the
// program guard their replies with the same code.

#include <QNetworkReply>
#include <QNetworkRequest>

#include <functional>

namespace HttpReplyGuard {

// Replies above this size (setting "network/maxReplyBytes") are not read.
inline constexpr qint64 DefaultMaxReplyBytes = 20 * 1024 * 1024;
inline constexpr const char *MaxReplyBytesSetting = "network/maxReplyBytes";

// A configured cap that is missing or not positive falls back to the default.
inline qint64 validCap(qint64 configured)
{
    return configured > 0 ? configured : DefaultMaxReplyBytes;
}

// Redirects stay on the request's own scheme, host and port: the headers (the session token, the device facts) and,
// after a 307 or 308, the body would otherwise go to whatever server the Location names. A redirect elsewhere ends
// the reply with QNetworkReply::InsecureRedirectError before anything is sent there.
inline void keepRedirectsOnOrigin(QNetworkRequest &request)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
}

// Calls tooLarge as soon as the reply's size is known to pass cap (announced in its headers, or received so far),
// before the body is read whole and parsed on the UI thread. It may be called more than once; the caller settles
// the request on the first call and aborts the reply.
inline void capReplySize(QNetworkReply *reply, qint64 cap, const std::function<void()> &tooLarge)
{
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cap, tooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap)
            tooLarge();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [cap, tooLarge](qint64 received, qint64) {
        if (received > cap)
            tooLarge();
    });
}

} // namespace HttpReplyGuard
