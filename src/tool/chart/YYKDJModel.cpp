/*
 * Places each close within the high-low range of its window and smooths that twice into K and D,
 * from which J follows. A step needs the row before it in KDJ, so bars run in order. Prices are
 * read in 64 bits, without the 32-bit rounding that the averages of BOLL and EMA use.
 */
#include "YYKDJModel.h"

#include "YYKlineRootModel.h"

#include <algorithm>
#include <limits>

YYKDJModel::Plan YYKDJModel::plan(const QStringList &params)
{
    Plan plan;
    plan.run = params.size() == 3;
    if (plan.run) {
        plan.n = params.at(0).toInt();
        plan.m1 = params.at(1).toDouble();
        plan.m2 = params.at(2).toDouble();
    }
    return plan;
}

void YYKDJModel::step(YYKlineRootModel &series, qsizetype i, const Plan &plan)
{
    const YYKlineRootModel::Prices &prices = series.prices();
    // The window holds the last n bars (all bars so far at the start).
    const qsizetype first = plan.n >= 1 ? std::max<qsizetype>(0, i + 1 - plan.n) : 0;
    double high = 0;
    double low = std::numeric_limits<double>::infinity();
    for (qsizetype j = first; j <= i; ++j) {
        high = std::max(high, prices.high[size_t(j)]);
        low = std::min(low, prices.low[size_t(j)]);
    }
    YYKDJModel value;
    // A flat window gives 0 instead of a division by zero. Low 10, high 20 and close 15 give 50.
    value.RSV = high == low ? 0 : (prices.close[size_t(i)] - low) / (high - low) * 100;
    if (i == 0) {
        value.K = value.RSV;
        value.D = value.K;
    } else {
        const YYKDJModel previous = series.KDJ[size_t(i - 1)];
        // K comes first because D smooths the new K. With m1 = m2 = 3, both previous values 50 and
        // RSV 80, K is 60, D about 53.33 and J about 73.33.
        value.K = (1 - 1 / plan.m1) * previous.K + (1 / plan.m1) * value.RSV;
        value.D = (1 - 1 / plan.m2) * previous.D + (1 / plan.m2) * value.K;
    }
    value.J = 3 * value.K - 2 * value.D;
    series.KDJ.push_back(value);
}

void YYKDJModel::calKDJWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from)
{
    const Plan p = plan(params);
    if (p.run)
        series.fill(series.KDJ, from, [&](qsizetype i) { step(series, i, p); });
}
