/*
 * Pins the tables and rules that chart hosts depend on: the order of the periods, the split of
 * indicators into main and other, the sizes in the host configurations, and the time grid that
 * bars start on. The host configurations also depend on the device profile held by QDLDeviceInfo.
 * That profile has to be set before a configuration is built, and it is cleared again so that
 * later checks start without an override.
 */
#include "quandel/QDLDeviceInfo.h"
#include "tool/chart/CommonKLineIndicator.h"
#include "tool/chart/KLineChartViewConfig.h"
#include "tool/chart/KLineTypeModel.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

TEST(PeriodTest, PeriodTableInBarOrder)
{
    // A code does not identify a period: TIME and M1 both carry MINUTE1 and 60 seconds, so it
    // takes the title or the type to tell them apart.
    const QList<KLineTypeModel> periods = KLineTypeModel::chartPeriods();
    ASSERT_EQ(periods.size(), 10);
    const QStringList titles = {"TIME", "M1", "M5", "M15", "M30", "1H", "4H", "1D", "1W", "1MO"};
    const QStringList codes = {"MINUTE1",  "MINUTE1", "MINUTE5", "MINUTE15", "MINUTE30",
                               "MINUTE60", "HOUR4",   "DAY",     "WEEK",     "MONTH"};
    // A month counts as 30 days here, 30 * 86400 = 2592000, while bar starts follow the calendar,
    // as the periodStart cases show.
    const QList<double> seconds = {60, 60, 300, 900, 1800, 3600, 14400, 86400, 604800, 2592000};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(periods[i].title, titles[i]) << i;
        EXPECT_EQ(periods[i].code, codes[i]) << i;
        EXPECT_EQ(periods[i].code, CommonKLineTypes::code(periods[i].type)) << i;
        EXPECT_EQ(periods[i].seconds, seconds[i]) << i;
    }
    EXPECT_EQ(periods[0].type, CommonKLineType::t);
    EXPECT_EQ(periods[9].type, CommonKLineType::mo1);
    EXPECT_EQ(CommonKLineTypes::dateFormat(CommonKLineType::h4), "HH:mm");
    EXPECT_EQ(CommonKLineTypes::dateFormat(CommonKLineType::d1), "MM-dd");
    EXPECT_EQ(CommonKLineTypes::dateFormat(CommonKLineType::w1), "yyyy-MM");

    const auto fromJson = [](const char *json) {
        return KLineTypeModel::fromJson(QJsonDocument::fromJson(json).object());
    };
    // Without a "code" key the code comes from "type", and "desc" fills the title. Where "code"
    // and "type" are both present, as in the WEEK object, "code" wins.
    const KLineTypeModel alt = fromJson(R"({"type":"DAY","desc":"1D","seconds":86400})");
    EXPECT_EQ(alt.code, "DAY");
    EXPECT_EQ(alt.title, "1D");
    EXPECT_EQ(alt.seconds, 86400);
    EXPECT_EQ(fromJson(R"({"code":"WEEK","type":"X","title":"1W"})").code, "WEEK");
}

TEST(PeriodTest, IndicatorsByTitle)
{
    EXPECT_EQ(CommonKLineIndicators::mainIndicatorTitles(), (QStringList{"MA", "EMA", "BOLL"}));
    EXPECT_EQ(CommonKLineIndicators::otherIndicatorTitles(), (QStringList{"MACD", "KDJ", "RSI", "WR"}));
    EXPECT_EQ(CommonKLineIndicators::fromRawValue("BOLL"), CommonKLineIndicator::BOLL);
    // The match is case-sensitive, and an unknown name yields nullopt instead of a default
    // indicator.
    EXPECT_EQ(CommonKLineIndicators::fromRawValue("macd"), std::nullopt);
    EXPECT_EQ(CommonKLineIndicators::fromRawValue("VOL"), std::nullopt);
    // The optional is dereferenced directly, so a listed title has to be one that fromRawValue
    // knows.
    for (const QString &t : CommonKLineIndicators::mainIndicatorTitles())
        EXPECT_TRUE(CommonKLineIndicators::isMain(*CommonKLineIndicators::fromRawValue(t))) << t.toStdString();
    for (const QString &t : CommonKLineIndicators::otherIndicatorTitles())
        EXPECT_FALSE(CommonKLineIndicators::isMain(*CommonKLineIndicators::fromRawValue(t))) << t.toStdString();
}

