#include "YYWRModel.h"

#include "YYKlineModel.h"

#include <algorithm>
#include <limits>

namespace {
double williams(std::span<YYKlineModel> models, qsizetype i, int n)
{
    const qsizetype first = n >= 1 ? std::max<qsizetype>(0, i + 1 - n) : 0;
    double high = 0;
    double low = std::numeric_limits<double>::infinity();
    for (qsizetype j = first; j <= i; ++j) {
        high = std::max(high, double(models[j].high32()));
        low = std::min(low, double(models[j].low32()));
    }
    return high > low ? (high - models[i].close32()) * 100 / (high - low) : 100;
}
} // namespace

void YYWRModel::calWRWithData(std::span<YYKlineModel> models, const QStringList &params, qsizetype from)
{
    if (params.isEmpty())
        return;
    const bool has6 = params.contains(QStringLiteral("6"));
    const bool has10 = params.contains(QStringLiteral("10"));
    for (qsizetype i = std::max<qsizetype>(from, 0); i < qsizetype(models.size()); ++i) {
        YYWRModel value;
        if (has6)
            value.WR1 = williams(models, i, 6);
        if (has10)
            value.WR2 = williams(models, i, 10);
        models[i].WR = value;
    }
}
