/*
 * Answers the app's mission, treasure chest, sign-in and points requests from a desk per user, and
 * offers test hooks that move the clock, finish a task, lock a category or make claims fail.
 * Requests that touch tasks or sign-ins go through current(), which first renews the daily and
 * weekly tasks if the clock stands in another day or week. Days and weeks derive from now(), so
 * the clock hook shifts them together. Cash goes to the user's ledger and points to the
 * RewardOperations desk. Cash is posted before anything is marked, because the ledger can refuse
 * it.
 */
#include "TaskOperations.h"

#include "ApiOperations.h"
#include "FixtureStore.h"
#include "RewardOperations.h"
#include "ServedTexts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

constexpr qint64 kDay = 86'400'000;
// Length of the sign-in cycle in days, by which progressOf wraps the streak. It is independent of
// the number of entries in signConfig, so the two have to agree: signIn finds no entry for a
// position past the end of the config.
constexpr int kCycle = 7;

SandboxReply loginExpired()
{
    return SandboxReply::error(402, QStringLiteral("Login expired, please log in again"));
}

SandboxReply refusedCash()
{
    return SandboxReply::error(500, QStringLiteral("The reward cannot be paid now"));
}

// A received task still counts as done, so collecting its reward neither lowers the chest's tally
// nor sets its progress back to "0/1".
bool isDone(const TaskOperations::Task &task)
{
    return task.status == u"CAN_RECEIVE" || task.status == u"RECEIVED";
}

// Gives a new set at each call, which is how a renewal resets the status of a category. A type not
// tested here, such as OTHER, gets the invitation task. The ids are relied on further down: d1 for
// signing in, d2 and w2 for trading, n3 for a voucher trade and w1 for three signed days.
QList<TaskOperations::Task> tasksOf(const QString &type)
{
    using T = TaskOperations::Task;
    const QString integral = QStringLiteral("INTEGRAL"), cash = QStringLiteral("CASH"),
                  coupon = QStringLiteral("COUPON");
    if (type == u"NEW_USER")
        return {
            // The one row that sets a status itself: a new desk has this reward ready to be
            // received at once.
            T{"n1", type, integral, "Verify your e-mail", "Confirm the address you signed up with", "20", "", "",
              "CAN_RECEIVE"},
            T{"n2", type, cash, "Make your first deposit", "Deposit at least $100 to a live account", "10", "",
              "tallyvane://qmz/account/recharge"},
            T{"n3", type, coupon, "Trade with your voucher", "Place one order with the new-user voucher", "1", "",
              "tallyvane://qmz/voucher/trade"},
        };
    if (type == u"EVERY_DAY")
        return {
            T{"d1", type, integral, "Sign in today", "Sign in on the calendar", "5", "", "tallyvane://qmz/app/signin"},
            T{"d2", type, integral, "Open a trade", "Open one position of any size today", "10", "1",
              "tallyvane://qmz/app/main?tab=trade"},
            T{"d3", type, integral, "Check the markets", "Look at the quotes of three symbols", "5", "",
              "tallyvane://qmz/app/main?tab=quotation"},
        };
    if (type == u"EVERY_WEEK")
        return {
            T{"w1", type, integral, "Sign in three days", "Sign in on three days of this week", "30", "2", ""},
            T{"w2", type, cash, "Trade five lots", "Trade five lots in total this week", "5", "2",
              "tallyvane://qmz/app/main?tab=trade"},
        };
    return {T{"o1", type, integral, "Invite friends", "Invite a friend to open an account", "100", "",
              "tallyvane://qmz/app/invite/home"}};
}

// The signConfig text is JSON held inside a JSON string, hence the second parse. A missing fixture
// or a text that is no array gives an empty list, and signIn then finds no entry.
QList<QJsonObject> signCycle()
{
    const QJsonObject texts = FixtureStore()
                                  .find(QStringLiteral("GET"), QStringLiteral("/front/common/config"))
                                  .value_or(QJsonValue())
                                  .toObject();
    QList<QJsonObject> cycle;
    const QJsonDocument config = QJsonDocument::fromJson(texts.value(QStringLiteral("signConfig")).toString().toUtf8());
    for (const QJsonValue &day : config.array())
        cycle.append(day.toObject());
    return cycle;
}

