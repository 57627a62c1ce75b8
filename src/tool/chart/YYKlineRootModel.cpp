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

void YYKlineRootModel::calculateAllIndicators(qsizetype from)
{
    for (const YYKlineType code : YYKlineTypes::kBuildOrder)
        calculateIndicators(static_cast<qint64>(code), from);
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