TEST(PeriodTest, HostConfigurationsFitTheirEngineView)
{
    const QSizeF screen(375, 812);
    struct Case
    {
        const char *label;
        std::optional<QDLDeviceInfo::Profile> profile;
        double landscapeX;
        double detailHeight;
    };
    // The second profile costs 24 points both ways: the landscape chart starts at 39 instead of
    // 15, and the detail height drops from 812 - 104 - 132 = 576 to 812 - 128 - 132 = 552.
    const Case cases[] = {
        {"no safe area", QDLDeviceInfo::Profile{QDLDeviceInfo::Idiom::Phone, 0}, 15, 812 - 104 - 132},
        {"notched phone", QDLDeviceInfo::Profile{QDLDeviceInfo::Idiom::Phone, 34}, 39, 812 - 128 - 132},
    };
    for (const Case &c : cases) {
        // The profile is shared state that the configurations below are built from, so it goes in
        // first.
        QDLDeviceInfo::setProfile(c.profile);
        const KLineChartViewConfig landscape = KLineChartViewConfig::horizontalConfig(screen);
        EXPECT_EQ(landscape.frame.x(), c.landscapeX) << c.label;
        EXPECT_EQ(landscape.frame.width(), 812 - c.landscapeX - 80) << c.label;
        EXPECT_EQ(landscape.type, KLineChartViewType::horizontal) << c.label;
        EXPECT_EQ(landscape.segmentContentInsetRight, 40) << c.label;
        // The landscape areas fill the engine view exactly.
        EXPECT_DOUBLE_EQ(landscape.mainViewHeight + landscape.indicatorViewHeight,
                         landscape.frame.height() - KLineChartViewConfig::kPeriodBarHeight)
            << c.label;
        const KLineChartViewConfig detail = KLineChartViewConfig::detailConfig(screen);
        EXPECT_EQ(detail.frame.height(), c.detailHeight) << c.label;
        EXPECT_EQ(detail.mainViewHeight, c.detailHeight - 320) << c.label;
        EXPECT_TRUE(detail.showTopSegment && detail.showCenterSegment) << c.label;
    }
    // EXPECT failures do not leave the test, so a mismatch in the loop still reaches this reset,
    // and the position chart below is built without an override.
    QDLDeviceInfo::setProfile(std::nullopt);

    // The position chart's bands fit the 210 points under its period bar, time axis included.
    const KLineChartViewConfig position = KLineChartViewConfig::positionConfig(screen);
    EXPECT_EQ(position.frame, QRectF(0, 0, 375, 250));
    EXPECT_EQ(position.topAdditionHeight + position.mainViewHeight + position.centerAdditionHeight +
                  position.indicatorViewHeight,
              210);
    EXPECT_FALSE(position.showTopSegment || position.showCenterSegment);
}

TEST(PeriodTest, PeriodStartsOnTheServersGrid)
{
    const auto ms = [](const char *iso) {
        return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toMSecsSinceEpoch();
    };
    struct Case
    {
        const char *label;
        CommonKLineType type;
        const char *anchor;
        const char *tick;
        const char *start;
    };
    // Starts are counted in whole periods from the anchor, a known bar start, not from midnight or
    // Monday. 22:27:31 is 17 min 31 s after 22:10, three full five-minute bars, hence 22:25.
    // Months step by calendar, so January 31 stays in the January bar although 30 days have
    // passed.
    const Case cases[] = {
        {"same minute", CommonKLineType::m1, "2023-11-14T22:13:00Z", "2023-11-14T22:13:59.999Z",
         "2023-11-14T22:13:00Z"},
        {"later five minutes", CommonKLineType::m5, "2023-11-14T22:10:00Z", "2023-11-14T22:27:31Z",
         "2023-11-14T22:25:00Z"},
        {"trading day starting 22:00", CommonKLineType::d1, "2023-11-13T22:00:00Z", "2023-11-15T23:30:00Z",
         "2023-11-15T22:00:00Z"},
        {"week keeps its weekday", CommonKLineType::w1, "2023-11-12T22:00:00Z", "2023-11-27T10:00:00Z",
         "2023-11-26T22:00:00Z"},
        {"calendar month", CommonKLineType::mo1, "2023-11-01T00:00:00Z", "2023-12-01T00:00:00Z",
         "2023-12-01T00:00:00Z"},
        {"month after a gap", CommonKLineType::mo1, "2023-11-01T00:00:00Z", "2024-02-15T08:00:00Z",
         "2024-02-01T00:00:00Z"},
        {"31-day month still one bar", CommonKLineType::mo1, "2024-01-01T00:00:00Z", "2024-01-31T23:59:59Z",
         "2024-01-01T00:00:00Z"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CommonKLineTypes::periodStart(ms(c.tick), ms(c.anchor), c.type), ms(c.start)) << c.label;
    }
    // February 2024 has 29 days, so adding a fixed 30 would land on March 2.
    EXPECT_EQ(CommonKLineTypes::nextBarStart(ms("2024-02-01T00:00:00Z"), CommonKLineType::mo1),
              ms("2024-03-01T00:00:00Z"));
    // Argument and result are in milliseconds: 4 * 3600 * 1000.
    EXPECT_EQ(CommonKLineTypes::nextBarStart(0, CommonKLineType::h4), 14400000);
}
