#pragma once

#include "network/JsonModel.h"
#include "network/model/CommonTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The treasure box of the daily and weekly lists: its progress and open replies, the track it is drawn on, how far
// the track is filled, its countdown and its texts.

struct TaskBoxProgressModel
{
    double activityExpireTime = 0; // milliseconds left, a duration
    QString boxStatus;
    int finishedMission = 0;
    int totalMission = 0;
    int boxLevel = 0;
    QString desc;

    static auto jsonFields()
    {
        using M = TaskBoxProgressModel;
        using JsonModel::field;
        return std::make_tuple(field("activityExpireTime", &M::activityExpireTime), field("boxStatus", &M::boxStatus),
                               field("finishedMission", &M::finishedMission), field("totalMission", &M::totalMission),
                               field("boxLevel", &M::boxLevel), field("desc", &M::desc));
    }
};

struct TaskBoxResultModel
{
    QString rewardIntegral;
    QString rewardMoney;
    QString rewardVolume;
    QString symbolCode;

    static auto jsonFields()
    {
        using M = TaskBoxResultModel;
        using JsonModel::field;
        return std::make_tuple(field("rewardIntegral", &M::rewardIntegral), field("rewardMoney", &M::rewardMoney),
                               field("rewardVolume", &M::rewardVolume), field("symbolCode", &M::symbolCode));
    }
};

std::optional<CommonTaskBoxType> commonTaskBoxTypeFromRaw(const QString &raw);
// The box a list of that type opens: the weekly box for the weekly list, the daily box otherwise.
CommonTaskBoxType boxTypeFor(CommonTaskType listType);

// The track: n step circles of diameter stepW and the box circle of diameter boxW at the right end of a band lineH
// thick, spread over width with equal gaps. x values are left edges, in the track's coordinates.
struct TaskBoxTrack
{
    double width = 0;
    int steps = 0;
    double stepW = 30;
    double boxW = 40;
    double lineH = 8;

    double gap() const;
    double stepLeft(int k) const; // k = 1 ... steps
    double boxLeft() const;
    double centerY() const { return boxW / 2; }
};

// How far the track is filled for `finished` of the track's steps, and what the bubble marks.
struct TaskBoxFill
{
    enum class Bubble { hidden, step, box };
    double fraction = 0; // of the track's width; the done part ends here
    bool complete = false;
    Bubble bubble = Bubble::hidden;
    int bubbleStep = 0; // 1 ... steps when bubble is step
};
// More missions done than exist count as all done, so the bubble never names a step that is not drawn.
TaskBoxFill boxFill(const TaskBoxTrack &track, int finished);

// The 1-second countdown to the end of the box activity. Time is read from the clock at each tick, so a late tick
// does not make the countdown lag.
class TaskBoxCountdown
{
public:
    struct Tick
    {
        double remaining = 0; // seconds left after this tick
        QString clock;        // "hh:mm:ss", never below zero
        bool ended = false;   // the countdown stops after this tick
        bool postsRefresh = false;
    };

    // activityExpireTime in milliseconds; nowMs from the caller's clock. The first tick belongs at once.
    void start(double activityExpireTime, qint64 nowMs);
    Tick tick(qint64 nowMs);
    bool isRunning() const { return m_running; }
    void stop() { m_running = false; }

private:
    double m_startSeconds = 0;
    qint64 m_startedAt = 0;
    bool m_running = false;
    bool m_showedTimeLeft = false;
};

namespace TaskBoxTexts {
// "Complete 5  LV2 missions to open chests" and where its highlighted word ("chests") starts (-1 when absent).
struct Title
{
    QString text;
    int highlightStart = -1;
    int highlightLength = 0;
};
Title title(int totalMission, int boxLevel);
// "till end 00:59:59"
QString countdownLine(const QString &clock);
// The lines of the opened box's message, in order: the title, points, cash, voucher.
QStringList rewardLines(const TaskBoxResultModel &result);
// Only a claimable box with every mission done opens.
bool opens(const std::optional<TaskBoxProgressModel> &model);
} // namespace TaskBoxTexts
