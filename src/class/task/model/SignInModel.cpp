/*
 * Turns the server's sign-in data into what the calendar shows. makeDays() merges the configured
 * rewards, the progress and the past records into one entry per configured day, and SignInRules
 * adds parsing, placement and the signed-days line. Server days count from 1 and list positions
 * from 0, so the code shifts by one between them.
 */
#include "SignInModel.h"

#include "class/deposit/model/DepositAmounts.h"
#include "extension/DecimalText.h"
#include "platform/Localization.h"

#include <QJsonArray>
#include <QJsonDocument>

// The match is exact and case-sensitive; an unknown word gives nothing instead of a default.
std::optional<SignConfigType> signConfigTypeFromRaw(const QString &raw)
{
    if (raw == QLatin1String("integral"))
        return SignConfigType::integral;
    if (raw == QLatin1String("box"))
        return SignConfigType::box;
    return std::nullopt;
}

QString rawValue(SignConfigType type)
{
    return type == SignConfigType::box ? QStringLiteral("box") : QStringLiteral("integral");
}

void SignRecordModel::normalize()
{
    normalizeDecimal(rewardCash);
    normalizeDecimal(rewardIntegral);
}

QList<SignInDayModel> SignInDayModel::makeDays(const QList<SignConfigModel> &signConfig,
                                               const SignProgressModel &progress, const QList<SignRecordModel> &records)
{
    QList<SignInDayModel> days;
    if (signConfig.isEmpty())
        return days;
    // Position of the current day. With currentDay 3 it is 2: before today's sign-in positions 0
    // and 1 are selected and 2 is today, afterwards 0 to 2 are selected.
    const int current = progress.currentDay - 1;
    const qsizetype recordCount = records.size();
    for (qsizetype k = 0; k < signConfig.size(); ++k) {
        const SignConfigModel &config = signConfig.at(k);
        SignInDayModel day;
        day.isBox = config.isBox();
        if (k < recordCount) {
            // Reads the newest-first records from the back: with 3 records, day 1 (k = 0) takes
            // records[2] and day 3 takes records[0]. A box day without cash shows its points
            // instead.
            const SignRecordModel &record = records.at(recordCount - 1 - k);
            day.amount = day.isBox && !record.rewardCash.isEmpty() ? QStringLiteral("+$") + record.rewardCash
                                                                   : QStringLiteral("+") + record.rewardIntegral;
        } else {
            // No record yet, so the configured reward is shown, and a box keeps its content
            // hidden.
            day.amount = day.isBox ? QStringLiteral("?") : QStringLiteral("+") + config.reward;
        }
        day.title = DepositAmounts::fillFormat(localized(QStringLiteral("Sign_Day")), {QString::number(k + 1)});
        if (progress.todayStatus) {
            day.style = k <= current ? SignInDayStyle::selected : SignInDayStyle::normal;
        } else if (k < current) {
            day.style = SignInDayStyle::selected;
        } else if (k == current) {
            day.style = SignInDayStyle::today;
            day.title = localized(QStringLiteral("Home_Sign_In"));
        } else {
            day.style = SignInDayStyle::normal;
        }
        days.append(day);
    }
    return days;
}

namespace SignInRules {

std::optional<QList<SignConfigModel>> parseSignConfig(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return std::nullopt;
    const QJsonArray array = document.array();
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            return std::nullopt;
    }
    return JsonModel::listFromJson<SignConfigModel>(array).value_or(QList<SignConfigModel>());
}

double dayX(int index, int count, double screenWidth)
{
    // The 6 is the number of gaps between seven days. On a 375 wide screen with 7 days each gap is
    // (375 - 60 - 245) / 6, about 11.7, so day 0 starts at 15 and day 6 at 295.
    return 15 + index * (dayWidth + (screenWidth - 60 - dayWidth * count) / 6);
}

SignedLine signedLine(const SignProgressModel &progress)
{
    SignedLine line;
    line.figure = QString::number(progress.signedDays());
    line.text = DepositAmounts::fillFormat(localized(QStringLiteral("Signed_Day")), {line.figure});
    // Stays -1 when the filled text does not contain the figure.
    line.figureStart = int(line.text.indexOf(line.figure));
    return line;
}

} // namespace SignInRules
