/*
 * Computes MACD bar by bar from two running averages of the close. Each step needs the averages
 * and the DEA of the bar before, so bars must run in order; fill restarts at bar 0 when that state
 * is gone.
 */
#include "YYMACDModel.h"

#include "YYKlineRootModel.h"

double YYMACDModel::emaWithLastEma(double lastEma, double close, int n)
{
    // For n = 12 the newest close weighs 2/13.
    const double a = 2.0 / static_cast<double>(static_cast<float>(n + 1));
    return a * close + (1 - a) * lastEma;
}

double YYMACDModel::deaWithLasDea(double lastDea, double curDiff, int day)
{
    return emaWithLastEma(lastDea, curDiff, day);
}

YYMACDModel::Plan YYMACDModel::plan(const QStringList &params)
{
    Plan plan;
    plan.run = params.size() == 3;
    if (plan.run) {
        plan.shortPeriod = params.at(0).toInt();
        plan.longPeriod = params.at(1).toInt();
        plan.signal = params.at(2).toInt();
    }
    return plan;
}

void YYMACDModel::step(YYKlineRootModel &series, qsizetype i, const Plan &plan)
{
    const YYKlineRootModel::Prices &prices = series.prices();
    const double close = prices.close[size_t(i)];
    YYMACDModel value;
    State state;
    if (i == 0) {
        state.shortEma = close;
        state.longEma = close;
        value.DIFF = 0;
        value.DEA = 0;
    } else {
        // Recomputing the newest bar works because the state of the bar before it is kept too.
        const State previous = *series.macdState.after(i - 1);
        state.shortEma = emaWithLastEma(previous.shortEma, close, plan.shortPeriod);
        state.longEma = emaWithLastEma(previous.longEma, close, plan.longPeriod);
        value.DIFF = state.shortEma - state.longEma;
        value.DEA = deaWithLasDea(series.MACD[size_t(i - 1)].DEA, value.DIFF, plan.signal);
    }
    // Closes 100, then 113: averages 102 and 100.963, DIFF 1.037, DEA 0.207, histogram 1.659.
    value.MACD = (value.DIFF - value.DEA) * 2;
    series.MACD.push_back(value);
    series.macdState.store(i, state);
}

void YYMACDModel::calMACDWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from)
{
    const Plan p = plan(params);
    if (p.run)
        series.fill(series.MACD, series.macdState, from, [&](qsizetype i) { step(series, i, p); });
}
