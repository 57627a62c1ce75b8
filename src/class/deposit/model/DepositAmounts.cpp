/*
 * Computes the figures and texts of the deposit pages from channels, rates and amounts held as
 * decimal texts. Comparisons parse a text first and treat a failed parse as no value, while sums
 * and products stay texts and pass through one decimal routine. No function keeps state, so they
 * can be called in any order and the result depends on the arguments alone.
 */
#include "DepositAmounts.h"

#include "extension/DecimalText.h"

namespace DepositAmounts {

namespace {

std::optional<Decimal> number(const QString &text)
{
    auto value = Decimal::parse(text);
    if (!value || value->isNaN())
        return std::nullopt;
    return value;
}

QString mul(const QString &a, const QString &b)
{
    return decimalCalculate(a, DecimalOperation::multiply, b);
}

QString rounded(const QString &text, int scale)
{
    // Adding 0 keeps the value, so the call serves only to apply the scale.
    return decimalCalculate(text, DecimalOperation::add, QStringLiteral("0"), scale, false);
}

QString normalised(QString text)
{
    normalizeDecimal(text);
    return text;
}

} // namespace

bool isWithinLimits(const QString &amount, const DepositChannelModel &channel)
{
    const auto value = number(amount);
    const auto low = number(channel.limitMinMoney);
    const auto high = number(channel.limitMaxMoney);
    // An unreadable limit fails the test just like an unreadable amount, so a channel lacking
    // either limit accepts nothing.
    return value && low && high && *low <= *value && *value <= *high;
}

QList<DepositSectionType> sections(const std::optional<DepositChannelModel> &channel, bool withActivity)
{
    QList<DepositSectionType> out;
    if (withActivity)
        out.append(DepositSectionType::activity);
    out.append(DepositSectionType::custom);
    if (channel && channel->openType == QLatin1String("USDT"))
        out.append(DepositSectionType::binance);
    out.append(DepositSectionType::channel);
    return out;
}

Grid grid(const std::optional<DepositChannelModel> &channel)
{
    const qsizetype count = channel && channel->amountList ? channel->amountList->amount.size() : 0;
    if (count <= 0)
        return {};
    // Rounds up to full rows: 7 presets give (7 - 1) / 3 + 1 = 3 rows and a height of 3 * 55 + 2 *
    // 15 = 195. The early return above keeps an empty list from counting as one row.
    const int rows = int((count - 1) / 3 + 1);
    return {rows, rows * 55.0 + (rows - 1) * 15.0};
}

std::optional<QString> chipAmount(const DepositChannelModel &channel, int index)
{
    // The bound comes from amountInUSD, the list being read, since nothing here ensures that it is
    // as long as the list shown.
    if (!channel.amountList || index < 0 || index >= channel.amountList->amountInUSD.size())
        return std::nullopt;
    return channel.amountList->amountInUSD.at(index);
}

QString limitRange(const DepositChannelModel &channel, bool normalise)
{
    const QString low = normalise ? normalised(channel.limitMinMoney) : channel.limitMinMoney;
    const QString high = normalise ? normalised(channel.limitMaxMoney) : channel.limitMaxMoney;
    return prefixedAmount(low, QStringLiteral("$")) + u'-' + prefixedAmount(high, QStringLiteral("$"));
}

QString amountInformation(const DepositChannelRateModel &rate, const FirstDepositNoviceModel &model,
                          const DepositChannelModel &channel, const InfoTexts &texts)
{
    const QString &money = model.money;
    const QString &commission = channel.commission;
    // Commission is a percentage added on top of the amount, and the rate applies to the sum. With
    // money 100, commission 2 and rate 1.5, the fee is 2, the total 102 and the converted amount
    // 153.
    const QString fee = decimalCalculate(mul(money, commission), DecimalOperation::divide, QStringLiteral("100"));
    const QString total = decimalCalculate(money, DecimalOperation::add, fee);
    const QString converted = decimalCalculate(total, DecimalOperation::multiply, rate.rate, rate.digits, false);
    const QString convertedText = rounded(converted, 2);

    QString text;
    if (!model.cashBonus.isEmpty())
        text += texts.bonus + QStringLiteral(" +$") + model.cashBonus + u'\n';
    if (channel.type == QLatin1String("USDT"))
        text += texts.convertUsdt + QStringLiteral(": ");
    else
        text += texts.actualAmountPaid + (texts.actualAmountPaid.contains(u':') ? QString() : QStringLiteral(": "));
    text += convertedText + rate.currency + u'\n';
    const auto commissionValue = number(commission);
    if (commissionValue && *commissionValue > Decimal())
        text += texts.fee + u'(' + commission + QStringLiteral("%): ") + fee + QStringLiteral("USD\n");
    // For USD this line would only repeat the amount paid, so it is left out.
    if (rate.currency != QLatin1String("USD"))
        text += rounded(total, 2) + QStringLiteral("USD=") + convertedText + rate.currency;
    // The conversion line has no line break of its own; without it the text ends in the break of
    // the line before, which is removed here.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QString cashBonusTag(const DepositChannelModel &channel, const QString &bonusText)
{
    if (channel.rewardCashbonus.isEmpty())
        return {};
    // The tag's "%% " is its text as it stands (it is never used as a format), so both signs show.
    return u'+' + normalised(channel.rewardCashbonus) + QStringLiteral("%% ") + bonusText;
}

HoursMinutesSeconds secondsToHoursMinutesSeconds(double seconds)
{
    const auto hours = qint64(seconds / 3600);
    const double rest = seconds - double(hours) * 3600;
    const auto minutes = qint64(rest / 60);
    return {hours, minutes, qint64(rest - double(minutes) * 60)};
}

QString countdownText(double seconds)
{
    const auto hours = qint64(seconds / 3600);
    // The fraction is dropped before splitting: 3725.9 gives 1 hour and s = 125, hence 2 minutes
    // and 5 seconds.
    const qint64 s = qint64(seconds) - hours * 3600;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(s / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString fillFormat(const QString &format, const QStringList &arguments)
{
    QString out;
    qsizetype from = 0;
    for (const QString &argument : arguments) {
        // Arguments beyond the last slot are dropped, and slots beyond the last argument stay in
        // the text as written.
        const qsizetype at = format.indexOf(QLatin1String("%@"), from);
        if (at < 0)
            break;
        out += QStringView(format).mid(from, at - from) + argument;
        from = at + 2;
    }
    return out + QStringView(format).mid(from);
}

} // namespace DepositAmounts
