#pragma once

// Header only: the page module, which links Qt and nothing of the app, compiles it too, so both sides fetch the
// pictures servers name under the same rules.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>

// One picture fetched by GET, its redirects followed here rather than by the network layer: Qt 6.4 fails a
// picture behind two or more redirects and asks each hop several times. Every hop is asked once, so a picture
// behind n redirects costs n + 1 requests.
// - Only http and https addresses are fetched, and a redirect stays on the first address's scheme (a picture asked
//   over https never continues over http, nor to any other scheme); at most maxRedirects hops.
// - More than maxBytes (announced or received) ends the fetch before the body is read whole.
// - done runs once, on the manager's thread, never inside start(); not at all after abort() or once context went.
class PictureFetch
{
public:
    enum class Outcome { ok, refused, network, tooLarge };
    using Done = std::function<void(Outcome, const QByteArray &)>;

    struct Limits
    {
        qint64 maxBytes = 20 * 1024 * 1024;
        int transferTimeoutMs = 30000;
        int maxRedirects = 5;
    };

    static bool isFetchable(const QUrl &url)
    {
        const QString scheme = url.scheme().toLower();
        return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
    }

    // An address that is not fetchable ends as refused, later.
    static std::shared_ptr<PictureFetch> start(QNetworkAccessManager *network, const QUrl &url, const Limits &limits,
                                               QObject *context, Done done)
    {
        auto fetch = std::shared_ptr<PictureFetch>(new PictureFetch(network, url, limits, context, std::move(done)));
        if (!isFetchable(url) || !network)
            fetch->settleLater(Outcome::refused);
        else
            fetch->get(url);
        return fetch;
    }

    ~PictureFetch() { abort(); }

    void abort()
    {
        m_settled = true;
        m_done = nullptr;
        drop();
    }

    int hops() const { return m_hops; }

private:
    PictureFetch(QNetworkAccessManager *network, const QUrl &url, const Limits &limits, QObject *context, Done done)
        : m_network(network)
        , m_scheme(url.scheme().toLower())
        , m_limits(limits)
        , m_context(context)
        , m_done(std::move(done))
    {}

    static bool isRedirect(int status)
    {
        return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    }

    void get(const QUrl &url)
    {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(m_limits.transferTimeoutMs);
        QNetworkReply *reply = m_network->get(request);
        m_reply = reply;
        m_bytes.clear();
        // The reply's own signals, with this object alive as long as the reply is ours (drop() disconnects).
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, reply] { headersIn(reply); });
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply] { bodyIn(reply); });
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] { finished(reply); });
        // A manager that goes takes its replies along without finishing them.
        QObject::connect(reply, &QObject::destroyed, [this, reply] {
            if (reply == m_reply) {
                m_reply = nullptr;
                settle(Outcome::network);
            }
        });
    }

    int status(QNetworkReply *reply) const
    {
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    void headersIn(QNetworkReply *reply)
    {
        if (reply != m_reply)
            return;
        if (isRedirect(status(reply))) {
            follow(reply);
            return;
        }
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_limits.maxBytes)
            settle(Outcome::tooLarge);
    }

    void bodyIn(QNetworkReply *reply)
    {
        if (reply != m_reply || isRedirect(status(reply)))
            return;
        readArrived(reply);
        if (m_bytes.size() > m_limits.maxBytes)
            settle(Outcome::tooLarge);
    }

    // What has arrived, up to a byte past the cap: a read asks for a buffer of the size it names, so asking for the
    // whole remaining cap would make one of megabytes for every chunk.
    void readArrived(QNetworkReply *reply)
    {
        m_bytes += reply->read(std::min(reply->bytesAvailable(), m_limits.maxBytes + 1 - m_bytes.size()));
    }

    void finished(QNetworkReply *reply)
    {
        if (reply != m_reply)
            return;
        const int code = status(reply);
        if (isRedirect(code)) {
            follow(reply);
            return;
        }
        if (reply->isOpen())
            readArrived(reply);
        if (m_bytes.size() > m_limits.maxBytes)
            settle(Outcome::tooLarge);
        else if (reply->error() != QNetworkReply::NoError || code < 200 || code >= 300)
            settle(Outcome::network);
        else
            settle(Outcome::ok, std::move(m_bytes));
    }

    // The next hop, asked as soon as the redirect's headers are in; its body is never read.
    void follow(QNetworkReply *reply)
    {
        // Raw: the parsed header drops a relative address.
        const QUrl location = QUrl::fromEncoded(reply->rawHeader("Location"), QUrl::StrictMode);
        const QUrl next = reply->url().resolved(location);
        if (location.isEmpty() || m_hops >= m_limits.maxRedirects || !isFetchable(next) ||
            next.scheme().toLower() != m_scheme) {
            settle(Outcome::refused);
            return;
        }
        ++m_hops;
        drop();
        get(next);
    }

    void drop()
    {
        if (QNetworkReply *reply = m_reply) {
            m_reply = nullptr;
            reply->disconnect();
            reply->abort();
            reply->deleteLater();
        }
    }

    void settle(Outcome outcome, QByteArray bytes = {})
    {
        if (m_settled)
            return;
        m_settled = true;
        drop();
        Done done = std::move(m_done);
        m_done = nullptr;
        // Nothing of this object is used after done: it may let the fetch go.
        if (done && m_context)
            done(outcome, bytes);
    }

    void settleLater(Outcome outcome)
    {
        QObject *context = m_context ? m_context.data() : m_network;
        if (!context)
            return;
        const std::weak_ptr<bool> alive = m_alive;
        QMetaObject::invokeMethod(
            context,
            [this, alive, outcome] {
                if (!alive.expired())
                    settle(outcome);
            },
            Qt::QueuedConnection);
    }

    QNetworkAccessManager *m_network;
    QString m_scheme;
    Limits m_limits;
    QPointer<QObject> m_context;
    Done m_done;
    QNetworkReply *m_reply = nullptr;
    QByteArray m_bytes;
    int m_hops = 0;
    bool m_settled = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
