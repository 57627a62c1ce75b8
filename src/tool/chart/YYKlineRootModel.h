#pragma once

#include "ColumnAllocator.h"
#include "YYBOLLModel.h"
#include "YYEMAModel.h"
#include "YYKDJModel.h"
#include "YYKlineBarGeometry.h"
#include "YYKlineModel.h"
#include "YYLegendPiece.h"
#include "YYMACDModel.h"
#include "YYMAModel.h"
#include "YYRSIModel.h"
#include "YYWRModel.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <vector>

struct KLineDataModel;

// The bar series of one chart, oldest first; `index` of each bar equals its position. The indicator values are
// kept beside the bars, one entry per bar once an indicator has been computed (empty before), so a bar itself
// stays small. A build may leave indicators that are not on screen for later: they are computed over the whole
// series when first asked for, with the same values an eager build gives.
class YYKlineRootModel
{
public:
    // One entry per bar.
    template <class T> using Column = std::vector<T, ColumnAllocator<T>>;

    Column<YYKlineModel> models;

    Column<YYMACDModel> MACD;
    Column<YYKDJModel> KDJ;
    Column<YYMAModel> MA;
    Column<YYEMAModel> EMA;
    Column<YYRSIModel> RSI;
    Column<YYBOLLModel> BOLL;
    Column<YYWRModel> WR;

    // The running state of a recursive indicator after the two newest bars it has computed: enough to recompute
    // the newest bar or to append one, without keeping the state of every bar.
    template <class State> class Running
    {
    public:
        // The state after bar i, when it is still kept.
        const State *after(qsizetype i) const
        {
            if (i == m_newestIndex)
                return &m_newest;
            return i >= 0 && i == m_newestIndex - 1 ? &m_previous : nullptr;
        }
        void store(qsizetype i, const State &state)
        {
            if (i == m_newestIndex + 1)
                m_previous = m_newest;
            else if (i != m_newestIndex)
                m_previous = State{};
            m_newest = state;
            m_newestIndex = i;
        }

    private:
        State m_previous;
        State m_newest;
        qsizetype m_newestIndex = -1;
    };
    Running<YYMACDModel::State> macdState;
    Running<YYRSIModel::State> rsiState;

    // The bars' 64-bit readings of close, high and low, which the indicator arithmetic reads bar after bar.
    struct Prices
    {
        Column<double> close;
        Column<double> high;
        Column<double> low;
    };
    const Prices &prices() const { return m_prices; }

    // A set of indicator codes, one bit per code; unknown codes have none.
    using Indicators = quint8;
    static Indicators indicatorBit(qint64 code);
    static constexpr Indicators kAllIndicators = 0xf7; // 100 ... 107 but 103

    // Rows (open, close, high, low, volume, seconds, date format) -> a series with every indicator computed and
    // the time labels marked for the given bar geometry.
    static YYKlineRootModel objectWithArray(const QList<QStringList> &rows, const YYKlineBarGeometry &geometry);
    // Replaces this series by one built from decoded history bars (volume "0", the time in milliseconds) without
    // text rows, in one pass into the storage it already holds: a
    // chart that loads another period or symbol touches no new memory for a history no longer than the last.
    // Only the indicators of `now` are computed; the others wait until asked for (ensureIndicators).
    void setBars(const QList<KLineDataModel> &bars, const QString &dateFormat, const YYKlineBarGeometry &geometry,
                 Indicators now = kAllIndicators);

    // Runs one indicator code over the bars from `from` on (0: the whole series). Unknown codes do nothing.
    void calculateIndicators(qint64 code, qsizetype from = 0);
    void calculateAllIndicators(qsizetype from = 0);
    // Computes those of the given indicators that the last build left for later.
    void ensureIndicators(Indicators which);
    bool isIndicatorPending(qint64 code) const { return (m_pending & indicatorBit(code)) != 0; }
    // Marks every step-th bar (by the geometry's width and gap) for a time label.
    void calculateNeedDrawTimeModel(const YYKlineBarGeometry &geometry);

    // Live updates of the newest bar: only that bar's indicators and time mark are recomputed.
    void replaceLastBar(const QStringList &row, const YYKlineBarGeometry &geometry);
    void appendBar(const QStringList &row, const YYKlineBarGeometry &geometry);

    // Adds a bar at the end (its index set to its position), taking its readings for the indicators; its
    // indicators are not computed.
    void append(YYKlineModel bar);

    qsizetype size() const { return qsizetype(models.size()); }
    bool isEmpty() const { return models.empty(); }

    // Recomputes one indicator's column from bar `from` on (or from its first bar without values), calling
    // step(i) for each bar, which appends that bar's values.
    template <class T, class Step> void fill(Column<T> &column, qsizetype from, Step step)
    {
        for (qsizetype i = restart(column, from); i < size(); ++i)
            step(i);
    }
    // The same for an indicator with a running state: it restarts from the first bar when the state before
    // `from` is no longer kept.
    template <class T, class State, class Step>
    void fill(Column<T> &column, const Running<State> &state, qsizetype from, Step step)
    {
        for (qsizetype i = restart(column, state, from); i < size(); ++i)
            step(i);
    }

    // An indicator's values of bar i; zeros while the indicator is not computed.
    template <class T> static T valueAt(const Column<T> &column, qsizetype i)
    {
        return i >= 0 && size_t(i) < column.size() ? column[size_t(i)] : T{};
    }

    // Legend texts of bar i, made from its values at each call, so a live update of the newest bar shows at once.
    YYLegendText V_MA(qsizetype i) const;
    YYLegendText V_EMA(qsizetype i) const;
    YYLegendText V_BOLL(qsizetype i) const;
    YYLegendText V_MACD(qsizetype i) const;
    YYLegendText V_KDJ(qsizetype i) const;
    YYLegendText V_RSI(qsizetype i) const;
    YYLegendText V_WR(qsizetype i) const;

private:
    // Empties every column and makes room for n bars in each: the room they have, else one new block for all.
    void resetColumns(qsizetype n);
    // Drops a column's values from bar `from` on, so that computing appends them again; gives the first bar
    // left without values.
    template <class T> qsizetype restart(Column<T> &column, qsizetype from) const
    {
        column.resize(size_t(std::clamp<qsizetype>(from, 0, qsizetype(column.size()))));
        column.reserve(models.size());
        return qsizetype(column.size());
    }
    template <class T, class State>
    qsizetype restart(Column<T> &column, const Running<State> &state, qsizetype from) const
    {
        const qsizetype start = restart(column, from);
        return start == 0 || state.after(start - 1) ? start : restart(column, 0);
    }
    void markDrawTime(qsizetype i, long long step);
    // Runs the given indicators in one pass over the bars from `from` on.
    void calculate(Indicators which, qsizetype from);

    Prices m_prices;
    // Indicators left for later by the last build: their columns stay empty, and live updates skip them.
    Indicators m_pending = 0;
};