// The period number in the key makes a reset needless: "DAY_TREASURE_CHEST@20000" no longer
// matches on day 20001, so the chest is closed again by itself.
QString boxKey(const QString &type, qint64 period)
{
    return type + u'@' + QString::number(period);
}

} // namespace

// The handlers registered here hold this object's pointer, so it must live for as long as the
// server can call them. Without a now function the system clock is used.
TaskOperations::TaskOperations(SandboxServer &server, ApiOperations &api, RewardOperations &rewards,
                               std::function<qint64()> now)
    : m_api(api)
    , m_rewards(rewards)
    , m_now(now ? std::move(now) : [] { return QDateTime::currentMSecsSinceEpoch(); })
{
    const auto on = [&](const char *method, const char *path,
                        SandboxReply (TaskOperations::*op)(const SandboxRequest &), WireInput::Params params = {}) {
        server.setHandler(QLatin1String(method), QLatin1String(path), std::move(params),
                          [this, op](const SandboxRequest &r) { return (this->*op)(r); });
    };
    using WireInput::Param;
    const Param category =
        Param::choice(QStringLiteral("missionType"), {QStringLiteral("NEW_USER"), QStringLiteral("EVERY_DAY"),
                                                      QStringLiteral("EVERY_WEEK"), QStringLiteral("OTHER")});
    const Param box = Param::choice(QStringLiteral("missionType"),
                                    {QStringLiteral("DAY_TREASURE_CHEST"), QStringLiteral("WEEK_TREASURE_CHEST")});
    on("GET", "/integral/integral", &TaskOperations::integral);
    server.setHandler(QStringLiteral("GET"), QStringLiteral("/mission/category"), [this](const SandboxRequest &r) {
        if (!m_api.userOf(r))
            return loginExpired();
        QJsonArray list;
        for (const auto &[code, name] : {std::pair{"NEW_USER", "Newbie"}, std::pair{"EVERY_DAY", "Daily"},
                                         std::pair{"EVERY_WEEK", "Weekly"}, std::pair{"OTHER", "Other"}})
            list.append(QJsonObject{{QStringLiteral("categoryCode"), QLatin1String(code)},
                                    {QStringLiteral("categoryName"), ServedTexts::translated(name, r)}});
        return SandboxReply::envelope(list);
    });
    on("GET", "/mission", &TaskOperations::mission, {category});
    on("POST", "/mission/get", &TaskOperations::claim);
    on("GET", "/mission/mysteriousTreasureProgress", &TaskOperations::boxProgress, {box});
    on("POST", "/mission/receiveTreasureChest", &TaskOperations::boxOpen, {box});
    on("GET", "/sign/signProgress", &TaskOperations::signProgress);
    on("GET", "/sign/signRecord", &TaskOperations::signRecord);
    on("GET", "/sign/signIn", &TaskOperations::signIn);

    const auto hook = [&](const char *path, std::function<SandboxReply(const QUrlQuery &)> answer,
                          WireInput::Params params = {}) {
        server.setHandler(QStringLiteral("POST"), QLatin1String(path), std::move(params),
                          [answer](const SandboxRequest &r) { return answer(r.query); });
    };
    // Moves the day by days and ms, either way, up to ten years.
    constexpr qint64 tenYears = 3650 * kDay;
    // The two figures add up: days=1 with ms=-3600000 moves the clock 23 hours ahead. The reply
    // carries the clock after the move.
    server.setHandler(QStringLiteral("POST"), QStringLiteral("/sandbox/task/clock"),
                      {WireInput::Param::integer(QStringLiteral("days"), -3650, 3650, 0),
                       WireInput::Param::integer(QStringLiteral("ms"), -tenYears, tenYears, 0)},
                      [this](const SandboxRequest &r) {
                          moveClock(r.integer(QStringLiteral("days")) * kDay + r.integer(QStringLiteral("ms")));
                          return SandboxReply::envelope(QJsonObject{{QStringLiteral("now"), double(this->now())}});
                      });
    hook("/sandbox/task/finish", [this](const QUrlQuery &q) {
        if (!finish(m_api.demoUserId(), q.queryItemValue(QStringLiteral("id"))))
            return SandboxReply::error(400, QStringLiteral("Unknown mission"));
        return SandboxReply::envelope(QJsonValue());
    });
    hook("/sandbox/task/lock",
         [this](const QUrlQuery &q) {
             Desk &d = desk(m_api.demoUserId());
             const QString type = q.queryItemValue(QStringLiteral("type"));
             // "0" unlocks, and whatever else gets this far locks.
             if (q.queryItemValue(QStringLiteral("on")) == u"0")
                 d.lockedCategories.remove(type);
             else
                 d.lockedCategories.insert(type);
             return SandboxReply::envelope(QJsonValue());
         },
         {Param::choice(QStringLiteral("type"), category.choices), Param::hookSwitch()});
    hook("/sandbox/task/fail",
         [this](const QUrlQuery &q) {
             // While this is set, claim and boxOpen answer code 500 before they change anything.
             failing = q.queryItemValue(QStringLiteral("on")) != u"0";
             return SandboxReply::envelope(QJsonValue());
         },
         {Param::hookSwitch()});
}

