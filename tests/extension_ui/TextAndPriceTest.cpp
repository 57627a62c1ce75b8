/*
 * Covers how text is measured, how prices are styled and how figures are fitted to a width.
 * Measuring is checked through relations between sizes, because exact pixels vary with the
 * installed fonts, and through a replaceable measurer that records the font it is given. Prices
 * are split into spans that are inspected directly and then rendered in labels. The fitted font is
 * compared with a plain search over the same sizes.
 */
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "extension/ui/PriceText.h"
#include "extension/ui/TextMeasure.h"
#include "support/Screenshots.h"

#include "support/QStringPrinter.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(TextMeasureTest, MeasuresInTheMeasuringFont)
{
    EXPECT_EQ(TextMeasure::textSize(QString(), 14, QSizeF(200, 100)).width(), 0.0);
    const QSizeF one = TextMeasure::textSize(QStringLiteral("Add trading symbol"), 14, QSizeF(1000, 1000));
    EXPECT_GT(one.width(), 0.0);
    EXPECT_GT(one.height(), 0.0);
    // A narrow box wraps the text into more lines, and the height never passes the limit.
    const QSizeF narrow = TextMeasure::textSize(QStringLiteral("Add trading symbol"), 14, QSizeF(40, 1000));
    EXPECT_LE(narrow.width(), 40.0);
    EXPECT_GT(narrow.height(), one.height());
    EXPECT_LE(TextMeasure::textSize(QStringLiteral("Add trading symbol"), 14, QSizeF(40, 10)).height(), 10.0);

    const QString paragraph = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    // The huge height stands for no limit. The text has no spaces, so it has to break inside the
    // word to fit a width of 60, and the extra spacing of 6 then widens the gaps between lines.
    const double tight = TextMeasure::textHeight(paragraph, QSizeF(60, 1e9), 12, 0);
    const double spaced = TextMeasure::textHeight(paragraph, QSizeF(60, 1e9), 12, 6);
    EXPECT_GT(spaced, tight);

    QFont seen;
    TextMeasure::setMeasurer([&seen](const QString &, const QFont &font, const QSizeF &, double, bool) {
        seen = font;
        return QSizeF(1, 2);
    });
    EXPECT_EQ(TextMeasure::textSize(QStringLiteral("x"), 15, QSizeF(100, 100)), QSizeF(1, 2));
    EXPECT_EQ(seen, Fonts::pingFang(15));
    // The lambda refers to the local variable seen, so it has to be removed before the test
    // returns.
    TextMeasure::setMeasurer({});
}

TEST(PriceTextTest, EmphasisesTheLastDigits)
{
    struct Case
    {
        const char *price;
        QStringList texts;
        QList<int> sizes;
        double lastOffset;
    };
    // Up to two fraction digits are enlarged to 16. With three or five decimals the last digit is
    // set apart, small and raised by 5: 1.23456 splits into 1.23, 45 and 6. Text without fraction
    // digits or with two points stays in one span.
    const Case cases[] = {
        {"1.23456", {"1.23", "45", "6"}, {13, 16, 13}, 5},
        {"123.45", {"123.", "45"}, {13, 16}, 0},
        {"0.5", {"0.", "5"}, {13, 16}, 0},
        {"1.234", {"1.", "23", "4"}, {13, 16, 13}, 5},
        {"100", {"100"}, {13}, 0},
        {"5.", {"5."}, {13}, 0},
        {"1.2.3", {"1.2.3"}, {13}, 0},
    };
    for (const Case &c : cases) {
        const AttributedText text = formatPriceAttributed(QString::fromLatin1(c.price), Palette::green());
        QStringList texts;
        QList<int> sizes;
        for (const AttributedText::Span &span : text.spans()) {
            texts << span.text;
            sizes << span.font.pixelSize();
            EXPECT_EQ(span.color, Palette::green()) << c.price;
        }
        EXPECT_EQ(texts, c.texts) << c.price;
        EXPECT_EQ(sizes, c.sizes) << c.price;
        EXPECT_EQ(text.spans().last().baselineOffset, c.lastOffset) << c.price;
        // Splitting must lose nothing: the joined spans give back the input.
        EXPECT_EQ(text.plainText(), QString::fromLatin1(c.price));
    }
}

TEST(PriceTextTest, LabelShowsTheRichText)
{
    QWidget box;
    box.setStyleSheet(QStringLiteral("background: white;"));
    auto *layout = new QVBoxLayout(&box);
    // The last price carries markup of its own, which must appear as text and not as bold type.
    const char *prices[] = {"1.23456", "123.45", "<b>7</b>.12"};
    for (const char *price : prices) {
        // The labels and the layout belong to box, which deletes them when it goes out of scope.
        auto *label = new QLabel(&box);
        label->setTextFormat(Qt::RichText);
        label->setText(formatPriceAttributed(QString::fromLatin1(price), Palette::decrease()).toHtml());
        layout->addWidget(label);
    }
    box.resize(200, 120);
    // Children are listed in order of creation, so the last label is the one with the markup.
    auto *escaped = box.findChildren<QLabel *>().last();
    EXPECT_FALSE(escaped->text().contains(QStringLiteral("<b>")));
    Screenshots::save(&box, QStringLiteral("price_text"));
}

// The fitted figure font must be the one a walk down from the largest size in half points would find, for texts
// of every length and every width from nothing to more than enough.
TEST(FittedFontTest, FindsTheLargestSizeThatFits)
{
    struct Case
    {
        const char *label;
        QString text;
        qreal largest;
        qreal smallest;
    };
    const Case cases[] = {
        {"stop loss / take profit", QStringLiteral("1.08452/1.09917"), 14, 9},
        {"none set", QStringLiteral("--/--"), 14, 9},
        {"long figure", QStringLiteral("123456789.123456/987654321.654321"), 14, 9},
        {"ranking chip", QStringLiteral("Profit 1234.56%"), 12, 8},
        {"empty", QString(), 12, 8},
    };
    for (const Case &c : cases) {
        // The slow reference: step down by 0.5 from the largest size and take the first that fits,
        // or the smallest if none does. Halves are exact in binary, so the loop reaches the
        // smallest size itself.
        const auto walked = [&](qreal width) {
            for (qreal size = c.largest; size >= c.smallest; size -= 0.5) {
                if (QFontMetricsF(Fonts::din(size)).horizontalAdvance(c.text) <= width)
                    return Fonts::din(size);
            }
            return Fonts::din(c.smallest);
        };
        const qreal full = QFontMetricsF(Fonts::din(c.largest)).horizontalAdvance(c.text);
        // Starts at -1, where not even empty text fits and the smallest size is expected, and runs
        // past the full width, where the largest is.
        for (qreal width = -1; width <= full + 2; width += 0.5) {
            SCOPED_TRACE(testing::Message() << c.label << " width " << width);
            EXPECT_EQ(Fonts::fittedDin(c.text, width, c.largest, c.smallest), walked(width));
        }
    }
}
