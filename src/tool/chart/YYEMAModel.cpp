#include "YYEMAModel.h"

#include "YYKlineModel.h"

double YYEMAModel::emaWithLastEma(double lastEma, double close, int n)
{
    const double a = 2.0 / static_cast<double>(static_cast<float>(n + 1));
    return a * close + (1 - a) * lastEma;
}

YYEMAModel::Plan YYEMAModel::plan(const QStringList &params)
{
    Plan plan;
    plan.run = !params.isEmpty();
    plan.present[0] = params.contains(QStringLiteral("7"));
    plan.present[1] = params.contains(QStringLiteral("30"));
    return plan;
}

void YYEMAModel::step(std::span<YYKlineModel> models, qsizetype i, const Plan &plan)
{
    const double close = models[i].close32();
    const YYEMAModel previous = i > 0 ? models[i - 1].EMA.value_or(YYEMAModel{}) : YYEMAModel{};
    YYEMAModel value;
    if (plan.present[0])
        value.EMA1 = i == 0 ? close : emaWithLastEma(previous.EMA1, close, 7);
    if (plan.present[1])
        value.EMA2 = i == 0 ? close : emaWithLastEma(previous.EMA2, close, 30);
    models[i].EMA = value;
}

void YYEMAModel::calEmaWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from)
{
    const Plan p = plan(params);
    if (!p.run)
        return;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < qsizetype(models.size()); ++i)
        step(models, i, p);
}
