/*
 * Pins down the exact text of log lines and the masking of secret values in maps and query
 * strings. The logging cases catch output through a sink that appends to one list shared by the
 * file, so each case starts from a cleared list and the lowest level. The logger's settings are
 * static and outlast a case, which is why the fixture sets them before and puts others back after.
 * The redaction case uses neither the sink nor the fixture.
 */
#include "platform/Logging.h"
#include "platform/Redaction.h"

#include <gtest/gtest.h>

namespace {

QStringList g_lines;
void collect(LogLevel, const QString &line)
{
    // The level is dropped here; cases tell it from the marker at the start of the line.
    g_lines << line;
}

class LoggingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_lines.clear();
        Logger::setSink(&collect);
        Logger::setMinimumLevel(LogLevel::Trace);
    }
    void TearDown() override
    {
        // Without this, tests run later in the same process would go on filling g_lines.
        Logger::setSink(nullptr);
        Logger::setMinimumLevel(LogLevel::Warning);
    }
};

TEST_F(LoggingTest, LinePrintsMarkerAndItemList)
{
    LOG(LogLevel::Info, "x");
    LOG(LogLevel::Error, "a", 1, 2.5, true, QStringLiteral("q\"uote"));
    ASSERT_EQ(g_lines.size(), 2);
    EXPECT_EQ(g_lines[0], QStringLiteral("\U0001F49A [\"x\"]"));
    EXPECT_EQ(g_lines[1], QStringLiteral("\u2764\uFE0F [\"a\", 1, 2.5, true, \"q\\\"uote\"]"));
}

TEST_F(LoggingTest, StartKeepsOnlyWarningsAndErrors)
{
    Logger::logStart();
    EXPECT_EQ(g_lines, (QStringList{QStringLiteral("\U0001F49B [\"LOG START WARNING\"]"),
                                    QStringLiteral("\u2764\uFE0F [\"LOG START ERROR\"]")}));
    // Emptied so that the start lines don't count. The Info line passed at Trace in the case
    // above, so its absence now shows that logStart raised the threshold.
    g_lines.clear();
    LOG(LogLevel::Info, "x");
    LOG(LogLevel::Debug, "y");
    EXPECT_TRUE(g_lines.isEmpty());
}

TEST(Redaction, MasksSecretsAndKeepsTheRest)
{
    // Keys decide, not values: verifyCode is masked and symbolCode is kept, and the nested map is
    // walked too. The number in a mask is the length of the hidden text, so hunter2 gives 7.
    const QVariantMap params{
        {QStringLiteral("token"), QStringLiteral("eyJhbGci")},
        {QStringLiteral("password"), QStringLiteral("hunter2")},
        {QStringLiteral("verifyCode"), QStringLiteral("123456")},
        {QStringLiteral("symbolCode"), QStringLiteral("EURUSD")},
        {QStringLiteral("pageNo"), 1},
        {QStringLiteral("user"), QVariantMap{{QStringLiteral("idCardNo"), QStringLiteral("X1")},
                                             {QStringLiteral("nickname"), QStringLiteral("n")}}},
    };
    const QVariantMap out = Redaction::redactMap(params);
    EXPECT_EQ(out.value(QStringLiteral("token")).toString(), QStringLiteral("<redacted:8>"));
    EXPECT_EQ(out.value(QStringLiteral("password")).toString(), QStringLiteral("<redacted:7>"));
    EXPECT_EQ(out.value(QStringLiteral("verifyCode")).toString(), QStringLiteral("<redacted:6>"));
    EXPECT_EQ(out.value(QStringLiteral("symbolCode")).toString(), QStringLiteral("EURUSD"));
    EXPECT_EQ(out.value(QStringLiteral("pageNo")).toInt(), 1);
    const QVariantMap user = out.value(QStringLiteral("user")).toMap();
    EXPECT_EQ(user.value(QStringLiteral("idCardNo")).toString(), QStringLiteral("<redacted:2>"));
    EXPECT_EQ(user.value(QStringLiteral("nickname")).toString(), QStringLiteral("n"));

    EXPECT_EQ(Redaction::redactQuery(QStringLiteral("a=1&password=xyz&phone=555")),
              QStringLiteral("a=1&password=<redacted:3>&phone=<redacted:3>"));
}

} // namespace
