/*
 * Carries two exponential averages from bar to bar. Each step reads the row before it in EMA and
 * pushes its own, so bars must be stepped in order.
 */
#include "YYEMAModel.h"

#include "YYKlineRootModel.h"

double YYEMAModel::emaWithLastEma(double lastEma, double close, int n)
{
    // For n = 7 the weight is 2 / 8 = 0.25: a close of 12 after an average of 8 gives 9.
    const double a = 2.0 / static_cast<double>(static_cast<float>(n + 1));
    return a * close + (1 - a) * lastEma;
}

YYEMAModel::Plan YYEMAModel::plan(const QStringList &params)
{
    Plan plan;
    plan.run = !params.isEmpty();
    // The parameters only switch the two fixed periods on; an average that is off stays 0 in its
    // rows.
    plan.present[0] = params.contains(QStringLiteral("7"));
    plan.present[1] = params.contains(QStringLiteral("30"));
    return plan;
}

void YYEMAModel::step(YYKlineRootModel &series, qsizetype i, const Plan &plan)
{
    const YYKlineRootModel::Prices &prices = series.prices();
    const double close = ChartNumber::through32(prices.close[size_t(i)]);
    const YYEMAModel previous = i > 0 ? series.EMA[size_t(i - 1)] : YYEMAModel{};
    YYEMAModel value;
    if (plan.present[0])
        value.EMA1 = i == 0 ? close : emaWithLastEma(previous.EMA1, close, 7);
    // The first bar has no average to carry on, so its close is the seed.
    if (plan.present[1])
        value.EMA2 = i == 0 ? close : emaWithLastEma(previous.EMA2, close, 30);
    series.EMA.push_back(value);
}

void YYEMAModel::calEmaWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from)
{
    const Plan p = plan(params);
    if (p.run)
        series.fill(series.EMA, from, [&](qsizetype i) { step(series, i, p); });
}
