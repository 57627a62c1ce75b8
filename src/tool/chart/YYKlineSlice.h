#pragma once

#include "YYKlineRootModel.h"

#include <span>

// A run of bars of a series as the painters draw it, with the indicator values kept beside the bars.
class YYKlineSlice
{
public:
    YYKlineSlice() = default;
    YYKlineSlice(const YYKlineRootModel &series, qsizetype start, qsizetype count)
        : m_series(&series)
        , m_start(start)
        , m_bars(series.models.data() + start, size_t(count))
    {}

    size_t size() const { return m_bars.size(); }
    bool empty() const { return m_bars.empty(); }
    const YYKlineModel &operator[](size_t j) const { return m_bars[j]; }
    const YYKlineModel &front() const { return m_bars.front(); }
    const YYKlineModel &back() const { return m_bars.back(); }
    auto begin() const { return m_bars.begin(); }
    auto end() const { return m_bars.end(); }
    // The position in the series of bar j of the slice.
    qsizetype indexOf(size_t j) const { return m_start + qsizetype(j); }

    // Bar j's indicator values (zeros while the indicator is not computed).
    YYMACDModel MACD(size_t j) const { return YYKlineRootModel::valueAt(m_series->MACD, indexOf(j)); }
    YYKDJModel KDJ(size_t j) const { return YYKlineRootModel::valueAt(m_series->KDJ, indexOf(j)); }
    YYMAModel MA(size_t j) const { return YYKlineRootModel::valueAt(m_series->MA, indexOf(j)); }
    YYEMAModel EMA(size_t j) const { return YYKlineRootModel::valueAt(m_series->EMA, indexOf(j)); }
    YYRSIModel RSI(size_t j) const { return YYKlineRootModel::valueAt(m_series->RSI, indexOf(j)); }
    YYBOLLModel BOLL(size_t j) const { return YYKlineRootModel::valueAt(m_series->BOLL, indexOf(j)); }
    YYWRModel WR(size_t j) const { return YYKlineRootModel::valueAt(m_series->WR, indexOf(j)); }

private:
    const YYKlineRootModel *m_series = nullptr;
    qsizetype m_start = 0;
    std::span<const YYKlineModel> m_bars;
};