// Time for this class is read here and not from m_now directly; a direct read would ignore the
// offset of the clock hook.
qint64 TaskOperations::now() const
{
    return m_now() + m_offset;
}

// Number of the UTC day since 1970-01-01. Rounding down, instead of cutting towards zero, keeps
// times before 1970 in the right day: 86399999 gives 0 and -1 gives -1.
qint64 TaskOperations::dayOf(qint64 ms)
{
    return qint64(std::floor(double(ms) / double(kDay)));
}

// Day 3, a Sunday, gives 6/7 and so week 0; day 4, the Monday after it, gives week 1. The Monday
// of week w is therefore day 7w - 3, which boxProgress uses.
qint64 TaskOperations::weekOf(qint64 day)
{
    // 1970-01-01 was a Thursday: weeks start on Mondays.
    return qint64(std::floor(double(day + 3) / 7.0));
}

// Creates the desk at the user's first use with the two categories that do not expire. The daily
// and weekly tasks are missing until current() adds them.
TaskOperations::Desk &TaskOperations::desk(const QString &userId)
{
    auto it = m_desks.find(userId);
    if (it == m_desks.end()) {
        Desk d;
        for (const char *type : {"NEW_USER", "OTHER"})
            d.tasks.append(tasksOf(QLatin1String(type)));
        it = m_desks.insert(userId, d);
    }
    return *it;
}

// Brings the desk up to the present day and week before it is used. The renewals have to come
// before the w1 check, which would otherwise mark a task that is about to be replaced.
TaskOperations::Desk &TaskOperations::current(const QString &userId)
{
    Desk &d = desk(userId);
    const qint64 day = dayOf(now());
    const qint64 week = weekOf(day);
    const auto renew = [&d](const QString &type) {
        d.tasks.erase(std::remove_if(d.tasks.begin(), d.tasks.end(), [&](const Task &t) { return t.type == type; }),
                      d.tasks.end());
        d.tasks.append(tasksOf(type));
    };
    // Compares for a difference, not for a later day, so moving the clock back renews the tasks
    // too.
    if (d.day != day) {
        renew(QStringLiteral("EVERY_DAY"));
        d.day = day;
        // The clock may return to a day that was already signed; the renewed sign-in task would
        // otherwise stay open, as signIn refuses that day.
        if (d.signedDays.contains(day))
            finish(userId, QStringLiteral("d1"));
    }
    if (d.week != week) {
        renew(QStringLiteral("EVERY_WEEK"));
        d.week = week;
        d.lotsThisWeek = 0;
    }
    // Counted afresh from the signed days at each call, so no weekly counter needs a reset. A
    // third sign-in of the week shows on w1 at the next call, because signIn runs current() before
    // it adds the day.
    int signedThisWeek = 0;
    for (qint64 signedDay : d.signedDays)
        signedThisWeek += weekOf(signedDay) == week ? 1 : 0;
    for (Task &t : d.tasks) {
        if (t.id == u"w1" && t.status == u"INIT" && signedThisWeek >= 3)
            t.status = QStringLiteral("CAN_RECEIVE");
    }
    return d;
}

