#include "platform/ui/FontWarmUp.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>

namespace {

QList<qreal> widths(const QStringList &texts)
{
    QList<qreal> out;
    for (const int size : {10, 14, 18}) {
        QFont font;
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        for (const QString &text : texts)
            out << metrics.horizontalAdvance(text);
    }
    return out;
}

} // namespace

// The launch lists the fonts on a thread of its own while the main thread already builds screens and measures text:
// neither may block the other for good, and text measured meanwhile must measure as it does afterwards.
TEST(FontWarmUp, TextMeasuredWhileTheFontsAreListedMeasuresAsAfterwards)
{
    const QStringList texts{QStringLiteral("Veltra Trading"), QStringLiteral("1.08501"), QStringLiteral("日本語"),
                            QStringLiteral("แบบไทย")};
    QList<qreal> during;
    std::atomic<bool> ranAfterwards = false;
    {
        QFont font;
        font.setPixelSize(14);
        const std::jthread list = FontWarmUp::listFonts(FontWarmUp::loadConfiguration(), font,
                                                        [&ranAfterwards] { ranAfterwards = true; });
        during = widths(texts);
    }
    EXPECT_EQ(during, widths(texts));
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_TRUE(ranAfterwards);
}

// A launch that hands over to the running app ends before it has an application object: the configuration thread
// alone is started and must end with it.
TEST(FontWarmUp, TheConfigurationAloneEndsWithItsOwner)
{
    std::jthread configuration = FontWarmUp::loadConfiguration();
    EXPECT_TRUE(configuration.joinable());
    configuration.join();
    // An empty configuration thread is fine too: the list starts at once.
    const std::jthread list = FontWarmUp::listFonts(std::jthread());
}
