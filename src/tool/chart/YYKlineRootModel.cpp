#include "YYKlineRootModel.h"

#include "YYKlineType.h"

YYKlineRootModel YYKlineRootModel::objectWithArray(const QList<QStringList> &rows, const YYKlineBarGeometry &geometry)
{
    YYKlineRootModel root;
    root.models.reserve(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i)
        root.models.push_back(YYKlineModel::fromRow(i, rows.at(i)));
    root.calculateAllIndicators();
    root.calculateNeedDrawTimeModel(geometry);
    return root;
}

void YYKlineRootModel::calculateIndicators(qint64 code, qsizetype from)
{
    const QStringList params = YYKlineTypes::params(code);
    const std::span<YYKlineModel> bars(models);
    switch (static_cast<YYKlineType>(code)) {
    case YYKlineType::MA:
        YYMAModel::calMAWithData(bars, params, from);
        break;
    case YYKlineType::EMA:
        YYEMAModel::calEmaWithData(bars, params, from);
        break;
    case YYKlineType::BOLL:
        YYBOLLModel::calBOLLWithData(bars, params, from);
        break;
    case YYKlineType::MACD:
        YYMACDModel::calMACDWithData(bars, params, from);
        break;
    case YYKlineType::KDJ:
        YYKDJModel::calKDJWithData(bars, params, from);
        break;
    case YYKlineType::RSI:
        YYRSIModel::calRSIWithData(bars, params, from);
        break;
    case YYKlineType::WR:
        YYWRModel::calWRWithData(bars, params, from);
        break;
    }
}

namespace {
// Every indicator's parameters, read once.
struct Plans
{
    YYMACDModel::Plan macd = YYMACDModel::plan(YYKlineTypes::params(qint64(YYKlineType::MACD)));
    YYMAModel::Plan ma = YYMAModel::plan(YYKlineTypes::params(qint64(YYKlineType::MA)));
    YYKDJModel::Plan kdj = YYKDJModel::plan(YYKlineTypes::params(qint64(YYKlineType::KDJ)));
    YYRSIModel::Plan rsi = YYRSIModel::plan(YYKlineTypes::params(qint64(YYKlineType::RSI)));
    YYBOLLModel::Plan boll = YYBOLLModel::plan(YYKlineTypes::params(qint64(YYKlineType::BOLL)));
    YYWRModel::Plan wr = YYWRModel::plan(YYKlineTypes::params(qint64(YYKlineType::WR)));
    YYEMAModel::Plan ema = YYEMAModel::plan(YYKlineTypes::params(qint64(YYKlineType::EMA)));
};

const Plans &plans()
{
    static const Plans all;
    return all;
}
} // namespace

void YYKlineRootModel::calculateAllIndicators(qsizetype from)
{
    // One pass: each bar gets all its indicators while it is in the cache. The indicators read only their own
    // earlier values, so the order among them does not matter.
    const Plans &p = plans();
    const std::span<YYKlineModel> bars(models);
    for (qsizetype i = std::max<qsizetype>(from, 0); i < size(); ++i) {
        if (p.macd.run)
            YYMACDModel::step(bars, i, p.macd);
        if (p.ma.run)
            YYMAModel::step(bars, i, p.ma);
        if (p.kdj.run)
            YYKDJModel::step(bars, i, p.kdj);
        if (p.rsi.run)
            YYRSIModel::step(bars, i, p.rsi);
        if (p.boll.run)
            YYBOLLModel::step(bars, i, p.boll);
        if (p.wr.run)
            YYWRModel::step(bars, i, p.wr);
        if (p.ema.run)
            YYEMAModel::step(bars, i, p.ema);
    }
}

void YYKlineRootModel::calculateNeedDrawTimeModel(const YYKlineBarGeometry &geometry)
{
    const long long step = geometry.timeLabelStep();
    for (qsizetype i = 1; i < size(); ++i)
        markDrawTime(i, step);
}

void YYKlineRootModel::markDrawTime(qsizetype i, long long step)
{
    if (i == 0)
        return;
    models[size_t(i)].isDrawTime = step > 0 && i % step == 0;
}

void YYKlineRootModel::replaceLastBar(const QStringList &row, const YYKlineBarGeometry &geometry)
{
    if (models.empty()) {
        appendBar(row, geometry);
        return;
    }
    const qsizetype last = size() - 1;
    models.back() = YYKlineModel::fromRow(last, row);
    calculateAllIndicators(last);
    markDrawTime(last, geometry.timeLabelStep());
}

void YYKlineRootModel::appendBar(const QStringList &row, const YYKlineBarGeometry &geometry)
{
    const qsizetype index = size();
    models.push_back(YYKlineModel::fromRow(index, row));
    calculateAllIndicators(index);
    markDrawTime(index, geometry.timeLabelStep());
}
