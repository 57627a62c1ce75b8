#pragma once

#include "network/JsonModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The daily sign-in: the cycle's configured rewards, the user's progress and past sign-ins, one sign-in's result,
// and the calendar days built from them.

enum class SignConfigType { integral, box };
std::optional<SignConfigType> signConfigTypeFromRaw(const QString &raw);
QString rawValue(SignConfigType type);

struct SignConfigModel
{
    QString reward;
    QString type;

    static auto jsonFields()
    {
        using M = SignConfigModel;
        return std::make_tuple(JsonModel::field("reward", &M::reward), JsonModel::field("type", &M::type));
    }
    bool isBox() const { return type == QLatin1String("box"); }
};

struct SignProgressModel
{
    int currentDay = 0;
    int id = 0;
    bool todayStatus = false;
    bool interrupt = false;
    int interruptDays = 0;
    QString day3;
    QString day7;

    static auto jsonFields()
    {
        using M = SignProgressModel;
        using JsonModel::field;
        return std::make_tuple(field("currentDay", &M::currentDay), field("id", &M::id),
                               field("todayStatus", &M::todayStatus), field("interrupt", &M::interrupt),
                               field("interruptDays", &M::interruptDays), field("day3", &M::day3),
                               field("day7", &M::day7));
    }
    // The days of the cycle signed so far, today's included.
    int signedDays() const { return todayStatus ? currentDay : currentDay - 1; }
};

struct SignRecordModel
{
    double createTime = 0;
    int id = 0;
    QString rewardCash;
    QString rewardIntegral;
    int signDay = 0;

    static auto jsonFields()
    {
        using M = SignRecordModel;
        using JsonModel::field;
        return std::make_tuple(field("createTime", &M::createTime), field("id", &M::id),
                               field("rewardCash", &M::rewardCash), field("rewardIntegral", &M::rewardIntegral),
                               field("signDay", &M::signDay));
    }
    // The step after decoding: amounts in their shortest form ("10.00" -> "10").
    void normalize();
};

struct SignResultModel
{
    QString rewardCash;
    QString rewardIntegral;

    static auto jsonFields()
    {
        using M = SignResultModel;
        return std::make_tuple(JsonModel::field("rewardCash", &M::rewardCash),
                               JsonModel::field("rewardIntegral", &M::rewardIntegral));
    }
};

enum class SignInDayStyle { normal, selected, today };

struct SignInDayModel
{
    QString amount;
    QString title;
    SignInDayStyle style = SignInDayStyle::normal;
    bool isBox = false;

    // One day per configuration entry, in day order. Records arrive newest first: the last one is day 1.
    static QList<SignInDayModel> makeDays(const QList<SignConfigModel> &signConfig, const SignProgressModel &progress,
                                          const QList<SignRecordModel> &records);

    friend bool operator==(const SignInDayModel &, const SignInDayModel &) = default;
};

namespace SignInRules {
// The cycle from the server text: a JSON array of objects, each mapped; nothing when the text is not such an
// array (the caller keeps what it had); an empty list when an object does not map.
std::optional<QList<SignConfigModel>> parseSignConfig(const QString &text);
// The x of day i of n in the calendar card on a screen of that width.
double dayX(int index, int count, double screenWidth);
constexpr double dayY = 68;
constexpr double dayWidth = 35;
constexpr double dayHeight = 61;
// "Signed in 3 days", and the figure's first occurrence (highlighted).
struct SignedLine
{
    QString text;
    QString figure;
    int figureStart = -1;
};
SignedLine signedLine(const SignProgressModel &progress);
} // namespace SignInRules

Q_DECLARE_METATYPE(SignResultModel)
