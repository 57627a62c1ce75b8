/*
 * Reads and writes the progress record as JSON and turns it into display rows. Each goal is a pair
 * of fields, the amount reached and a surplus field with what is still missing; a row is done when
 * nothing is missing. Texts come from the Translate function given by the caller, so the rules
 * need no widget or context.
 */
#include "MasterProgressModel.h"

#include "pages/bean/JsonFields.h"
#include "pages/tools/StringUtils.h"

namespace lumen {

using namespace JsonFields;

// Fields are set by name, so their order is free here. MasterTradeRecordModel is an alias and is
// read by this same code.
RankingMasterProgressModel RankingMasterProgressModel::fromJson(const QJsonObject &o)
{
    RankingMasterProgressModel m;
    m.closeCount = integer(o, QStringLiteral("closeCount"));
    m.endTime = integer(o, QStringLiteral("endTime"));
    m.finalRanking = integer(o, QStringLiteral("finalRanking"));
    m.profitLoss = text(o, QStringLiteral("profitLoss"));
    m.profitRate = text(o, QStringLiteral("profitRate"));
    m.startTime = integer(o, QStringLiteral("startTime"));
    m.surplusCloseCount = integer(o, QStringLiteral("surplusCloseCount"));
    m.surplusProfitLoss = text(o, QStringLiteral("surplusProfitLoss"));
    m.surplusProfitRate = text(o, QStringLiteral("surplusProfitRate"));
    m.surplusVolume = text(o, QStringLiteral("surplusVolume"));
    m.volume = text(o, QStringLiteral("volume"));
    return m;
}

// The keys must stay the same as in fromJson(), or a written record would not read back.
QJsonObject RankingMasterProgressModel::toJson() const
{
    QJsonObject o;
    put(o, QStringLiteral("closeCount"), closeCount);
    put(o, QStringLiteral("endTime"), endTime);
    put(o, QStringLiteral("finalRanking"), finalRanking);
    put(o, QStringLiteral("profitLoss"), profitLoss);
    put(o, QStringLiteral("profitRate"), profitRate);
    put(o, QStringLiteral("startTime"), startTime);
    put(o, QStringLiteral("surplusCloseCount"), surplusCloseCount);
    put(o, QStringLiteral("surplusProfitLoss"), surplusProfitLoss);
    put(o, QStringLiteral("surplusProfitRate"), surplusProfitRate);
    put(o, QStringLiteral("surplusVolume"), surplusVolume);
    put(o, QStringLiteral("volume"), volume);
    return o;
}

namespace ProgressRules {

// Absent text becomes "0", and text for which signOf() gives no result counts as sign 0, so both
// yield false.
bool aboveZero(const std::optional<QString> &value)
{
    return StringUtils::signOf(value.value_or(QStringLiteral("0"))).value_or(0) > 0;
}

// Gives four rows with withProfit and three without, in a fixed order. With closeCount 12 and
// surplusCloseCount 3 the first row carries the texts for 12 and 3, and done is false; with
// surplusCloseCount 0 it carries the completion text, and done is true.
QList<Row> rows(const RankingMasterProgressModel &m, bool isMonth, bool withProfit, const Translate &tr)
{
    const QString done = tr(QStringLiteral("Deposit_H5_Complete"), {});
    const QString periodKey =
        isMonth ? QStringLiteral("Genius_Profit_Rate_Month_Text") : QStringLiteral("Genius_Profit_Rate_Week_Text");
    // The remaining text is built by the caller in any case; it gives way to the completion text
    // when left is false.
    const auto row = [&](const QString &labelKey, const QString &achieved, bool left, const QString &remaining) {
        return Row{tr(labelKey, {}), achieved, left ? remaining : done, !left};
    };
    QList<Row> out;
    // An absent count becomes 0, which is below the limit of 1 and so counts as nothing left.
    const qint64 surplusCount = m.surplusCloseCount.value_or(0);
    out.append(row(QStringLiteral("Genius_Close_Number"),
                   tr(QStringLiteral("Genius_Close_Number_Text"), {QString::number(m.closeCount.value_or(0))}),
                   surplusCount >= 1,
                   tr(QStringLiteral("Genius_Close_Number_Remain_Text"), {QString::number(surplusCount)})));
    out.append(
        row(QStringLiteral("Genius_Lots_Number"),
            tr(QStringLiteral("Genius_Lots_Number_Text"), {StringUtils::decimalHandle(m.volume)}),
            aboveZero(m.surplusVolume),
            tr(QStringLiteral("Genius_Lots_Number_Remain_Text"), {StringUtils::decimalHandle(m.surplusVolume)})));
    if (withProfit)
        out.append(row(
            QStringLiteral("Position_Profit"), tr(periodKey, {StringUtils::amountHandle(m.profitLoss)}),
            aboveZero(m.surplusProfitLoss),
            tr(QStringLiteral("Genius_Profit_Rate_Remain_Text"), {StringUtils::amountHandle(m.surplusProfitLoss)})));
    out.append(
        row(QStringLiteral("Genius_Profit_Rate"), tr(periodKey, {StringUtils::percentFormat(m.profitRate)}),
            aboveZero(m.surplusProfitRate),
            tr(QStringLiteral("Genius_Profit_Rate_Remain_Text"), {StringUtils::percentFormat(m.surplusProfitRate)})));
    return out;
}

} // namespace ProgressRules

} // namespace lumen
