#include "YYMAModel.h"

#include "YYKlineModel.h"

namespace {
// Average of the closes in the window that a running list of length n holds at bar i: the last n closes once
// there are n of them (divided by the parameter's own value), before that every close so far.
double movingAverage(std::span<YYKlineModel> models, qsizetype i, int n, double divisor)
{
    const bool full = n >= 1 && i + 1 >= n;
    const qsizetype first = full ? i + 1 - n : 0;
    double sum = 0;
    for (qsizetype j = first; j <= i; ++j)
        sum += models[j].close64();
    return full ? sum / divisor : sum / double(i + 1 - first);
}
} // namespace

void YYMAModel::calMAWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from)
{
    if (params.isEmpty())
        return;
    // The fields are looked up under the standard parameter texts; other lists leave them empty.
    const QString keys[3] = {QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("60")};
    bool present[3];
    int lengths[3];
    double divisors[3];
    for (int k = 0; k < 3; ++k) {
        present[k] = params.contains(keys[k]);
        lengths[k] = keys[k].toInt();
        divisors[k] = keys[k].toDouble();
    }
    for (qsizetype i = std::max<qsizetype>(from, 0); i < qsizetype(models.size()); ++i) {
        YYMAModel value;
        double *fields[3] = {&value.MA1, &value.MA2, &value.MA3};
        for (int k = 0; k < 3; ++k) {
            if (present[k])
                *fields[k] = movingAverage(models, i, lengths[k], divisors[k]);
        }
        models[i].MA = value;
    }
}
