/*
 * Computes relative strength as a smoothed average of rises divided by a smoothed average of
 * absolute moves, times 100. A bar's averages build on those stored for the bar before it, so bars
 * must be stepped in ascending order.
 */
#include "YYRSIModel.h"

#include "YYKlineRootModel.h"

#include <algorithm>
#include <cmath>

YYRSIModel::Plan YYRSIModel::plan(const QStringList &params)
{
    Plan plan;
    plan.run = !params.isEmpty();
    const QString keys[3] = {QStringLiteral("6"), QStringLiteral("12"), QStringLiteral("24")};
    for (int k = 0; k < 3; ++k)
        plan.present[k] = params.contains(keys[k]);
    return plan;
}

void YYRSIModel::step(YYKlineRootModel &series, qsizetype i, const Plan &plan)
{
    const YYKlineRootModel::Prices &prices = series.prices();
    constexpr double lengths[3] = {6, 12, 24};
    YYRSIModel value;
    State state;
    double *fields[3] = {&value.RSI1, &value.RSI2, &value.RSI3};
    if (i > 0) {
        const State previous = *series.rsiState.after(i - 1);
        const double close = ChartNumber::through32(prices.close[size_t(i)]);
        const double previousClose = ChartNumber::through32(prices.close[size_t(i - 1)]);
        const double rise = std::max(close - previousClose, 0.0);
        const double move = std::abs(close - previousClose);
        for (int k = 0; k < 3; ++k) {
            if (!plan.present[k])
                continue;
            const double n = lengths[k];
            // Closes 10, 12, 11 with n = 6: after 12 both averages are 2/6 = 0.333, which gives
            // 100; after 11 they are 0.278 and 0.444, which gives 62.5.
            state.lastSm[k] = ((n - 1) * previous.lastSm[k] + rise) / n;
            state.lastSa[k] = ((n - 1) * previous.lastSa[k] + move) / n;
            *fields[k] = state.lastSa[k] == 0 ? 0 : state.lastSm[k] / state.lastSa[k] * 100;
        }
    }
    // Bar 0 and lengths not in the parameters append zeros, so positions in RSI stay in step with
    // the bars.
    series.RSI.push_back(value);
    series.rsiState.store(i, state);
}

void YYRSIModel::calRSIWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from)
{
    const Plan p = plan(params);
    if (p.run)
        series.fill(series.RSI, series.rsiState, from, [&](qsizetype i) { step(series, i, p); });
}
