/*
 * Keeps live broadcasts, their likes and subscriptions, and the chat of each room in memory and
 * answers for them over the server. The constructor fills the records and the first chat messages,
 * then registers handlers that capture this object, so it has to outlive the server's use of them.
 * Answers are built anew per request from the records and the caller's own sets of liked records
 * and subscribed columns. Chat goes through post() and block(), which change the room's history
 * first and then tell the broker, when there is one. A room's id is its record's id written as
 * decimal text.
 */
#include "LiveOperations.h"

#include "ApiOperations.h"
#include "KLineHistory.h"
#include "MarketOperations.h"
#include "PictureOperations.h"
#include "ServedTexts.h"
#include "StompBroker.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QUrl>

namespace {

// Milliseconds, and 64 bits wide on purpose: the oldest recording lies 26 * 24 hours back, which
// is 2,246,400,000 ms and more than a 32-bit int holds.
constexpr qint64 kHour = 3600 * 1000;

bool flagOf(const SandboxRequest &r, const char *key)
{
    return r.flag(QLatin1String(key));
}

// The answer wherever userOf() comes back empty. Handlers that write per-user state return it
// before touching that state, so nothing is ever stored under an empty user id.
SandboxReply loginExpired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

} // namespace

LiveOperations::LiveOperations(SandboxServer &server, const ApiOperations &api, const MarketOperations &market,
                               StompBroker *broker)
    : m_server(server)
    , m_api(api)
    , m_market(market)
    , m_broker(broker)
{
    // Read once, so that the broadcast on air and all the recordings are dated from the same
    // instant.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Record is filled by position here and below: a member added or moved in the struct shifts
    // these values without any error where the types still convert. The 1288 is the page views and
    // the 7 the likes.
    m_records.append(Record{kLivingId,
                            301,
                            QStringLiteral("Gold and the dollar this week"),
                            QStringLiteral("LIVING"),
                            now - kHour,
                            1288,
                            7,
                            QStringLiteral("What the central banks said, and where gold may go next. Ask your "
                                           "questions in the chat."),
                            QStringLiteral("DISABLE"),
                            {QStringLiteral("XAUUSD"), QStringLiteral("EURUSD"), QStringLiteral("BTCUSD")}});
    const char *notices[] = {"Morning briefing: Asia open", "Oil and the inflation print", "Crypto weekly"};
    // The announced ones start on the coming days at set hours (UTC) of the sandbox's day clock, as the masters'
    // orders are dated: a restart on the same day announces the same times.
    const qint64 today = KLineHistory::now();
    // Cutting the remainder of a whole day leaves 00:00 UTC of the current day. From there the
    // three announcements fall on tomorrow at 09:00, the day after at 14:00 and the third day at
    // 19:00.
    const qint64 midnight = today - today % (24 * kHour);
    for (int i = 0; i < 3; ++i) {
        m_records.append(Record{2001 + i,
                                302 + i,
                                QLatin1String(notices[i]),
                                QStringLiteral("NOTICE"),
                                midnight + (i + 1) * 24 * kHour + (9 + 5 * i) * kHour,
                                0,
                                0,
                                QString(),
                                QStringLiteral("DISABLE"),
                                {}});
    }
    // Ids run from 3001 to 3026, and the columns cycle through 301 to 304, the same ones the live
    // and announced records use. A subscription to a column therefore shows on its recordings too.
    // The list is never sorted, so appending the newest first is what makes page 1 the most
    // recent.
    for (int i = 0; i < kRecordings; ++i) {
        m_records.append(Record{3001 + i,
                                301 + (i % 4),
                                QStringLiteral("Replay %1: the week in markets").arg(i + 1),
                                QStringLiteral("END"),
                                now - (i + 1) * 24 * kHour,
                                300 + 17 * i,
                                i % 9,
                                QString(),
                                QStringLiteral("DISABLE"),
                                {}});
    }
    // These go through post() like any other message, so they take the ids 1 to 3 and are also
    // handed to the broker if one was given.
    const QString room = QString::number(kLivingId);
    post(room, QStringLiteral("host"), QStringLiteral("Teacher Lin"), QStringLiteral("Welcome to the live room!"), 999);
    post(room, QStringLiteral("u7"), QStringLiteral("Mia"), QStringLiteral("Hello from Berlin"), 3, true);
    post(room, QStringLiteral("u8"), QStringLiteral("Noah"), QStringLiteral("Is gold still a buy?"), 0);

    serveClips(server);

    // The two helpers capture by reference, which holds only because they are used inside this
    // constructor. The handlers passed to them are kept by the server, so those must not capture
    // the constructor's locals by reference.
    const auto get = [&](const char *path, SandboxServer::Handler handler, WireInput::Params params = {}) {
        server.setHandler(QStringLiteral("GET"), QLatin1String(path), std::move(params), std::move(handler));
    };
    const auto postOp = [&](const char *path, SandboxServer::Handler handler, WireInput::Params params = {}) {
        server.setHandler(QStringLiteral("POST"), QLatin1String(path), std::move(params), std::move(handler));
    };
    using WireInput::Param;
    // One declaration shared by the routes that name a record, so they all check the id alike.
    const Param recordId = Param::id(QStringLiteral("recordId"));
    get("/live/livingList", [this](const SandboxRequest &r) {
        QJsonArray list;
        // as_const keeps the loop on the const iterators, so reading the list can never detach and
        // copy it.
        for (const Record &rec : std::as_const(m_records)) {
            if (rec.status == QLatin1String("LIVING"))
                list.append(listJson(rec, userOf(r)));
        }
        return SandboxReply::envelope(list);
    });
    get("/live/columnList", [this](const SandboxRequest &r) {
        QJsonArray list;
        for (const Record &rec : std::as_const(m_records)) {
            if (rec.status == QLatin1String("NOTICE"))
                list.append(listJson(rec, userOf(r)));
        }
        return SandboxReply::envelope(list);
    });
    get("/live/playbackList",
        [this](const SandboxRequest &r) {
            // Pages count from 1, and only ended records are counted. With 20 to a page, page 2
            // takes the positions 20 to 39 and so gets the last 6 of the 26 recordings; a page
            // past the end is an empty list, not an error.
            const qint64 page = r.integer(QStringLiteral("pageNo"));
            const qint64 size = r.integer(QStringLiteral("pageSize"));
            QJsonArray list;
            int seen = 0;
            for (const Record &rec : std::as_const(m_records)) {
                if (rec.status != QLatin1String("END"))
                    continue;
                if (seen >= (page - 1) * size && seen < page * size) {
                    // The list's entries carry the list's number forms, which both record kinds read.
                    QJsonObject entry = detailJson(rec, userOf(r), ServedTexts::languageOf(r));
                    // detailJson() has written the status as text and the subscription as a
                    // boolean; inserting under the same key replaces them. Only ended records get
                    // here, hence the fixed 2, where listJson() would have given 0.
                    entry.insert(QStringLiteral("status"), 2);
                    entry.insert(QStringLiteral("subscribeFlag"),
                                 m_subscribed.value(userOf(r)).contains(rec.columnId) ? 1 : 0);
                    list.append(entry);
                }
                ++seen;
            }
            return SandboxReply::envelope(list);
        },
        {Param::page(QStringLiteral("pageNo")), Param::size(QStringLiteral("pageSize"), 100, 20)});
    get("/live/recordDetail",
        [this](const SandboxRequest &r) {
            // record() answers null for an unknown id, so the pointer is followed only on the
            // branch that found one.
            const Record *rec = record(r.integer(QStringLiteral("recordId")));
            return rec ? SandboxReply::envelope(detailJson(*rec, userOf(r), ServedTexts::languageOf(r)))
                       : SandboxReply::error(400, QStringLiteral("No such live record"));
        },
        {recordId});
    postOp("/live/addPageviews",
           [this](const SandboxRequest &r) {
               // An id that matches no record changes nothing and is still answered as a success.
               const qint64 id = r.integer(QStringLiteral("recordId"));
               for (Record &rec : m_records) {
                   if (rec.id == id)
                       ++rec.pageviews;
               }
               return SandboxReply::envelope(QJsonValue());
           },
           {recordId});
    postOp("/live/orderColumn",
           [this](const SandboxRequest &r) {
               const QString user = userOf(r);
               if (user.isEmpty())
                   return loginExpired();
               // The column is not looked up among the records, so any id can be subscribed to.
               // Being a set, it takes a repeated subscribe or unsubscribe without effect.
               const qint64 column = r.integer(QStringLiteral("columnId"));
               if (flagOf(r, "orderFlag"))
                   m_subscribed[user].insert(column);
               else
                   m_subscribed[user].remove(column);
               return SandboxReply::envelope(QJsonValue());
           },
           {Param::id(QStringLiteral("columnId")), Param::flag(QStringLiteral("orderFlag"))});
    server.setSupportHandler(QStringLiteral("LIVE"), [this](const SandboxRequest &r) {
        const QString user = userOf(r);
        if (user.isEmpty())
            return loginExpired();
        const qint64 id = r.integer(QStringLiteral("supportId"));
        const bool like = flagOf(r, "supportFlag");
        for (Record &rec : m_records) {
            if (rec.id != id)
                continue;
            // The count moves only when the user's set does, so the two stay in step. The record
            // on air starts at 7: a first like makes 8, a second leaves 8, and taking it back
            // returns to 7. A user who never liked it cannot lower the count.
            const bool had = m_liked[user].contains(id);
            if (like && !had) {
                m_liked[user].insert(id);
                ++rec.supportCount;
            } else if (!like && had) {
                m_liked[user].remove(id);
                --rec.supportCount;
            }
        }
        return SandboxReply::envelope(QJsonValue());
    });
    get("/im/lastList",
        [this](const SandboxRequest &r) {
            // history() returns a reference into the hash; this takes a cheap shared copy of the
            // array.
            const QJsonArray all = history(r.params.value(QStringLiteral("roomId")));
            const qint64 length = r.integer(QStringLiteral("length"));
            QJsonArray last;
            // Starts at the last messages and runs forward, so the answer is oldest first. With 3
            // messages and a length of 100 the start would be -97, which the maximum lifts to 0.
            for (qsizetype i = std::max<qsizetype>(0, all.size() - length); i < all.size(); ++i)
                last.append(all.at(i));
            return SandboxReply::envelope(last);
        },
        {Param::integer(QStringLiteral("length"), 1, 1000, 100)});
    get("/im/houseMasterFlag", [this](const SandboxRequest &r) {
        if (userOf(r).isEmpty())
            return loginExpired();
        // The switch alone decides this: it is the same for every logged-in user.
        return SandboxReply::envelope(m_everyoneHost);
    });
    postOp("/im/sendMsg", [this](const SandboxRequest &r) {
        const QString user = userOf(r);
        if (user.isEmpty())
            return loginExpired();
        // Checked before anything is posted, so a refused message uses no id, enters no history
        // and reaches no member.
        if (m_sendFails)
            return SandboxReply::error(500, QStringLiteral("You are sending messages too fast"));
        const QString room = r.params.value(QStringLiteral("roomId"));
        // Decoding is tied to the leading %5B, an encoded opening bracket. Other text is kept as
        // typed, so a plain message holding something like %20 is not altered.
        QString content = r.params.value(QStringLiteral("content"));
        // An expression code travels percent-encoded; the room keeps it plain.
        if (content.startsWith(QLatin1String("%5B")))
            content = QUrl::fromPercentEncoding(content.toUtf8());
        // The room shows the sender by the nickname of the account, as every member sees it.
        const auto account = m_api.users().findById(user);
        // Without an account the user id stands in for the nickname. The host switch raises the
        // level from 1 to 999 but leaves the master flag at its default of false.
        post(room, user, account ? account->nickname : user, content, m_everyoneHost ? 999 : 1);
        return SandboxReply::envelope(QJsonValue());
    });
    // Chat posted from outside goes through the room's history as typed messages do, so the room still shows it
    // when entered again; a blocked one leaves the history.
    postOp("/sandbox/im/new_message",
           [this](const SandboxRequest &r) {
               // A body that is not a JSON object parses to an empty one, which then ends at the
               // roomId check below.
               const QJsonObject body = QJsonDocument::fromJson(r.body).object();
               // Going through a variant accepts the id as a number or as text: 1024 and "1024"
               // name the same room.
               const QString room = body.value(QStringLiteral("roomId")).toVariant().toString();
               if (room.isEmpty())
                   return SandboxReply::error(400, QStringLiteral("roomId missing"));
               const QString userId = body.value(QStringLiteral("userId")).toVariant().toString();
               const QString nickname = body.value(QStringLiteral("nickname")).toString();
               // The stored message goes back to the caller, because its id is what a later block
               // has to name.
               const QJsonObject message =
                   post(room, userId.isEmpty() ? QStringLiteral("visitor") : userId,
                        nickname.isEmpty() ? QStringLiteral("Visitor") : nickname,
                        body.value(QStringLiteral("content")).toString(), int(r.integer(QStringLiteral("level"))),
                        body.value(QStringLiteral("masterFlag")).toBool());
               return SandboxReply::envelope(message);
           },
           {Param::integer(QStringLiteral("level"), 0, 999, 0)});
    postOp("/sandbox/im/message_blocked", [this](const SandboxRequest &r) {
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        const QString room = body.value(QStringLiteral("roomId")).toVariant().toString();
        if (room.isEmpty())
            return SandboxReply::error(400, QStringLiteral("roomId missing"));
        return SandboxReply::envelope(block(room, body.value(QStringLiteral("id")).toVariant().toString()));
    });
    postOp("/sandbox/live/send_fail",
           [this](const SandboxRequest &r) {
               // Just "1" turns it on; any other value that gets here turns it off. The setting
               // holds for all users and rooms until it is switched again.
               m_sendFails = r.query.queryItemValue(QStringLiteral("on")) == QLatin1String("1");
               return SandboxReply::envelope(m_sendFails);
           },
           {Param::hookSwitch()});
    postOp("/sandbox/live/host",
           [this](const SandboxRequest &r) {
               m_everyoneHost = r.query.queryItemValue(QStringLiteral("on")) == QLatin1String("1");
               return SandboxReply::envelope(m_everyoneHost);
           },
           {Param::hookSwitch()});
    postOp("/sandbox/live/block", [this](const SandboxRequest &r) {
        return SandboxReply::envelope(
            block(r.query.queryItemValue(QStringLiteral("roomId")), r.query.queryItemValue(QStringLiteral("id"))));
    });
    postOp("/sandbox/live/subheading",
           [this](const SandboxRequest &r) {
               // Full decoding turns each percent sequence into its character, where the default
               // form would leave some, such as %25, encoded. A plus sign stays a plus.
               setSubheading(r.integer(QStringLiteral("recordId")),
                             r.query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded));
               return SandboxReply::envelope(true);
           },
           {recordId});
    postOp("/sandbox/live/ban",
           [this](const SandboxRequest &r) {
               setBanStatus(r.integer(QStringLiteral("recordId")), r.query.queryItemValue(QStringLiteral("status")));
               return SandboxReply::envelope(true);
           },
           {recordId, Param::choice(QStringLiteral("status"), {QStringLiteral("ENABLE"), QStringLiteral("DISABLE")})});
}