// current() calls this in the middle of a renewal, so it works on the desk as it stands and does
// not renew it. The result tells whether the id exists on the desk, not whether the status
// changed.
bool TaskOperations::finish(const QString &userId, const QString &taskId)
{
    for (Task &t : desk(userId).tasks) {
        if (t.id == taskId) {
            // A task that is ready or received keeps its status, so repeated events cannot reopen
            // a reward already collected.
            if (t.status == u"INIT")
                t.status = QStringLiteral("CAN_RECEIVE");
            return true;
        }
    }
    return false;
}

void TaskOperations::traded(const QString &userId, double lots, bool voucher)
{
    // Needed before the calls to finish: it puts today's d2 and this week's w2 on the desk and
    // clears the lots of an earlier week.
    Desk &d = current(userId);
    finish(userId, QStringLiteral("d2"));
    if (voucher)
        finish(userId, QStringLiteral("n3"));
    d.lotsThisWeek += lots;
    // Lots such as 0.1 have no exact double, and ten of them add up to just below 1. The small
    // allowance lets a true total of five lots count.
    if (d.lotsThisWeek >= 5 - 1e-9)
        finish(userId, QStringLiteral("w2"));
}

// Lists the tasks of one category, grouped by the kind of reward. For EVERY_WEEK this gives a
// Points section with w1 and a Cash section with w2, and no Vouchers section.
SandboxReply TaskOperations::mission(const SandboxRequest &request)
{
    const auto user = m_api.userOf(request);
    if (!user)
        return loginExpired();
    const Desk &d = current(*user);
    const QString type = request.params.value(QStringLiteral("missionType"));
    const QString language = ServedTexts::languageOf(request);
    const QString pictures = QStringLiteral("/sandbox/images/");
    // Built on the Host header of the request, so the pictures are fetched from the same address
    // the client used to reach the sandbox.
    const QString base = QStringLiteral("http://") + QString::fromUtf8(request.headers.value("host")) + pictures;
    QJsonArray sections;
    for (const auto &[kind, title, icon] :
         {std::tuple{"INTEGRAL", "Points", "icon-wallet@2x.png"}, std::tuple{"CASH", "Cash", "icon-card@2x.png"},
          std::tuple{"COUPON", "Vouchers", ""}}) {
        QJsonArray rows;
        for (const Task &t : d.tasks) {
            if (t.type != type || t.receiveType != QLatin1String(kind))
                continue;
            rows.append(
                QJsonObject{{QStringLiteral("id"), t.id},
                            {QStringLiteral("level"), t.level},
                            {QStringLiteral("missionName"), ServedTexts::translated(t.name, language)},
                            {QStringLiteral("conditionDescribe"), ServedTexts::translated(t.condition, language)},
                            {QStringLiteral("missionType"), t.type},
                            {QStringLiteral("progress"), isDone(t) ? QStringLiteral("1/1") : QStringLiteral("0/1")},
                            {QStringLiteral("rewardIcon"), QString(base + QStringLiteral("icon-usdt@2x.png"))},
                            {QStringLiteral("status"), t.status},
                            {QStringLiteral("reward"), t.reward},
                            {QStringLiteral("actionAddress"), t.actionAddress}});
        }
        if (rows.isEmpty())
            continue;
        sections.append(
            QJsonObject{{QStringLiteral("receiveType"), QLatin1String(kind)},
                        {QStringLiteral("receiveTypeDesc"), ServedTexts::translated(title, request)},
                        {QStringLiteral("receiveTypeIcon"), *icon ? QString(base + QLatin1String(icon)) : QString()},
                        {QStringLiteral("missionUserListByReceiveType"), rows}});
    }
    // The lock is reported next to the tasks, which stay in the list. The router and the two texts
    // are empty while the category is open.
    const bool locked = d.lockedCategories.contains(type);
    return SandboxReply::envelope(QJsonObject{
        {QStringLiteral("lock"), locked},
        {QStringLiteral("unlockRouter"), locked ? QStringLiteral("tallyvane://qmz/account/recharge") : QString()},
        {QStringLiteral("lockDesc"),
         locked ? ServedTexts::translated("Make your first deposit to unlock these tasks", request) : QString()},
        {QStringLiteral("lockTitle"), locked ? ServedTexts::translated("Deposit now", request) : QString()},
        {QStringLiteral("missionUserList"), sections}});
}

