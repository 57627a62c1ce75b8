/*
 * Replays a recorded history through the chart model and compares what the chart shows with
 * recorded values and texts. The bars reach the model through a fake source whose completion is
 * called by hand; the series is then built in four ways, and each has to give the same answers.
 * shownFor reads one bar back into a struct, which is compared field by field with the recorded
 * entry for that bar. The bar geometry has to match the recording, since the time label marks
 * depend on it.
 */
#include "RecordedChart.h"
#include "ChartTestBars.h"
#include "chart_view/HistorySources.h"
#include "tool/chart/KLineChartModel.h"
#include "tool/chart/YYKlineOhlcText.h"
#include "tool/chart/YYKlineType.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Text that does not parse gives an empty array, which the size assertions in the test then catch.
QJsonArray parsed(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).array();
}

// %a writes the double without rounding, so equal strings mean equal values; a shortened decimal
// would hide small drifts.
QString hex(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return QString::fromLatin1(buffer);
}

// Every value and text the chart shows for bar i, in the order of the recording.
struct Shown
{
    QStringList texts;
    QStringList values;
    QStringList legends;
    QString ohlc;
    bool up = false;
    bool drawTime = false;
};

// i has to be a valid index, since models is read unchecked. UTC and the fixed day close of
// 1.08000 at scale 5 keep the texts independent of the machine's time zone and of live quotes.
Shown shownFor(const YYKlineRootModel &s, qsizetype i)
{
    const YYKlineModel &b = s.models[size_t(i)];
    Shown out;
    out.texts = {b.Open(), b.Close(), b.High(), b.Low(), b.Timestamp(), b.timeString(QTimeZone::utc())};
    for (double v : ChartTestBars::indicatorValues(s, size_t(i)))
        out.values.append(hex(v));
    for (const YYLegendText &legend :
         {s.V_MA(i), s.V_EMA(i), s.V_BOLL(i), s.V_MACD(i), s.V_KDJ(i), s.V_RSI(i), s.V_WR(i)})
        out.legends.append(plainText(legend));
    out.ohlc = YYKlineOhlcText::ohlcText(b, OhlcReference{QStringLiteral("1.08000"), 5}).text;
    out.up = b.isUp();
    out.drawTime = b.isDrawTime;
    return out;
}

QStringList strings(const QJsonValue &array)
{
    QStringList out;
    for (const QJsonValue &v : array.toArray())
        out.append(v.toString());
    return out;
}

} // namespace

// The compact bars and the series built from them show to the last digit what the chart showed before: from the
// history answer (as the chart builds it, also into the storage of an earlier series) and from the text rows.
TEST(RecordedChartTest, ValuesAndTextsMatchTheRecording)
{
    QList<KLineDataModel> bars;
    for (const QJsonValue &v : parsed(RecordedChart::kBars))
        bars.append(KLineDataModel::fromJson(v.toObject()));
    ASSERT_EQ(bars.size(), 128);
    const auto source = std::make_shared<FakeHistorySource>();
    KLineChartModel model(source);
    model.setSymbolCode(QStringLiteral("EURUSD"));
    model.requestKLineData(CommonKLineType::m15, 0);
    ASSERT_EQ(source->requests.size(), 1u);
    // Handing over the bars here fills the model without a network or an event loop; the builds
    // below read that state.
    source->requests.back().completion(bars);
    YYKlineBarGeometry geometry;
    geometry.setkLineWith(5);
    geometry.setkLineGap(1);

    // An earlier, longer series whose storage the rebuild reuses.
    YYKlineRootModel reused = model.series(geometry);
    // The extra bar makes 129, so buildSeries has to shrink the columns to 128 and overwrite what
    // they held.
    reused.appendBar({"2", "2", "2", "2", "0", "1800000000.0", "HH:mm"}, geometry);
    model.buildSeries(reused, geometry);
    // The chart's own build: the indicators on screen first, the others when shown, one by one.
    YYKlineRootModel shownFirst;
    // The mask asks for MA and MACD; the loop below adds the other five, and the result must equal
    // a build that computed them together.
    model.buildSeries(shownFirst, geometry,
                      YYKlineRootModel::indicatorBit(qint64(YYKlineType::MA)) |
                          YYKlineRootModel::indicatorBit(qint64(YYKlineType::MACD)));
    for (YYKlineType later : {YYKlineType::KDJ, YYKlineType::BOLL, YYKlineType::EMA, YYKlineType::WR, YYKlineType::RSI})
        shownFirst.ensureIndicators(YYKlineRootModel::indicatorBit(qint64(later)));
    const struct
    {
        const char *label;
        YYKlineRootModel series;
    } builds[] = {{"history", model.series(geometry)},
                  {"history into reused storage", reused},
                  {"history, indicators off screen computed when shown", shownFirst},
                  {"rows", YYKlineRootModel::objectWithArray(model.rows(), geometry)}};
    const auto &valueNames = ChartTestBars::kIndicatorValueNames;
    const char *const textNames[] = {"Open", "Close", "High", "Low", "Timestamp", "timeString"};
    const char *const legendNames[] = {"V_MA", "V_EMA", "V_BOLL", "V_MACD", "V_KDJ", "V_RSI", "V_WR"};
    const QJsonArray recorded = parsed(RecordedChart::kShown);
    ASSERT_EQ(recorded.size(), 21);
    for (const auto &build : builds) {
        ASSERT_EQ(build.series.size(), 128) << build.label;
        // The recording holds 21 entries for a series of 128 bars, and "bar" in an entry gives the
        // index it belongs to.
        for (const QJsonValue &entry : recorded) {
            const QJsonObject row = entry.toObject();
            const qsizetype i = row.value("bar").toInt();
            const Shown now = shownFor(build.series, i);
            const QStringList values = strings(row.value("values"));
            const QStringList texts = strings(row.value("texts"));
            const QStringList legends = strings(row.value("legends"));
            // Values are matched by position, so indicatorValues, valueNames and the recording
            // have to keep one order.
            for (int k = 0; k < 20; ++k)
                EXPECT_EQ(now.values[k], values[k]) << build.label << ", bar " << i << ", " << valueNames[k];
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(now.texts[k], texts[k]) << build.label << ", bar " << i << ", " << textNames[k];
            for (int k = 0; k < 7; ++k)
                EXPECT_EQ(now.legends[k], legends[k]) << build.label << ", bar " << i << ", " << legendNames[k];
            EXPECT_EQ(now.ohlc, row.value("ohlc").toString()) << build.label << ", bar " << i;
            EXPECT_EQ(now.up, row.value("up").toBool()) << build.label << ", bar " << i;
            EXPECT_EQ(now.drawTime, row.value("drawTime").toBool()) << build.label << ", bar " << i;
        }
    }
}