// Static, so it needs no records, chat or broker and can serve another server as well. The file is
// read once, when the routes are set, and the bytes are captured by value: the handlers share that
// one buffer and depend on no object's lifetime.
void LiveOperations::serveClips(SandboxServer &server)
{
    QFile clip(QStringLiteral(":/sandbox/media/live-clip.avi"));
    const QByteArray clipBytes = clip.open(QIODevice::ReadOnly) ? clip.readAll() : QByteArray();
    const auto clipReply = [clipBytes] {
        SandboxReply reply;
        reply.raw = clipBytes;
        reply.contentType = "video/x-msvideo";
        return reply;
    };
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/sandbox/live/clip.avi"),
                      [clipReply](const SandboxRequest &) { return clipReply(); });
    // The same clip from a slow server: each request answered after "ms" milliseconds (2000 by default).
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/sandbox/live/slow-clip.avi"),
                      {WireInput::Param::integer(QStringLiteral("ms"), 0, 60'000, 2000)},
                      [clipReply](const SandboxRequest &r) {
                          // The handler itself does not wait; it returns at once with the delay
                          // noted on the reply.
                          SandboxReply reply = clipReply();
                          reply.delayMs = int(r.integer(QStringLiteral("ms")));
                          return reply;
                      });
}

QString LiveOperations::clipUrl() const
{
    return m_server.baseUrl() + QStringLiteral("/sandbox/live/clip.avi");
}