// Empty, zero and negative amounts leave no record. New records go to the front of the list, and
// integral() adds that list up for the balance.
void TaskOperations::addPoints(const QString &userId, const QString &title, const QString &points)
{
    if (points.isEmpty() || points.toDouble() <= 0)
        return;
    RewardOperations::Desk &d = m_rewards.desk(userId);
    // The id uses the size before this record is added: with four records present it becomes
    // "pt-t4".
    d.points.prepend(QJsonObject{{QStringLiteral("id"), QStringLiteral("pt-t%1").arg(d.points.size())},
                                 {QStringLiteral("title"), title},
                                 {QStringLiteral("integral"), points},
                                 {QStringLiteral("direction"), QStringLiteral("IN")},
                                 {QStringLiteral("expireTime"), double(now() + 365 * kDay)},
                                 {QStringLiteral("exchangeTime"), double(now())},
                                 {QStringLiteral("rewardVolume"), QString()}});
}

// True means that nothing stands in the way: the amount was posted, or there was none to post, as
// with an empty text or "0". On false the caller must stop before it marks the reward as given.
bool TaskOperations::addCash(const QString &userId, const QString &title, const QString &cash, const QString &reference)
{
    return !(cash.toDouble() > 0) ||
           m_api.ledger(userId).post(Ledger::Kind::Cash, cash.toDouble(), title, reference, now());
}

SandboxReply TaskOperations::claim(const SandboxRequest &request)
{
    const auto user = m_api.userOf(request);
    if (!user)
        return loginExpired();
    if (failing)
        return SandboxReply::error(500, QStringLiteral("Task service busy"));
    Desk &d = current(*user);
    const QString id = request.params.value(QStringLiteral("id"));
    for (Task &t : d.tasks) {
        if (t.id != id)
            continue;
        // Refuses a task that is not finished and also a second claim, since the first one left it
        // RECEIVED.
        if (t.status != u"CAN_RECEIVE")
            return SandboxReply::error(400, QStringLiteral("This task cannot be received"));
        // The status changes after the ledger has accepted the cash, so a refused payment leaves
        // the task ready for another try.
        if (t.receiveType == u"CASH" && !addCash(*user, t.name, t.reward, t.id))
            return refusedCash();
        t.status = QStringLiteral("RECEIVED");
        if (t.receiveType == u"INTEGRAL")
            addPoints(*user, t.name, t.reward);
        return SandboxReply::envelope(QJsonValue());
    }
    return SandboxReply::error(400, QStringLiteral("Unknown task"));
}

SandboxReply TaskOperations::boxProgress(const SandboxRequest &request)
{
    const auto user = m_api.userOf(request);
    if (!user)
        return loginExpired();
    const Desk &d = current(*user);
    const QString box = request.params.value(QStringLiteral("missionType"));
    const bool weekly = box == u"WEEK_TREASURE_CHEST";
    if (!weekly && box != u"DAY_TREASURE_CHEST")
        return SandboxReply::error(400, QStringLiteral("Unknown box"));
    const QString type = weekly ? QStringLiteral("EVERY_WEEK") : QStringLiteral("EVERY_DAY");
    int total = 0, finished = 0;
    for (const Task &t : d.tasks) {
        if (t.type == type) {
            ++total;
            finished += isDone(t) ? 1 : 0;
        }
    }
    const qint64 day = dayOf(now());
    // The first moment after the period: next Monday 00:00 UTC for the weekly chest, the coming
    // midnight for the daily one. On day 5, in week 1, the weekly end is day 7 - 3 + 7 = 11. The
    // reply sends the time left until then in milliseconds, not the moment itself.
    const qint64 periodEnd = weekly ? (weekOf(day) * 7 - 3 + 7) * kDay : (day + 1) * kDay;
    const bool opened = d.openedBoxes.contains(boxKey(box, weekly ? weekOf(day) : day));
    // Opened is tested first, because the tasks usually remain finished after the chest was opened
    // and it would otherwise look ready again.
    const QString status = opened              ? QStringLiteral("RECEIVED")
                           : finished >= total ? QStringLiteral("CAN_RECEIVE")
                                               : QStringLiteral("INIT");
    return SandboxReply::envelope(QJsonObject{
        {QStringLiteral("activityExpireTime"), double(periodEnd - now())},
        {QStringLiteral("boxStatus"), status},
        {QStringLiteral("finishedMission"), finished},
        {QStringLiteral("totalMission"), total},
        {QStringLiteral("boxLevel"), weekly ? 2 : 1},
        {QStringLiteral("desc"), weekly ? QStringLiteral("Finish every weekly mission before Sunday ends to open the "
                                                         "weekly chest.")
                                        : QStringLiteral("Finish every daily mission before midnight to open the "
                                                         "daily chest.")}});
}

