#include "YYRSIModel.h"

#include "YYKlineModel.h"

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

void YYRSIModel::step(std::span<YYKlineModel> models, qsizetype i, const Plan &plan)
{
    constexpr double lengths[3] = {6, 12, 24};
    YYRSIModel value;
    double *fields[3] = {&value.RSI1, &value.RSI2, &value.RSI3};
    if (i > 0) {
        const YYRSIModel previous = models[i - 1].RSI.value_or(YYRSIModel{});
        const double close = models[i].close32();
        const double previousClose = models[i - 1].close32();
        const double rise = std::max(close - previousClose, 0.0);
        const double move = std::abs(close - previousClose);
        for (int k = 0; k < 3; ++k) {
            if (!plan.present[k])
                continue;
            const double n = lengths[k];
            value.lastSm[k] = ((n - 1) * previous.lastSm[k] + rise) / n;
            value.lastSa[k] = ((n - 1) * previous.lastSa[k] + move) / n;
            *fields[k] = value.lastSa[k] == 0 ? 0 : value.lastSm[k] / value.lastSa[k] * 100;
        }
    }
    models[i].RSI = value;
}

void YYRSIModel::calRSIWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from)
{
    const Plan p = plan(params);
    if (!p.run)
        return;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < qsizetype(models.size()); ++i)
        step(models, i, p);
}
