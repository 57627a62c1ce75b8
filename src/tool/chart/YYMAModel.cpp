#include "YYMAModel.h"

#include "YYKlineRootModel.h"

YYMAModel::Plan YYMAModel::plan(const QStringList &params)
{
    Plan plan;
    plan.run = !params.isEmpty();
    // The fields are looked up under the standard parameter texts; other lists leave them empty.
    const QString keys[3] = {QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("60")};
    for (int k = 0; k < 3; ++k) {
        plan.present[k] = params.contains(keys[k]);
        plan.lengths[k] = keys[k].toInt();
        plan.divisors[k] = keys[k].toDouble();
    }
    return plan;
}

void YYMAModel::step(YYKlineRootModel &series, qsizetype i, const Plan &plan)
{
    const YYKlineRootModel::Prices &prices = series.prices();
    // Each average covers the closes in the window a running list of length n holds at bar i: the last n closes
    // once there are n of them (divided by the parameter's own value), before that every close so far. The three
    // sums run in one sweep, each adding its closes oldest first.
    qsizetype firsts[3];
    bool full[3];
    qsizetype start = i + 1;
    for (int k = 0; k < 3; ++k) {
        const int n = plan.lengths[k];
        full[k] = n >= 1 && i + 1 >= n;
        firsts[k] = full[k] ? i + 1 - n : 0;
        if (plan.present[k])
            start = std::min(start, firsts[k]);
    }
    double sums[3] = {0, 0, 0};
    for (qsizetype j = start; j <= i; ++j) {
        const double close = prices.close[size_t(j)];
        for (int k = 0; k < 3; ++k) {
            if (j >= firsts[k])
                sums[k] += close;
        }
    }
    YYMAModel value;
    double *fields[3] = {&value.MA1, &value.MA2, &value.MA3};
    for (int k = 0; k < 3; ++k) {
        if (plan.present[k])
            *fields[k] = full[k] ? sums[k] / plan.divisors[k] : sums[k] / double(i + 1 - firsts[k]);
    }
    series.MA.push_back(value);
}

void YYMAModel::calMAWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from)
{
    const Plan p = plan(params);
    if (p.run)
        series.fill(series.MA, from, [&](qsizetype i) { step(series, i, p); });
}
