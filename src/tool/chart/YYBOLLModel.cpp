#include "YYBOLLModel.h"

#include "YYKlineModel.h"

#include <cmath>

YYBOLLModel::Plan YYBOLLModel::plan(const QStringList &params)
{
    Plan plan;
    plan.run = params.size() == 2;
    if (plan.run) {
        plan.n = params.at(0).toInt();
        plan.k = params.at(1).toInt();
    }
    return plan;
}

void YYBOLLModel::step(std::span<YYKlineModel> models, qsizetype i, const Plan &plan)
{
    const int n = plan.n;
    YYBOLLModel value;
    if (n >= 1 && i + 1 >= n) {
        double sum = 0;
        for (qsizetype j = i + 1 - n; j <= i; ++j)
            sum += models[j].close32();
        value.MID = sum / n;
        double squares = 0;
        for (qsizetype j = i + 1 - n; j <= i; ++j) {
            const double d = models[j].close32() - value.MID;
            squares += d * d;
        }
        const double sigma = std::sqrt(squares / n);
        value.UP = value.MID + plan.k * sigma;
        value.LOW = value.MID - plan.k * sigma;
    } else {
        value.UP = value.MID = value.LOW = models[i].close32();
    }
    models[i].BOLL = value;
}

void YYBOLLModel::calBOLLWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from)
{
    const Plan p = plan(params);
    if (!p.run)
        return;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < qsizetype(models.size()); ++i)
        step(models, i, p);
}
