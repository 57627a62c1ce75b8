/*
 * Loads a symbol's bars, keeps them current with live quotes and hands them to the chart engine.
 * Each request gets a new generation number, and finish accepts an answer only if its number is
 * still the newest. An accepted answer with bars replaces the list and records its period and
 * symbol; mergeQuote and the series builders then work with that recorded period, not with the one
 * selected. Changes are announced by signals after the state has been updated.
 */
#include "KLineChartModel.h"

#include "ChartNumber.h"
#include "extension/Decimal.h"

#include <QPointer>

#include <charconv>

KLineChartModel::KLineChartModel(std::shared_ptr<KLineHistorySource> source, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
{}

KLineChartModel::~KLineChartModel()
{
    if (m_task)
        m_task->cancel();
}

void KLineChartModel::requestKLineData(CommonKLineType type, double cursor)
{
    if (!m_symbolCode || !m_source)
        return;
    if (m_task) {
        m_task->cancel();
        m_task.reset();
    }
    // Must be raised before the source is called, since an answer given at once is already checked
    // against it.
    const quint64 generation = ++m_generation;
    setLoading(true);
    // The answer may arrive after the model is gone; the guarded pointer is then null and the
    // answer is dropped.
    QPointer<KLineChartModel> self(this);
    const QString symbol = *m_symbolCode;
    auto task = m_source->requestKLine(symbol, type, cursor,
                                       [self, generation, symbol, type](std::optional<QList<KLineDataModel>> bars) {
                                           if (self)
                                               self->finish(generation, symbol, type, std::move(bars));
                                       });
    // A source may answer at once; then the request is over and nothing stays to cancel.
    if (generation == m_generation && m_loading)
        m_task = std::move(task);
}

void KLineChartModel::selectPeriod(int index)
{
    if (index < 0 || index >= m_lineTypes.size())
        return;
    // Moves at once, while m_shownType waits for the answer, so the two can differ during loading.
    m_currentIndex = index;
    requestKLineData(m_lineTypes.at(index).type, 0);
}

void KLineChartModel::finish(quint64 generation, const QString &symbol, CommonKLineType type,
                             std::optional<QList<KLineDataModel>> bars)
{
    // An answer to a superseded request (the period changed meanwhile) must not replace the newer bars, nor end
    // the newer request's spinner.
    if (generation != m_generation)
        return;
    m_task.reset();
    setLoading(false);
    // An answer without a list leaves the old bars in place; only the loading state ends.
    if (!bars)
        return;
    m_datas = std::move(*bars);
    if (m_datas.isEmpty())
        return;
    // Compared before the shown values are overwritten. On the first answer m_shownSymbol is still
    // empty and differs from any symbol, so that counts as another series.
    const bool anotherSeries = type != m_shownType || symbol != m_shownSymbol;
    m_shownType = type;
    m_shownSymbol = symbol;
    Q_EMIT datasReset(anotherSeries);
}

void KLineChartModel::setLoading(bool loading)
{
    // Switching periods during a running request therefore emits no second loadingChanged(true).
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged(loading);
}

KLineChartModel::Merge KLineChartModel::mergeQuote(const QString &symbol, qint64 timeMs, const QString &bid)
{
    if (!m_symbolCode || symbol != *m_symbolCode || m_datas.isEmpty())
        return Merge::Ignored;
    KLineDataModel &last = m_datas.last();
    const auto lastStart = static_cast<qint64>(last.t);
    if (timeMs < CommonKLineTypes::nextBarStart(lastStart, m_shownType)) {
        // Prices are compared as numbers, because as texts "9.5" would rank above "10.1"; the bar
        // itself keeps the bid's text unchanged.
        const Decimal price = Decimal::leadingNumber(bid);
        if (Decimal::leadingNumber(last.h) < price)
            last.h = bid;
        if (Decimal::leadingNumber(last.l) > price)
            last.l = bid;
        last.c = bid;
        Q_EMIT lastBarChanged(false);
        return Merge::Updated;
    }
    // Periods without a quote get no bars: with one-minute bars and the last start at 600000, a
    // tick at 785000 opens a bar at 780000, and 660000 and 720000 are left out.
    const qint64 start = CommonKLineTypes::periodStart(timeMs, lastStart, m_shownType);
    m_datas.append(KLineDataModel{bid, bid, bid, bid, double(start)});
    Q_EMIT lastBarChanged(true);
    return Merge::Appended;
}

QString KLineChartModel::secondsText(double ms)
{
    // Bar times are in milliseconds, so 1500 becomes "1.5".
    return ChartNumber::secondsText(ms / 1000.0);
}

QStringList KLineChartModel::row(qsizetype i) const
{
    const KLineDataModel &bar = m_datas.at(i);
    return {
        bar.o, bar.c, bar.h, bar.l, QStringLiteral("0"), secondsText(bar.t), CommonKLineTypes::dateFormat(m_shownType)};
}

YYKlineRootModel KLineChartModel::series(const YYKlineBarGeometry &geometry) const
{
    YYKlineRootModel out;
    buildSeries(out, geometry);
    return out;
}

void KLineChartModel::buildSeries(YYKlineRootModel &series, const YYKlineBarGeometry &geometry,
                                  YYKlineRootModel::Indicators now) const
{
    // Passes the shown period's label format, so bars still on screen keep their labels while
    // another period loads.
    series.setBars(m_datas, CommonKLineTypes::dateFormat(m_shownType), geometry, now);
}

QList<QStringList> KLineChartModel::rows() const
{
    QList<QStringList> out;
    out.reserve(m_datas.size());
    for (qsizetype i = 0; i < m_datas.size(); ++i)
        out.append(row(i));
    return out;
}
