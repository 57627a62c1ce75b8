#include "YYBOLLModel.h"

#include "YYKlineModel.h"

#include <cmath>

void YYBOLLModel::calBOLLWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from)
{
    if (params.size() != 2)
        return;
    const int n = params.at(0).toInt();
    const int k = params.at(1).toInt();
    for (qsizetype i = std::max<qsizetype>(from, 0); i < qsizetype(models.size()); ++i) {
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
            value.UP = value.MID + k * sigma;
            value.LOW = value.MID - k * sigma;
        } else {
            value.UP = value.MID = value.LOW = models[i].close32();
        }
        models[i].BOLL = value;
    }
}
