#pragma once

#include "class/deposit/model/DepositActivityModel.h"
#include "class/deposit/model/DepositChannelModel.h"
#include "class/deposit/model/DepositTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The figures of the deposit pages, without the screens. Amounts are decimal texts; nothing here goes through
// floating point.
namespace DepositAmounts {

// limitMinMoney <= amount <= limitMaxMoney, both ends included; an empty or unreadable amount is not within.
bool isWithinLimits(const QString &amount, const DepositChannelModel &channel);

// The sections of the plain page for its current channel; the activity page puts the activity section first.
QList<DepositSectionType> sections(const std::optional<DepositChannelModel> &channel, bool withActivity);

// The chip grid: three presets a row, 55 high with 15 between rows.
struct Grid
{
    int rows = 0;
    double height = 0;
};
Grid grid(const std::optional<DepositChannelModel> &channel);

// What a tap on preset `index` reports: that preset's US-dollar amount; nothing without one at that place.
std::optional<QString> chipAmount(const DepositChannelModel &channel, int index);

// "$10-$5000" (placeholder of the amount field) and "Limit $10-$5000" (channel row), each amount normalised.
QString limitRange(const DepositChannelModel &channel, bool normalised);

// The amount information text under the amount: bonus, amount paid, fee and conversion lines.
struct InfoTexts
{
    QString bonus = QStringLiteral("Bonus");
    QString convertUsdt = QStringLiteral("Converted to USDT is");
    QString actualAmountPaid = QStringLiteral("Actual amount paid:");
    QString fee = QStringLiteral("Fee");
};
QString amountInformation(const DepositChannelRateModel &rate, const FirstDepositNoviceModel &model,
                          const DepositChannelModel &channel, const InfoTexts &texts = {});

// The cash-bonus badge of a channel row ("+50%% Bonus"); empty without a bonus.
QString cashBonusTag(const DepositChannelModel &channel, const QString &bonusText);

// hours, minutes and seconds of a count of seconds, each truncated toward zero.
struct HoursMinutesSeconds
{
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
};
HoursMinutesSeconds secondsToHoursMinutesSeconds(double seconds);
// "01:02:05" (hours may take more than two digits).
QString countdownText(double seconds);

// A text format whose "%@" slots take the arguments in order (text put in is not searched again).
QString fillFormat(const QString &format, const QStringList &arguments);

} // namespace DepositAmounts
