/*
 * Computes where the close lies between the highest high and the lowest low of the last 6 and 10
 * bars. No state is carried from bar to bar: the window is read afresh from the series' prices,
 * then one value is appended.
 */
#include "YYWRModel.h"

#include "YYKlineRootModel.h"

#include <algorithm>
#include <limits>

YYWRModel::Plan YYWRModel::plan(const QStringList &params)
{
    Plan plan;
    plan.run = !params.isEmpty();
    plan.has6 = params.contains(QStringLiteral("6"));
    plan.has10 = params.contains(QStringLiteral("10"));
    return plan;
}

void YYWRModel::step(YYKlineRootModel &series, qsizetype i, const Plan &plan)
{
    const YYKlineRootModel::Prices &prices = series.prices();
    // Both windows in one sweep over the last 10 bars; the 6-bar window is its newest part.
    const qsizetype first10 = std::max<qsizetype>(0, i + 1 - 10);
    // For i = 12 the windows start at bars 7 and 3; near the start of the series both are cut off
    // at bar 0.
    const qsizetype first6 = std::max<qsizetype>(0, i + 1 - 6);
    double high6 = 0;
    double low6 = std::numeric_limits<double>::infinity();
    double high10 = 0;
    double low10 = std::numeric_limits<double>::infinity();
    for (qsizetype j = first10; j <= i; ++j) {
        const double high = ChartNumber::through32(prices.high[size_t(j)]);
        const double low = ChartNumber::through32(prices.low[size_t(j)]);
        high10 = std::max(high10, high);
        low10 = std::min(low10, low);
        if (j >= first6) {
            high6 = std::max(high6, high);
            low6 = std::min(low6, low);
        }
    }
    const double close = ChartNumber::through32(prices.close[size_t(i)]);
    YYWRModel value;
    // High 20, low 10 and close 12 give (20 - 12) * 100 / 10 = 80. A window without any spread
    // gives 100 instead of dividing by zero.
    if (plan.has6)
        value.WR1 = high6 > low6 ? (high6 - close) * 100 / (high6 - low6) : 100;
    if (plan.has10)
        value.WR2 = high10 > low10 ? (high10 - close) * 100 / (high10 - low10) : 100;
    series.WR.push_back(value);
}

void YYWRModel::calWRWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from)
{
    const Plan p = plan(params);
    if (p.run)
        series.fill(series.WR, from, [&](qsizetype i) { step(series, i, p); });
}
