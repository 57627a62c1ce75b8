/*
 * Computes a moving average of the close and a band on either side of it, spaced by the standard
 * deviation. Each step pushes one row at the end of BOLL, so bars must be stepped in order,
 * without gaps.
 */
#include "YYBOLLModel.h"

#include "YYKlineRootModel.h"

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

void YYBOLLModel::step(YYKlineRootModel &series, qsizetype i, const Plan &plan)
{
    const YYKlineRootModel::Prices &prices = series.prices();
    const int n = plan.n;
    YYBOLLModel value;
    // With n = 20 the first full window is at i = 19. Earlier bars, and an n below 1, put all
    // three lines on the close.
    if (n >= 1 && i + 1 >= n) {
        double sum = 0;
        for (qsizetype j = i + 1 - n; j <= i; ++j)
            sum += ChartNumber::through32(prices.close[size_t(j)]);
        value.MID = sum / n;
        double squares = 0;
        for (qsizetype j = i + 1 - n; j <= i; ++j) {
            const double d = ChartNumber::through32(prices.close[size_t(j)]) - value.MID;
            squares += d * d;
        }
        // The divisor is n, not n - 1. Closes 1 and 3 with n = 2 and k = 2 give MID 2, sigma 1, UP
        // 4 and LOW 0.
        const double sigma = std::sqrt(squares / n);
        value.UP = value.MID + plan.k * sigma;
        value.LOW = value.MID - plan.k * sigma;
    } else {
        value.UP = value.MID = value.LOW = ChartNumber::through32(prices.close[size_t(i)]);
    }
    series.BOLL.push_back(value);
}

void YYBOLLModel::calBOLLWithData(YYKlineRootModel &series, const QStringList &params, qsizetype from)
{
    const Plan p = plan(params);
    if (p.run)
        series.fill(series.BOLL, from, [&](qsizetype i) { step(series, i, p); });
}
