#include "YYKDJModel.h"

#include "YYKlineModel.h"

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

void YYKDJModel::step(std::span<YYKlineModel> models, qsizetype i, const Plan &plan)
{
    // The window holds the last n bars (all bars so far at the start).
    const qsizetype first = plan.n >= 1 ? std::max<qsizetype>(0, i + 1 - plan.n) : 0;
    double high = 0;
    double low = std::numeric_limits<double>::infinity();
    for (qsizetype j = first; j <= i; ++j) {
        high = std::max(high, models[j].high64());
        low = std::min(low, models[j].low64());
    }
    YYKDJModel value;
    value.RSV = high == low ? 0 : (models[i].close64() - low) / (high - low) * 100;
    if (i == 0) {
        value.K = value.RSV;
        value.D = value.K;
    } else {
        const YYKDJModel previous = models[i - 1].KDJ.value_or(YYKDJModel{});
        value.K = (1 - 1 / plan.m1) * previous.K + (1 / plan.m1) * value.RSV;
        value.D = (1 - 1 / plan.m2) * previous.D + (1 / plan.m2) * value.K;
    }
    value.J = 3 * value.K - 2 * value.D;
    models[i].KDJ = value;
}

void YYKDJModel::calKDJWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from)
{
    const Plan p = plan(params);
    if (!p.run)
        return;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < qsizetype(models.size()); ++i)
        step(models, i, p);
}