SandboxReply TaskOperations::boxOpen(const SandboxRequest &request)
{
    const auto user = m_api.userOf(request);
    if (!user)
        return loginExpired();
    if (failing)
        return SandboxReply::error(500, QStringLiteral("Task service busy"));
    const QString box = request.params.value(QStringLiteral("missionType"));
    // Asks the same code that answers the progress request, so a chest opens under exactly the
    // conditions the app was shown.
    const SandboxReply progress = boxProgress(request);
    const QJsonObject state = progress.data.toObject();
    if (state.value(QStringLiteral("boxStatus")).toString() != u"CAN_RECEIVE")
        return SandboxReply::error(400, QStringLiteral("This chest cannot be opened yet"));
    const bool weekly = box == u"WEEK_TREASURE_CHEST";
    const qint64 day = dayOf(now());
    // The weekly chest holds no cash. addCash lets the empty text pass without a posting, which is
    // why the fixed "Daily chest" title below is enough.
    const QString cash = weekly ? QString() : QStringLiteral("1.5");
    if (!addCash(*user, QStringLiteral("Daily chest"), cash, box))
        return refusedCash();
    // Recorded after the cash went through, so a refusal leaves the chest closed and ready. The
    // key then blocks a second opening within the same day or week.
    current(*user).openedBoxes.insert(boxKey(box, weekly ? weekOf(day) : day));
    const QString points = weekly ? QStringLiteral("100") : QStringLiteral("50");
    addPoints(*user, weekly ? QStringLiteral("Weekly chest") : QStringLiteral("Daily chest"), points);
    return SandboxReply::envelope(
        QJsonObject{{QStringLiteral("rewardIntegral"), points},
                    {QStringLiteral("rewardMoney"), cash},
                    {QStringLiteral("rewardVolume"), weekly ? QStringLiteral("0.01") : QString()},
                    {QStringLiteral("symbolCode"), weekly ? QStringLiteral("XAUUSD") : QString()}});
}

// Counts signed days in a row, backwards from today, or from yesterday while today is still
// unsigned, so a streak is not lost before the day is over. With days 10, 11 and 12 signed it is 3
// on day 12 and on day 13, and 0 on day 14.
int TaskOperations::streak(const Desk &d) const
{
    const qint64 today = dayOf(now());
    qint64 day = d.signedDays.contains(today) ? today : today - 1;
    int count = 0;
    while (d.signedDays.contains(day)) {
        ++count;
        --day;
    }
    return count;
}

QJsonObject TaskOperations::progressOf(const Desk &d) const
{
    const bool today = d.signedDays.contains(dayOf(now()));
    const int run = streak(d);
    // The position in the cycle, from 1 to 7: the day just signed, or the one to be signed next. A
    // run of 7 gives 7 on the day it is reached and 1 the day after. When today is signed the run
    // is at least 1, so run - 1 is not negative.
    const int currentDay = today ? (run - 1) % kCycle + 1 : run % kCycle + 1;
    // The interrupt flag marks a broken streak: there were sign-ins before, but neither today nor
    // yesterday. A user who has not signed in at all does not get it.
    return QJsonObject{{QStringLiteral("currentDay"), currentDay},
                       {QStringLiteral("id"), 1},
                       {QStringLiteral("todayStatus"), today},
                       {QStringLiteral("interrupt"), !today && run == 0 && !d.signedDays.isEmpty()},
                       {QStringLiteral("interruptDays"), 0},
                       {QStringLiteral("day3"), QString()},
                       {QStringLiteral("day7"), QString()}};
}

