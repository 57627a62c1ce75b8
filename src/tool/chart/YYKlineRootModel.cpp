/*
 * Holds the bars of a chart with their prices and indicator values in parallel columns, where
 * position i in each filled column belongs to bar i. A build resets the columns, appends the bars,
 * calculates indicators and then marks the time labels. Live rows replace or add the last bar and
 * recompute from there. Indicators left out of a build are noted in m_pending and stay empty until
 * ensureIndicators or calculateIndicators fills them. The V_ methods turn one bar's values into
 * coloured legend text.
 */
#include "YYKlineRootModel.h"

#include "KLineDataModel.h"
#include "YYKlineType.h"

namespace {
const QString kColon = QStringLiteral("\uFF1A");

// The value goes through a 32-bit float before it is printed, so the digits are those of the
// float: 1234.5678 with "%f" shows 1234.567749.
YYLegendPiece piece(const QString &label, const char *format, double value, YYLegendColor color)
{
    return YYLegendPiece{u' ' + label + kColon +
                             QString::asprintf(format, static_cast<double>(static_cast<float>(value))) + u' ',
                         color};
}

YYLegendPiece plain(const QString &text, YYLegendColor color)
{
    return YYLegendPiece{text, color};
}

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

// Built on the first call and kept for the rest of the run. calculateIndicators does not use it
// and reads its parameters at each call.
const Plans &plans()
{
    static const Plans all;
    return all;
}
} // namespace

// Empties the columns and makes room for n bars, reusing the present storage if each column is
// large enough. Otherwise all columns move together into one new block. It must run before the
// first append of a build, since it drops all rows.
void YYKlineRootModel::resetColumns(qsizetype n)
{
    // Every column, those that every build writes first: they share the block's first pages.
    const auto each = [this](auto visit) {
        visit(models);
        visit(m_prices.close);
        visit(m_prices.high);
        visit(m_prices.low);
        visit(MACD);
        visit(MA);
        visit(KDJ);
        visit(RSI);
        visit(BOLL);
        visit(WR);
        visit(EMA);
    };
    bool roomy = true;
    each([&](auto &column) {
        // Clearing keeps the capacity, so loading another history of similar length needs no new
        // block. Each column is cleared even after one has proved too small.
        column.clear();
        roomy = roomy && column.capacity() >= size_t(n);
    });
    if (roomy)
        return;
    // Room for the live bars that follow a history, so that they seldom move a column out of its block.
    const size_t capacity = size_t(n) + size_t(n) / 16 + 64;
    // The block is mapped once, so the sizes of all pieces are summed first. For 1600 bars each
    // column asks for 1600 + 100 + 64 = 1764 entries.
    size_t bytes = 0;
    each([&](auto &column) {
        bytes += ColumnBlock::pieceSize(capacity * sizeof(typename std::decay_t<decltype(column)>::value_type));
    });
    const std::shared_ptr<ColumnBlock> block = ColumnBlock::map(bytes);
    each([&](auto &column) {
        using C = std::decay_t<decltype(column)>;
        C fresh{typename C::allocator_type(block)};
        // Reserving at once takes the pieces in visiting order, which places the columns written
        // by every build at the front.
        fresh.reserve(capacity);
        column = std::move(fresh);
    });
    if (block)
        block->seal();
}

// Adds a bar to the model and price columns together; the indicator steps look up prices by bar
// position, so these columns must stay equally long. The index is set from the current size,
// whatever the bar carried, and the prices are read before the bar is moved away.
void YYKlineRootModel::append(YYKlineModel bar)
{
    bar.index = size();
    m_prices.close.push_back(bar.close64());
    m_prices.high.push_back(bar.high64());
    m_prices.low.push_back(bar.low64());
    models.push_back(std::move(bar));
}

// Builds a series from engine rows with all indicators calculated, so none is left pending. The
// index 0 given to fromRow is a placeholder that append overwrites.
YYKlineRootModel YYKlineRootModel::objectWithArray(const QList<QStringList> &rows, const YYKlineBarGeometry &geometry)
{
    YYKlineRootModel root;
    root.resetColumns(rows.size());
    for (const QStringList &row : rows)
        root.append(YYKlineModel::fromRow(0, row));
    root.calculateAllIndicators();
    root.calculateNeedDrawTimeModel(geometry);
    return root;
}

YYKlineRootModel::Indicators YYKlineRootModel::indicatorBit(qint64 code)
{
    // The switch lets only known codes reach the shift; others give an empty mask. Bits count from
    // MA, which has bit 0.
    switch (static_cast<YYKlineType>(code)) {
    case YYKlineType::MA:
    case YYKlineType::EMA:
    case YYKlineType::BOLL:
    case YYKlineType::MACD:
    case YYKlineType::KDJ:
    case YYKlineType::RSI:
    case YYKlineType::WR:
        return Indicators(1u << (code - qint64(YYKlineType::MA)));
    }
    return 0;
}

