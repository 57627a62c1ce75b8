/*
 * Holds the rules of the treasure box: where the progress track puts its steps and box, how far
 * the track is filled, how the countdown runs, and the texts around it. boxFill() builds on the
 * gap that TaskBoxTrack computes, so the fill and the step positions agree. A countdown has to be
 * started with start() and then driven by tick(), both given the current time in milliseconds.
 */
#include "TaskBoxModel.h"

#include "class/deposit/model/DepositAmounts.h"
#include "platform/Localization.h"

#include <algorithm>
#include <cmath>

std::optional<CommonTaskBoxType> commonTaskBoxTypeFromRaw(const QString &raw)
{
    // Compares through rawValue(), so the spellings are not repeated here; a new box type has to
    // join this list to be recognised.
    for (CommonTaskBoxType type : {CommonTaskBoxType::daily, CommonTaskBoxType::weekly}) {
        if (rawValue(type) == raw)
            return type;
    }
    return std::nullopt;
}

CommonTaskBoxType boxTypeFor(CommonTaskType listType)
{
    return listType == CommonTaskType::weekly ? CommonTaskBoxType::weekly : CommonTaskBoxType::daily;
}

double TaskBoxTrack::gap() const
{
    // One gap precedes each step and one precedes the box. Width 300 with 3 steps of 20 and a box
    // of 40 leaves 200 / 4 = 50 per gap.
    return (width - stepW * steps - boxW) / (steps + 1);
}

double TaskBoxTrack::stepLeft(int k) const
{
    // Steps count from 1: with a gap of 50 and a step width of 20 they start at 50, 120 and 190.
    return k * gap() + (k - 1) * stepW;
}

double TaskBoxTrack::boxLeft() const
{
    return (steps + 1) * gap() + steps * stepW;
}

TaskBoxFill boxFill(const TaskBoxTrack &track, int finished)
{
    TaskBoxFill fill;
    const int steps = std::max(0, track.steps);
    const int done = std::max(0, finished);
    // A track without steps also counts as complete, since 0 >= 0.
    if (done >= steps) {
        fill.complete = true;
        fill.fraction = 1;
        fill.bubble = TaskBoxFill::Bubble::box;
        return fill;
    }
    const double g = track.gap();
    // The fill ends halfway through the gap after the last finished step. In a 300 wide track with
    // gaps of 50 and steps of 20, one finished step gives (25 + 70) / 300, about 0.32; none gives
    // 25 / 300.
    fill.fraction = track.width > 0 ? (g / 2 + (track.stepW + g) * done) / track.width : 0;
    if (done >= 1) {
        fill.bubble = TaskBoxFill::Bubble::step;
        fill.bubbleStep = done;
    }
    return fill;
}

void TaskBoxCountdown::start(double activityExpireTime, qint64 nowMs)
{
    // The value is used as the time left in milliseconds, not as a point in time.
    m_startSeconds = activityExpireTime / 1000;
    m_startedAt = nowMs;
    m_running = true;
    m_showedTimeLeft = false;
}

TaskBoxCountdown::Tick TaskBoxCountdown::tick(qint64 nowMs)
{
    Tick t;
    if (!m_running)
        return t;
    // Ticks are one second apart from the first, which runs at once.
    const double ticks = 1 + std::max<qint64>(0, std::llround(double(nowMs - m_startedAt) / 1000));
    t.remaining = m_startSeconds - ticks;
    t.clock = DepositAmounts::countdownText(std::max(0.0, t.remaining));
    if (t.remaining <= 0) {
        t.ended = true;
        // Only a countdown that has shown time left asks the lists again: a reply that arrives with no time left
        // would otherwise reload the lists for ever.
        t.postsRefresh = m_showedTimeLeft;
        m_running = false;
    } else {
        m_showedTimeLeft = true;
    }
    return t;
}

namespace TaskBoxTexts {

Title title(int totalMission, int boxLevel)
{
    Title t;
    t.text =
        DepositAmounts::fillFormat(localized(QStringLiteral("Task_Box_Title")),
                                   {QString::number(totalMission), QStringLiteral("LV") + QString::number(boxLevel)});
    const QString word = localized(QStringLiteral("Sign_Secret_Box"));
    if (!word.isEmpty()) {
        t.highlightStart = int(t.text.indexOf(word));
        // Length 0 means that the word is not in the title and nothing is highlighted.
        t.highlightLength = t.highlightStart >= 0 ? int(word.size()) : 0;
    }
    return t;
}

QString countdownLine(const QString &clock)
{
    return DepositAmounts::fillFormat(localized(QStringLiteral("Task_Expired")), {clock});
}

QStringList rewardLines(const TaskBoxResultModel &result)
{
    QStringList lines{localized(QStringLiteral("Task_Box_Open_Title"))};
    if (!result.rewardIntegral.isEmpty())
        lines.append(QStringLiteral("+") + result.rewardIntegral + QStringLiteral(" ") +
                     localized(QStringLiteral("Integral")));
    if (!result.rewardMoney.isEmpty())
        lines.append(QStringLiteral("+$") + result.rewardMoney);
    // A voucher needs both its symbol and its volume to be shown.
    if (!result.symbolCode.isEmpty() && !result.rewardVolume.isEmpty())
        lines.append(QStringLiteral("+") + result.rewardVolume + QStringLiteral(" ") + result.symbolCode +
                     QStringLiteral(" ") + localized(QStringLiteral("Home_Vouchers")));
    return lines;
}

bool opens(const std::optional<TaskBoxProgressModel> &model)
{
    // Both the status and the mission count must agree, and without a model the box stays closed.
    return model && model->boxStatus == QLatin1String("CAN_RECEIVE") && model->finishedMission >= model->totalMission;
}

} // namespace TaskBoxTexts
