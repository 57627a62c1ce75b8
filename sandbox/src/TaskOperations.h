#pragma once

#include "SandboxServer.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>

#include <functional>

class ApiOperations;
class RewardOperations;

// Tasks, treasure boxes and the daily sign-in, kept per user and per day: daily tasks start over every day and
// weekly ones every week (Monday), a box opens once per period when all its missions are done, and signing in
// on consecutive days walks the seven-day cycle. Rewards in points go into the user's points records.
// Test hooks, on the demo user (all POST): /sandbox/task/clock?days=N (moves the sandbox's day by N, also negative;
// ms=N moves it by milliseconds), /sandbox/task/finish?id=ID (a mission done, ready to claim),
// /sandbox/task/lock?type=EVERY_WEEK&on=1|0 (a locked category), /sandbox/task/fail?on=1|0 (claims and box opens
// fail with a server message).
class TaskOperations
{
public:
    // now: the clock in milliseconds (tests put their own in); the hooks move it further.
    TaskOperations(SandboxServer &server, ApiOperations &api, RewardOperations &rewards,
                   std::function<qint64()> now = {});

    struct Task
    {
        QString id;
        QString type;        // the category code
        QString receiveType; // INTEGRAL, CASH, COUPON
        QString name;
        QString condition;
        QString reward;
        QString level;
        QString actionAddress;
        QString status = QStringLiteral("INIT");
    };
    struct Desk
    {
        QList<Task> tasks;
        qint64 day = -1;                // the day the daily tasks belong to
        qint64 week = -1;               // the week the weekly tasks belong to
        QSet<QString> openedBoxes;      // "DAY_TREASURE_CHEST@<day>", "WEEK_TREASURE_CHEST@<week>"
        QList<qint64> signedDays;       // in signing order
        QList<QJsonObject> signRecords; // newest last
        QSet<QString> lockedCategories;
        double lotsThisWeek = 0; // lots of the positions the user opened this week
    };
    Desk &desk(const QString &userId);
    // The sandbox's present time: the clock plus what the hooks moved it by.
    qint64 now() const;
    void moveClock(qint64 ms) { m_offset += ms; }
    // A mission done: ready to be claimed.
    bool finish(const QString &userId, const QString &taskId);
    // A position the user opened: the trading missions follow it (any position opens a trade, a voucher order
    // trades with the voucher, the week's lots add up).
    void traded(const QString &userId, double lots, bool voucher);
    bool failing = false;

    static qint64 dayOf(qint64 ms);
    static qint64 weekOf(qint64 day);

private:
    SandboxReply mission(const SandboxRequest &request);
    SandboxReply claim(const SandboxRequest &request);
    SandboxReply boxProgress(const SandboxRequest &request);
    SandboxReply boxOpen(const SandboxRequest &request);
    SandboxReply signProgress(const SandboxRequest &request);
    SandboxReply signRecord(const SandboxRequest &request);
    SandboxReply signIn(const SandboxRequest &request);
    SandboxReply integral(const SandboxRequest &request);

    // Puts the user's daily and weekly tasks into the present period.
    Desk &current(const QString &userId);
    QJsonObject progressOf(const Desk &desk) const;
    int streak(const Desk &desk) const;
    void addPoints(const QString &userId, const QString &title, const QString &points);
    // Cash rewards go to the trading account; false when the book refused the cash (nothing posted).
    [[nodiscard]] bool addCash(const QString &userId, const QString &title, const QString &cash,
                               const QString &reference);

    ApiOperations &m_api;
    RewardOperations &m_rewards;
    std::function<qint64()> m_now;
    qint64 m_offset = 0;
    QHash<QString, Desk> m_desks;
};