void YYKlineRootModel::setBars(const QList<KLineDataModel> &bars, const QString &dateFormat,
                               const YYKlineBarGeometry &geometry, Indicators now)
{
    resetColumns(bars.size());
    // The history bars have no volume field.
    const QString volume = QStringLiteral("0");
    for (const KLineDataModel &bar : bars) {
        YYKlineModel model;
        // The time text is made only when asked for; its number is the one its text would read back as.
        model.setPrices(bar.o, bar.c, bar.h, bar.l, volume, bar.t / 1000.0);
        model.dateFormat = dateFormat;
        append(std::move(model));
    }
    // The columns left for later stay empty.
    m_pending = Indicators(kAllIndicators & ~now);
    // From the first bar: every column restarts there and keeps its storage.
    calculate(now, 0);
    calculateNeedDrawTimeModel(geometry);
}

// Fills a single column, with parameters read afresh, where calculate fills several in one pass.
void YYKlineRootModel::calculateIndicators(qint64 code, qsizetype from)
{
    // A column left for later is empty, so it is computed from its first bar whatever `from` says.
    m_pending &= Indicators(~indicatorBit(code));
    const QStringList params = YYKlineTypes::params(code);
    switch (static_cast<YYKlineType>(code)) {
    case YYKlineType::MA:
        YYMAModel::calMAWithData(*this, params, from);
        break;
    case YYKlineType::EMA:
        YYEMAModel::calEmaWithData(*this, params, from);
        break;
    case YYKlineType::BOLL:
        YYBOLLModel::calBOLLWithData(*this, params, from);
        break;
    case YYKlineType::MACD:
        YYMACDModel::calMACDWithData(*this, params, from);
        break;
    case YYKlineType::KDJ:
        YYKDJModel::calKDJWithData(*this, params, from);
        break;
    case YYKlineType::RSI:
        YYRSIModel::calRSIWithData(*this, params, from);
        break;
    case YYKlineType::WR:
        YYWRModel::calWRWithData(*this, params, from);
        break;
    }
}

void YYKlineRootModel::calculateAllIndicators(qsizetype from)
{
    calculate(kAllIndicators, from);
}

// Calculates the requested columns that are still pending and leaves the rest alone, so asking
// twice costs nothing. With KDJ and WR pending, a request for MA and KDJ computes KDJ only.
void YYKlineRootModel::ensureIndicators(Indicators which)
{
    // Over the whole series: a pending column is empty.
    if ((which & m_pending) != 0)
        calculate(which & m_pending, 0);
}

void YYKlineRootModel::calculate(Indicators which, qsizetype from)
{
    // One pass: each bar gets all its indicators while it is in the cache. The indicators read only their own
    // earlier values, so the order among them does not matter.
    const Plans &p = plans();
    from = std::max<qsizetype>(from, 0);
    m_pending &= Indicators(~which);
    // A column takes part only if its parameters are usable and it was asked for. One that does
    // not gets size() as its start, which the loop never reaches.
    const auto runs = [which](YYKlineType code, bool run) { return run && (which & indicatorBit(qint64(code))); };
    // Each column restarts at `from` or at its first bar without values, whichever comes first.
    const auto start = [from, this](auto &column, bool run) { return run ? restart(column, from) : size(); };
    // MACD and RSI have running state beside their rows, so restart is given that as well.
    const qsizetype macd = runs(YYKlineType::MACD, p.macd.run) ? restart(MACD, macdState, from) : size();
    const qsizetype rsi = runs(YYKlineType::RSI, p.rsi.run) ? restart(RSI, rsiState, from) : size();
    const qsizetype ma = start(MA, runs(YYKlineType::MA, p.ma.run)),
                    kdj = start(KDJ, runs(YYKlineType::KDJ, p.kdj.run)),
                    boll = start(BOLL, runs(YYKlineType::BOLL, p.boll.run)),
                    wr = start(WR, runs(YYKlineType::WR, p.wr.run)),
                    ema = start(EMA, runs(YYKlineType::EMA, p.ema.run));
    // The pass begins at the earliest start. In a series of 500 with from = 499, a column holding
    // only 200 rows starts at 200 while complete ones join at 499.
    const qsizetype first = std::min({macd, ma, kdj, rsi, boll, wr, ema});
    for (qsizetype i = first; i < size(); ++i) {
        // The steps push at the end of their column, so running one before its own start would add
        // surplus rows and shift its values against the bars.
        if (i >= macd)
            YYMACDModel::step(*this, i, p.macd);
        if (i >= ma)
            YYMAModel::step(*this, i, p.ma);
        if (i >= kdj)
            YYKDJModel::step(*this, i, p.kdj);
        if (i >= rsi)
            YYRSIModel::step(*this, i, p.rsi);
        if (i >= boll)
            YYBOLLModel::step(*this, i, p.boll);
        if (i >= wr)
            YYWRModel::step(*this, i, p.wr);
        if (i >= ema)
            YYEMAModel::step(*this, i, p.ema);
    }
}

// The marks are stored in the bars, so this has to run again after the width or gap changes. The
// first bar is passed over.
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
    // The test for step > 0 also prevents a division by zero. A step of 26 marks bars 26, 52 and
    // so on; the others are set to false, which removes marks from an earlier spacing.
    models[size_t(i)].isDrawTime = step > 0 && i % step == 0;
}

