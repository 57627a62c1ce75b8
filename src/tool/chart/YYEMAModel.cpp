#include "YYEMAModel.h"

#include "YYKlineModel.h"

double YYEMAModel::emaWithLastEma(double lastEma, double close, int n)
{
    const double a = 2.0 / static_cast<double>(static_cast<float>(n + 1));
    return a * close + (1 - a) * lastEma;
}

void YYEMAModel::calEmaWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from)
{
    if (params.isEmpty())
        return;
    const QString keys[2] = {QStringLiteral("7"), QStringLiteral("30")};
    bool present[2];
    for (int k = 0; k < 2; ++k)
        present[k] = params.contains(keys[k]);
    for (qsizetype i = std::max<qsizetype>(from, 0); i < qsizetype(models.size()); ++i) {
        const double close = models[i].close32();
        const YYEMAModel previous = i > 0 ? models[i - 1].EMA.value_or(YYEMAModel{}) : YYEMAModel{};
        YYEMAModel value;
        if (present[0])
            value.EMA1 = i == 0 ? close : emaWithLastEma(previous.EMA1, close, 7);
        if (present[1])
            value.EMA2 = i == 0 ? close : emaWithLastEma(previous.EMA2, close, 30);
        models[i].EMA = value;
    }
}