// Never adds a room: an unknown one gets the shared empty array, which is static because a
// reference is returned. The reference points into m_history, so copy the array if messages may be
// posted while it is in use.
const QJsonArray &LiveOperations::history(const QString &roomId) const
{
    static const QJsonArray none;
    const auto it = m_history.constFind(roomId);
    return it == m_history.cend() ? none : *it;
}

// Ids come from one counter for all rooms, so no two messages share one. The id, level and time
// travel as text, the master flag as a boolean.
QJsonObject LiveOperations::post(const QString &roomId, const QString &userId, const QString &nickname,
                                 const QString &content, int level, bool masterFlag)
{
    const QJsonObject message{{QStringLiteral("id"), QString::number(m_nextMessage++)},
                              {QStringLiteral("roomId"), roomId},
                              {QStringLiteral("userId"), userId},
                              {QStringLiteral("nickname"), nickname},
                              {QStringLiteral("content"), content},
                              {QStringLiteral("level"), QString::number(level)},
                              {QStringLiteral("masterFlag"), masterFlag},
                              {QStringLiteral("time"), QString::number(QDateTime::currentMSecsSinceEpoch())}};
    // The room is created by its first message; whether a record with that id exists is not
    // checked. Storing comes before publishing, so whoever reacts to the broker's message already
    // finds it in the history.
    m_history[roomId].append(message);
    if (m_broker)
        m_broker->postChatMessage(roomId, message);
    return message;
}