SandboxReply TaskOperations::signProgress(const SandboxRequest &request)
{
    const auto user = m_api.userOf(request);
    if (!user)
        return loginExpired();
    return SandboxReply::envelope(progressOf(current(*user)));
}

SandboxReply TaskOperations::signRecord(const SandboxRequest &request)
{
    const auto user = m_api.userOf(request);
    if (!user)
        return loginExpired();
    const Desk &d = current(*user);
    const QJsonObject progress = progressOf(d);
    // An unsigned currentDay is still to come and is not counted. After ten days in a row with
    // today signed, currentDay is 3 and the three newest records are listed; after exactly seven
    // with today open, it is 1 and the list is empty.
    const int signedInCycle = progress.value(QStringLiteral("todayStatus")).toBool()
                                  ? progress.value(QStringLiteral("currentDay")).toInt()
                                  : progress.value(QStringLiteral("currentDay")).toInt() - 1;
    // The records of the present cycle, newest first.
    QJsonArray list;
    for (qsizetype i = d.signRecords.size() - 1; i >= 0 && list.size() < signedInCycle; --i)
        list.append(d.signRecords.at(i));
    return SandboxReply::envelope(list);
}

SandboxReply TaskOperations::signIn(const SandboxRequest &request)
{
    const auto user = m_api.userOf(request);
    if (!user)
        return loginExpired();
    // Must run before the day is added, since a new day replaces the daily tasks and finish()
    // below has to meet today's d1.
    Desk &d = current(*user);
    const qint64 today = dayOf(now());
    if (d.signedDays.contains(today))
        return SandboxReply::error(400, QStringLiteral("You have signed in today"));
    // Today is still unsigned here, so currentDay is the day about to be signed. After two days in
    // a row it is 3, which makes position 2, the third entry of the config. Adding today first
    // would change what progressOf returns.
    const int position = progressOf(d).value(QStringLiteral("currentDay")).toInt() - 1;
    const QList<QJsonObject> cycle = signCycle();
    const QJsonObject entry = position >= 0 && position < cycle.size() ? cycle.at(position) : QJsonObject();
    const bool box = entry.value(QStringLiteral("type")).toString() == u"box";
    // A box day pays a fixed 10 points and 1.50 in cash; on other days the points come from the
    // config and the cash of "0" makes addCash pass without a posting.
    const QString points = box ? QStringLiteral("10") : entry.value(QStringLiteral("reward")).toString();
    const QString cash = box ? QStringLiteral("1.50") : QStringLiteral("0");
    if (!addCash(*user, QStringLiteral("Sign-in chest"), cash, QStringLiteral("sign-%1").arg(position + 1)))
        return refusedCash();
    // From here on the day counts as signed and cannot be repeated, so this follows the payment:
    // after a refusal the user can sign in again the same day.
    d.signedDays.append(today);
    d.signRecords.append(QJsonObject{{QStringLiteral("createTime"), double(now())},
                                     {QStringLiteral("id"), int(d.signRecords.size() + 1)},
                                     {QStringLiteral("rewardCash"), box ? cash : QString()},
                                     {QStringLiteral("rewardIntegral"), QString(points + QStringLiteral(".00"))},
                                     {QStringLiteral("signDay"), position + 1}});
    addPoints(*user, QStringLiteral("Daily sign-in"), points);
    finish(*user, QStringLiteral("d1"));
    return SandboxReply::envelope(
        QJsonObject{{QStringLiteral("rewardCash"), cash}, {QStringLiteral("rewardIntegral"), points}});
}

// The balance is not stored but added up from the records at each request, with those not marked
// IN subtracted. Records of 20 and 5 in and 10 out give "15". A negative sum is shown as 0, and
// fractions are cut off.
SandboxReply TaskOperations::integral(const SandboxRequest &request)
{
    const auto user = m_api.userOf(request);
    if (!user)
        return loginExpired();
    double total = 0;
    for (const QJsonObject &p : m_rewards.desk(*user).points) {
        const double amount = p.value(QStringLiteral("integral")).toString().toDouble();
        total += p.value(QStringLiteral("direction")).toString() == u"IN" ? amount : -amount;
    }
    return SandboxReply::envelope(
        QJsonObject{{QStringLiteral("integral"), QString::number(qint64(std::max(0.0, total)))}});
}
