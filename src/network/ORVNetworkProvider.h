#pragma once

#include "network/ORVNetwork.h"
#include "platform/HttpReplyGuard.h"

#include <QPointer>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// The request provider: turns an ORVNetwork target into an HTTP request on QNetworkAccessManager and hands the
// result to ORVNetwork::handleResponse. Every HTTP status counts as a response; only a failure to reach the
// server is a transport error. Requests are sent and completed on the main thread; nothing is retried or cached.
class ORVNetworkProvider
{
public:
    using Completion = std::function<void(const TransportResult &)>;

    // Cancellation handle of one request. A cancelled request still completes once, later on the event loop like
    // any other, as a transport error with CancelledCode and no description (so no toast): never inside cancel(),
    // which an owner may call from its destructor. A completion that holds its owner weakly then finds it gone.
    class Handle
    {
    public:
        Handle() = default;
        bool isRunning() const { return m_state && !m_state->finished; }
        void cancel();

    private:
        friend class ORVNetworkProvider;
        struct State
        {
            // A result is settled: later ones (the reply's own end after a cancel) are ignored.
            bool finished = false;
            QPointer<QNetworkReply> reply;
            Completion completion;
            // The session token the request went out with.
            QString token;
            // This request renews the session token (the launch's token refresh).
            bool renewal = false;
            // Sent again with the renewed token; a second 402 then counts.
            bool resent = false;
        };
        std::shared_ptr<State> m_state;
    };

    static constexpr qint64 CancelledCode = 5; // QNetworkReply::OperationCanceledError
    // A redirect to another scheme, host or port: refused before anything goes there.
    static constexpr qint64 RedirectRefusedCode = 11; // QNetworkReply::InsecureRedirectError
    template <typename T>
    static Handle request(const ORVNetwork &target, ResponseHandler<T> handler, bool logResult = true)
    {
        return send(target, [target, handler = std::move(handler), logResult](const TransportResult &result) {
            ORVNetwork::handleResponse<T>(result, target, logResult, handler);
        });
    }

    // Sends the target; the completion runs exactly once, later on the event loop, also for requests that fail
    // before reaching the wire (bad base URL, failed encryption, empty upload picture). A request still on its way
    // when the application ends (the manager and its replies go with it) never completes: its completion is let go.
    // A request without encrypted parameters is built and sent at once. One with them waits while the launch's
    // first frame is not out (the first-frame gate is closed) and while the cipher library loads on its own thread:
    // it is built and sent then, in the order of such sends, and its timeout counts from then. A cancel while it
    // waits completes as any cancel, and it is never sent.
    // A 402 that answers a token the session has since renewed is not the caller's: the request goes again, once,
    // with the current token. One that arrives while the renewal of its token is still on its way waits for it. A
    // 402 for a token of a session that has ended completes marked as such (TransportResult::answersOldToken).
    static Handle send(const ORVNetwork &target, Completion completion);

    static QNetworkAccessManager &manager();
    static constexpr int DefaultTimeoutMs = 30000;
    // Replies above this size (setting "network/maxReplyBytes") fail with ORVNetwork::ReplyTooLargeCode.
    static constexpr qint64 DefaultMaxReplyBytes = HttpReplyGuard::DefaultMaxReplyBytes;
    static qint64 maxReplyBytes();

private:
    static void start(const std::shared_ptr<Handle::State> &state, const ORVNetwork &target);
    static void settle(const std::shared_ptr<Handle::State> &state, TransportResult result);
    // Whether a reply is held back or sent again because it answers an earlier token (see send); may mark it.
    static bool answersRenewedToken(const std::shared_ptr<Handle::State> &state, const ORVNetwork &target,
                                    TransportResult &result);
    static void renewalSettled(const QString &token);
};