// Answers whether the history held the message. The block is announced in either case, so members
// can drop a message that this history does not have.
bool LiveOperations::block(const QString &roomId, const QString &id)
{
    QJsonArray &messages = m_history[roomId];
    bool removed = false;
    // Runs backwards because removeAt() shifts the later elements down; going forwards, the
    // element after a removed one would be skipped.
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        if (messages.at(i).toObject().value(QStringLiteral("id")).toString() == id) {
            messages.removeAt(i);
            removed = true;
        }
    }
    if (m_broker)
        m_broker->postBlockedMessage(roomId,
                                     QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("roomId"), roomId}});
    return removed;
}

// Stores the text as given. The hook's route limits it to ENABLE or DISABLE, but a direct caller
// is not checked, and an unknown record is passed over silently.
void LiveOperations::setBanStatus(qint64 recordId, const QString &status)
{
    for (Record &rec : m_records) {
        if (rec.id == recordId)
            rec.banStatus = status;
    }
}

void LiveOperations::setSubheading(qint64 recordId, const QString &text)
{
    for (Record &rec : m_records) {
        if (rec.id == recordId)
            rec.subheading = text;
    }
}

// The pointer leads into m_records and would dangle if the list grew. Records are appended in the
// constructor alone, so it stays valid while the object lives.
const LiveOperations::Record *LiveOperations::record(qint64 id) const
{
    for (const Record &rec : m_records) {
        if (rec.id == id)
            return &rec;
    }
    return nullptr;
}

