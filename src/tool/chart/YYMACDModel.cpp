#include "YYMACDModel.h"

#include "YYKlineModel.h"

double YYMACDModel::emaWithLastEma(double lastEma, double close, int n)
{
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

void YYMACDModel::step(std::span<YYKlineModel> models, qsizetype i, const Plan &plan)
{
    const double close = models[i].close64();
    YYMACDModel value;
    if (i == 0) {
        value.shortEma = close;
        value.longEma = close;
        value.DIFF = 0;
        value.DEA = 0;
    } else {
        const YYMACDModel previous = models[i - 1].MACD.value_or(YYMACDModel{});
        value.shortEma = emaWithLastEma(previous.shortEma, close, plan.shortPeriod);
        value.longEma = emaWithLastEma(previous.longEma, close, plan.longPeriod);
        value.DIFF = value.shortEma - value.longEma;
        value.DEA = deaWithLasDea(previous.DEA, value.DIFF, plan.signal);
    }
    value.MACD = (value.DIFF - value.DEA) * 2;
    models[i].MACD = value;
}

void YYMACDModel::calMACDWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from)
{
    const Plan p = plan(params);
    if (!p.run)
        return;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < qsizetype(models.size()); ++i)
        step(models, i, p);
}
