#include "platform/PictureFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

// A picture server's answer that arrives in chunks, one an event-loop turn, without a declared length (as a chunked
// transfer does). Records how much each read asked for: a read makes a buffer of that size before it takes any.
class ChunkedReply : public QNetworkReply
{
public:
    ChunkedReply(const QNetworkRequest &request, QList<QByteArray> chunks, bool signalsChunks, qint64 &largestRead,
                 QObject *parent)
        : QNetworkReply(parent)
        , m_chunks(std::move(chunks))
        , m_signalsChunks(signalsChunks)
        , m_largestRead(largestRead)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QTimer::singleShot(0, this, [this] {
            Q_EMIT metaDataChanged();
            next();
        });
    }

    qint64 bytesAvailable() const override { return m_pending.size() + QNetworkReply::bytesAvailable(); }
    void abort() override
    {
        m_chunks.clear();
        m_aborted = true;
        close();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        m_largestRead = std::max(m_largestRead, maxSize);
        const qint64 n = std::min<qint64>(maxSize, m_pending.size());
        if (n == 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, m_pending.constData(), size_t(n));
        m_pending.remove(0, n);
        return n;
    }

private:
    void next()
    {
        if (m_aborted)
            return;
        if (m_chunks.isEmpty()) {
            setFinished(true);
            Q_EMIT finished();
            return;
        }
        m_pending += m_chunks.takeFirst();
        if (m_signalsChunks)
            Q_EMIT readyRead();
        QTimer::singleShot(0, this, [this] { next(); });
    }

    QList<QByteArray> m_chunks;
    QByteArray m_pending;
    bool m_signalsChunks;
    qint64 &m_largestRead;
    bool m_aborted = false;
};

class ChunkedNetwork : public QNetworkAccessManager
{
public:
    QList<QByteArray> chunks;
    bool signalsChunks = true;
    qint64 largestRead = 0;

protected:
    QNetworkReply *createRequest(Operation, const QNetworkRequest &request, QIODevice *) override
    {
        return new ChunkedReply(request, chunks, signalsChunks, largestRead, this);
    }
};

} // namespace

// A body is read as it arrives, never more than what is there: each read's buffer is a chunk, not the cap of
// megabytes. The cap still holds for what was received, read as it comes or all at the end.
TEST(PictureFetch, ABodyIsReadByWhatArrivedUpToTheCap)
{
    using Outcome = PictureFetch::Outcome;
    constexpr qint64 chunk = 1000;
    struct Case
    {
        const char *label;
        int chunks;
        qint64 maxBytes;
        bool signalsChunks;
        Outcome outcome;
    };
    const Case cases[] = {
        {"within the cap", 10, PictureFetch::Limits().maxBytes, true, Outcome::ok},
        {"exactly the cap", 5, 5 * chunk, true, Outcome::ok},
        {"a chunk past the cap", 6, 5 * chunk, true, Outcome::tooLarge},
        {"crossing the cap in a chunk", 3, 2500, true, Outcome::tooLarge},
        {"within the cap, read at the end", 10, PictureFetch::Limits().maxBytes, false, Outcome::ok},
        {"past the cap, read at the end", 6, 5 * chunk, false, Outcome::tooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ChunkedNetwork network;
        network.signalsChunks = c.signalsChunks;
        QByteArray body;
        for (int i = 0; i < c.chunks; ++i) {
            network.chunks.append(QByteArray(chunk, char('a' + i)));
            body += network.chunks.last();
        }
        PictureFetch::Limits limits;
        limits.maxBytes = c.maxBytes;
        std::optional<Outcome> outcome;
        QByteArray received;
        QObject context;
        const auto fetch = PictureFetch::start(&network, QUrl(QStringLiteral("http://pictures.example/a.png")), limits,
                                               &context, [&](Outcome o, const QByteArray &bytes) {
                                                   outcome = o;
                                                   received = bytes;
                                               });
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
        EXPECT_EQ(*outcome, c.outcome);
        if (c.outcome == Outcome::ok) {
            EXPECT_EQ(received, body);
        }
        // What arrived by the end is every chunk at once.
        EXPECT_LE(network.largestRead, c.signalsChunks ? chunk : c.chunks * chunk);
    }
}