// Turns "no user" into an empty string, which the per-user lookups take as someone with no likes
// and no subscriptions.
QString LiveOperations::userOf(const SandboxRequest &request) const
{
    return m_api.userOf(request).value_or(QString());
}

QJsonObject LiveOperations::listJson(const Record &r, const QString &user) const
{
    QJsonArray symbols;
    // Walking the market's table rather than the record's codes gives the market's order and drops
    // codes it does not know. The record on air names gold first, yet EURUSD comes out ahead of
    // XAUUSD.
    for (const auto &symbol : MarketOperations::symbols()) {
        if (r.symbols.contains(symbol.code))
            symbols.append(m_market.symbolJson(symbol));
    }
    const QString cover = m_server.baseUrl() + QLatin1String(PictureOperations::Root) +
                          QLatin1String(r.status == QLatin1String("LIVING") ? "live-cover.jpg" : "banner-1.jpg");
    // The list form uses numbers: status is 1 on air and 0 otherwise, and the subscription is 1 or
    // 0. The start time is text. value() on the hash returns an empty set for an unknown user
    // without adding one.
    return QJsonObject{{QStringLiteral("id"), r.id},
                       {QStringLiteral("columnId"), r.columnId},
                       {QStringLiteral("title"), r.title},
                       {QStringLiteral("coverImage"), cover},
                       {QStringLiteral("status"), r.status == QLatin1String("LIVING") ? 1 : 0},
                       {QStringLiteral("liveTime"), QString::number(r.liveTime)},
                       {QStringLiteral("pageviews"), r.pageviews},
                       {QStringLiteral("subscribeFlag"), m_subscribed.value(user).contains(r.columnId) ? 1 : 0},
                       {QStringLiteral("categoryList"), symbols}};
}

// Starts from the list form and overwrites two of its keys with the detail's types: the status as
// its text, the subscription as a boolean. Code that needs the numbers has to put them back, as
// the playback list does.
QJsonObject LiveOperations::detailJson(const Record &r, const QString &user, const QString &language) const
{
    QJsonObject o = listJson(r, user);
    o.insert(QStringLiteral("status"), r.status);
    o.insert(QStringLiteral("subscribeFlag"), m_subscribed.value(user).contains(r.columnId));
    // An announced broadcast has nothing to play yet, so its address is empty; the others all
    // share the one clip.
    o.insert(QStringLiteral("videoUrl"), r.status == QLatin1String("NOTICE") ? QString() : clipUrl());
    o.insert(QStringLiteral("supportCount"), r.supportCount);
    o.insert(QStringLiteral("supportFlag"), m_liked.value(user).contains(r.id));
    // Counts what the room's history holds now, so a blocked message lowers it.
    o.insert(QStringLiteral("commentCount"), history(QString::number(r.id)).size());
    o.insert(QStringLiteral("liveTeacher"), QStringLiteral("Teacher Lin"));
    o.insert(QStringLiteral("subheading"), ServedTexts::translated(r.subheading, language));
    o.insert(QStringLiteral("banStatus"), r.banStatus);
    return o;
}