void YYKlineRootModel::replaceLastBar(const QStringList &row, const YYKlineBarGeometry &geometry)
{
    // With no bar to replace, the row becomes the first one.
    if (models.empty()) {
        appendBar(row, geometry);
        return;
    }
    const qsizetype last = size() - 1;
    // The last bar leaves the models and all three price columns together. Its old indicator rows
    // remain until calculate restarts the columns at that position.
    models.pop_back();
    m_prices.close.pop_back();
    m_prices.high.pop_back();
    m_prices.low.pop_back();
    append(YYKlineModel::fromRow(last, row));
    // Pending columns are left out, so a live price does not set off a calculation over the whole
    // history for an indicator that has not been asked for.
    calculate(Indicators(~m_pending), last);
    markDrawTime(last, geometry.timeLabelStep());
}

void YYKlineRootModel::appendBar(const QStringList &row, const YYKlineBarGeometry &geometry)
{
    const qsizetype index = size();
    append(YYKlineModel::fromRow(index, row));
    // Columns that are up to date end just before the new bar, so this adds one row to each.
    calculate(Indicators(~m_pending), index);
    markDrawTime(index, geometry.timeLabelStep());
}

// The periods in the labels are fixed text, here and in the other legends, and do not follow the
// parameters. A change of periods has to be made in both places.
YYLegendText YYKlineRootModel::V_MA(qsizetype i) const
{
    const YYMAModel m = valueAt(MA, i);
    return {piece(QStringLiteral("MA10"), "%f", m.MA1, YYLegendColor::Line1),
            piece(QStringLiteral("MA30"), "%f", m.MA2, YYLegendColor::Line2),
            piece(QStringLiteral("MA60"), "%f", m.MA3, YYLegendColor::Line3)};
}

// These two labels match the periods 7 and 30 that the EMA step works with.
YYLegendText YYKlineRootModel::V_EMA(qsizetype i) const
{
    const YYEMAModel m = valueAt(EMA, i);
    return {piece(QStringLiteral("EMA7"), "%f", m.EMA1, YYLegendColor::Line1),
            piece(QStringLiteral("EMA30"), "%f", m.EMA2, YYLegendColor::Line2)};
}

YYLegendText YYKlineRootModel::V_BOLL(qsizetype i) const
{
    const YYBOLLModel m = valueAt(BOLL, i);
    return {piece(QStringLiteral("UP"), "%f", m.UP, YYLegendColor::Line1),
            piece(QStringLiteral("MID"), "%f", m.MID, YYLegendColor::Line2),
            piece(QStringLiteral("LOW"), "%f", m.LOW, YYLegendColor::Line3)};
}

YYLegendText YYKlineRootModel::V_MACD(qsizetype i) const
{
    const YYMACDModel m = valueAt(MACD, i);
    // The sign is taken from the same 32-bit value that is printed, and zero goes with the
    // positive side.
    const YYLegendColor histogram = static_cast<float>(m.MACD) < 0 ? YYLegendColor::Up : YYLegendColor::Down;
    // The heading carries no value and so goes through plain. The values here have four decimals,
    // where the other legends print the six of "%f".
    return {plain(QStringLiteral(" MACD(12,26,9)") + kColon, YYLegendColor::Gray),
            piece(QStringLiteral("DIFF"), "%.4f", m.DIFF, YYLegendColor::Line1),
            piece(QStringLiteral("DEA"), "%.4f", m.DEA, YYLegendColor::Line2),
            piece(QStringLiteral("MACD"), "%.4f", m.MACD, histogram)};
}

YYLegendText YYKlineRootModel::V_KDJ(qsizetype i) const
{
    const YYKDJModel m = valueAt(KDJ, i);
    return {plain(QStringLiteral(" KDJ(9,3,3)") + kColon, YYLegendColor::Gray),
            piece(QStringLiteral("K"), "%f", m.K, YYLegendColor::Line1),
            piece(QStringLiteral("D"), "%f", m.D, YYLegendColor::Line2),
            piece(QStringLiteral("J"), "%f", m.J, YYLegendColor::Line3)};
}

YYLegendText YYKlineRootModel::V_RSI(qsizetype i) const
{
    const YYRSIModel m = valueAt(RSI, i);
    return {plain(QStringLiteral(" RSI(6,12,24)") + kColon, YYLegendColor::Gray),
            piece(QStringLiteral("RSI6"), "%f", m.RSI1, YYLegendColor::Line1),
            piece(QStringLiteral("RSI12"), "%f", m.RSI2, YYLegendColor::Line2),
            piece(QStringLiteral("RSI24"), "%f", m.RSI3, YYLegendColor::Line3)};
}

// The heading names the parameters and each value repeats its own period, as in the RSI legend.
YYLegendText YYKlineRootModel::V_WR(qsizetype i) const
{
    const YYWRModel m = valueAt(WR, i);
    return {plain(QStringLiteral(" WR(6,10)") + kColon, YYLegendColor::Gray),
            piece(QStringLiteral("WR6"), "%f", m.WR1, YYLegendColor::Line1),
            piece(QStringLiteral("WR10"), "%f", m.WR2, YYLegendColor::Line2)};
}
