#pragma once

#include "tool/sdk/CustomerChatVisit.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// One line of a customer-chat conversation.
struct CustomerChatLine
{
    enum class From { Visitor, Desk };
    From from = From::Visitor;
    // A visitor's line is known to the desk by it, so that a line sent again is taken once.
    QString id;
    QString author;
    QString text;
    // A visitor's line on its way to the desk, not answered yet.
    bool sending = false;
    // A visitor's line the desk did not take (it can be sent again).
    bool failed = false;
};

// The conversation with the support desk (setting "endpoints/chat", the sandbox's desk by default). Opening hands
// the desk the visit (visitor, group, custom variables); the visitor's lines show at once and the desk's answers
// come as they arrive. Lines typed before the conversation is open wait for it. Opening it again goes on with the
// conversation so far. When the desk no longer knows the conversation (it restarted), a new one is opened and the
// line goes there; the lines so far stay shown.
class CustomerChatDesk : public QObject
{
    Q_OBJECT
public:
    explicit CustomerChatDesk(const QUrl &base, QObject *parent = nullptr);
    ~CustomerChatDesk() override;

    static constexpr const char *EndpointSetting = "endpoints/chat";
    static QUrl configuredBase();

    void open(const CustomerChatVisit &visit);
    // Whether a visit goes on with this conversation: the same signed-in user (or nobody), under the same name and
    // e-mail, in the same group.
    bool isFor(const CustomerChatVisit &visit) const;
    void send(const QString &text);
    // Sends a failed visitor's line again.
    void resend(int index);

    const QList<CustomerChatLine> &lines() const { return m_lines; }
    bool isOpen() const { return !m_chatId.isEmpty(); }

Q_SIGNALS:
    void lineAdded(int index);
    void lineChanged(int index);
    // The desk could not be reached or refused: lines waiting for it are marked failed.
    void failed();

private:
    // data: the envelope's data when the desk took the request; refusal: the desk's message when it answered
    // with another code (empty when no answer came).
    using Done = std::function<void(const std::optional<QJsonObject> &data, const QString &refusal)>;
    void post(const QString &path, const QByteArray &body, Done done);
    void startVisit();
    // again: the line is on its way to a conversation opened because the desk had forgotten the one before.
    void deliver(int index, bool again = false);
    void answered(int index, const QJsonObject &data);
    void fail(int index);
    int addLine(CustomerChatLine line);

    QNetworkAccessManager *m_network;
    QUrl m_base;
    CustomerChatVisit m_visit;
    QString m_chatId;
    bool m_opening = false;
    // The greeting shows once: a conversation opened again goes on under the lines so far.
    bool m_greeted = false;
    struct Waiting
    {
        int index;
        bool again;
    };
    QList<Waiting> m_waiting;
    QList<CustomerChatLine> m_lines;
};
