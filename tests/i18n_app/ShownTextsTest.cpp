/*
 * Tests the measuring that the screen checks rest on: whether a text counts as cut, which
 * characters have no glyph, and where its ink falls. The first test hangs one widget at a time in
 * a window and reads it back through ShownTexts::collect(). The font tests look for missing glyphs
 * and compare font families between languages, and the last test compares the ink
 * DrawnTexts::layOut() reckons with the pixels a QPainter leaves on a picture. Tests that switch
 * the language go back to English at the end, since the setting is shared by the process.
 */
#include "ShownTexts.h"
#include "base/view/KitButton.h"
#include "base/view/OneLineLabel.h"
#include "base/view/label/TailLabel.h"
#include "base/view/scroll/ScrollView.h"
#include "extension/ui/Fonts.h"
#include "platform/Localization.h"
#include "platform/ui/LanguageFonts.h"
#include "support/QStringPrinter.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// What the screen checks call cut and undrawable, on single widgets of known size.
namespace {

TEST(ShownTexts, FindsCutTextsAndMissingGlyphs)
{
    QWidget window;
    window.resize(375, 400);
    struct Case
    {
        const char *label;
        std::function<QWidget *(QWidget *)> make;
        bool cut;
        QStringList missing;
    };
    const QString longText = QStringLiteral("Mindesteinzahlungsbetrag überschritten");
    const Case cases[] = {
        {"a label wider than its text",
         [](QWidget *p) {
             auto *l = new QLabel(QStringLiteral("Save"), p);
             l->resize(200, 30);
             return l;
         },
         false,
         {}},
        {"a label narrower than its text",
         [&](QWidget *p) {
             auto *l = new QLabel(longText, p);
             l->resize(60, 30);
             return l;
         },
         true,
         {}},
        {"a wrapping label too low for its lines",
         [&](QWidget *p) {
             auto *l = new QLabel(longText + u' ' + longText, p);
             l->setWordWrap(true);
             // Here the height cuts: at a width of 80 the doubled text wraps to more lines than 20
             // pixels can hold.
             l->resize(80, 20);
             return l;
         },
         true,
         {}},
        {"a wrapping label with room for its lines",
         [&](QWidget *p) {
             auto *l = new QLabel(longText, p);
             l->setWordWrap(true);
             l->resize(260, 300);
             return l;
         },
         false,
         {}},
        {"a one-line label that elides",
         [&](QWidget *p) {
             auto *l = new OneLineLabel(p);
             l->resize(60, 30);
             l->setFullText(longText);
             return l;
         },
         true,
         {}},
        {"a kit button that elides its title",
         [&](QWidget *p) {
             auto *b = new KitButton(p);
             b->setTitle(longText);
             b->resize(60, 30);
             return b;
         },
         true,
         {}},
        {"a kit button that wraps its title into its height",
         [&](QWidget *p) {
             auto *b = new KitButton(p);
             b->setTitle(QStringLiteral("Jetzt einzahlen"));
             // As wide as the word "einzahlen" plus 4 pixels, so both words cannot share a line
             // and the title needs two; 80 pixels of height hold them.
             b->resize(QFontMetrics(b->font()).horizontalAdvance(QStringLiteral("einzahlen")) + 4, 80);
             return b;
         },
         false,
         {}},
        {"a button whose title fits it, pushed past its parent's right edge",
         [](QWidget *p) {
             auto *b = new KitButton(p);
             b->setTitle(QStringLiteral("Buy"));
             // The window is 375 wide, so the button starts at 275 and ends at 495. Its middle,
             // 385, already lies outside the window, so the window clips a title the button itself
             // has room for.
             b->setGeometry(p->width() - 100, 0, 220, 40);
             return b;
         },
         true,
         {}},
        {"a label whole in itself, cut by the card that holds it",
         [](QWidget *p) {
             auto *card = new QWidget(p);
             card->setGeometry(0, 0, 200, 30);
             auto *l = new QLabel(QStringLiteral("Margin level"), card);
             // The label reaches from 20 to 40 in a card that ends at 30, so its lower half is
             // clipped although its own box holds the text.
             l->setGeometry(0, 20, 200, 20);
             return card;
         },
         true,
         {}},
        {"a row half scrolled out of its list",
         [](QWidget *p) {
             auto *list = new ScrollView(p);
             list->setGeometry(0, 0, 200, 30);
             list->setContentSize({200, 100});
             auto *l = new QLabel(QStringLiteral("Margin level"), list->contentView());
             // The same geometry as the card above, but here the user can scroll the rest into
             // view, so it must not count as cut.
             l->setGeometry(0, 20, 200, 20);
             return list;
         },
         false,
         {}},
        {"a wrapping label that ends its last line with an ellipsis",
         [&](QWidget *p) {
             auto *l = new TailLabel(longText + u' ' + longText, p);
             l->setWordWrap(true);
             // Room for two lines and 2 pixels over, while the text needs more at this width.
             l->resize(90, 2 * QFontMetrics(l->font()).lineSpacing() + 2);
             return l;
         },
         true,
         {}},
        {"a character no font has",
         [](QWidget *p) {
             // U+0378 is not assigned to a character in Unicode, so fonts have no glyph for it,
             // while the A and B around it must not be reported.
             auto *l = new QLabel(QStringLiteral("A\u0378B"), p);
             l->resize(200, 30);
             return l;
         },
         false,
         {QStringLiteral("U+0378")}},
    };
    for (const Case &c : cases) {
        // Deleting the widget at the end of each round takes it out of the window, so the next
        // case starts with an empty one.
        std::unique_ptr<QWidget> widget(c.make(&window));
        widget->show();
        const QList<ShownText> shown = ShownTexts::collect(&window);
        // Guards shown[0] below, and also fails when a text is found twice or a former case has
        // left one behind.
        ASSERT_EQ(shown.size(), 1) << c.label;
        EXPECT_EQ(shown[0].cut, c.cut) << c.label;
        EXPECT_EQ(shown[0].missingGlyphs, c.missing) << c.label;
    }
}

// The fonts of each script the catalogue needs are installed and reached from the kit's fonts: nothing draws as a
// box in any language.
TEST(LanguageFonts, EveryCatalogueScriptHasAFont)
{
    struct Case
    {
        const char *code;
        QString sample;
    };
    const Case cases[] = {
        {"zh-Hans", QStringLiteral("简体中文 平仓")}, {"ja", QStringLiteral("日本語 ポジション")},
        {"ko", QStringLiteral("한국인 포지션")},      {"th", QStringLiteral("แบบไทย ปิดสถานะ")},
        {"hi", QStringLiteral("हिंदी पोज़िशन")},        {"vi", QStringLiteral("Việt nam Đóng lệnh")},
        {"de", QStringLiteral("Größe Übernehmen")},   {"pt-PT", QStringLiteral("Português Posição")},
    };
    for (const Case &c : cases) {
        const QString code = QLatin1String(c.code);
        Localization::shared().insertTexts(code, {{QStringLiteral("T_Font"), c.sample}});
        ASSERT_TRUE(Localization::shared().setLanguage(code)) << c.code;
        EXPECT_EQ(ShownTexts::missingGlyphs(Fonts::system(15), c.sample), QStringList()) << c.code;
        EXPECT_EQ(ShownTexts::missingGlyphs(Fonts::din(15), c.sample), QStringList()) << c.code;
        const QStringList families = LanguageFonts::families(code);
        // The system's general font has to come first, so that what it can draw looks the same in
        // each language; script fonts follow as fallbacks.
        EXPECT_EQ(families.first(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()) << c.code;
        const bool latin = code == QLatin1String("vi") || code == QLatin1String("de") || code == QLatin1String("pt-PT");
        // For vi, de and pt-PT the list must hold that one family alone, and for the other codes
        // at least one more.
        EXPECT_EQ(families.size() > 1, !latin) << c.code << ": " << families.join(u", ").toStdString();
    }
    Localization::shared().setLanguage(QStringLiteral("en"));
}

// Chinese and Japanese share ideographs but each draws them with its own font.
TEST(LanguageFonts, HanCharactersFollowTheLanguage)
{
    const QStringList chinese = LanguageFonts::scriptFamilies(QStringLiteral("zh-Hans"));
    const QStringList japanese = LanguageFonts::scriptFamilies(QStringLiteral("ja"));
    ASSERT_FALSE(chinese.isEmpty());
    ASSERT_FALSE(japanese.isEmpty());
    EXPECT_NE(chinese.first(), japanese.first());
}

} // namespace

namespace {

// Where the painter really puts ink: the rows and columns of a picture it drew on that differ from the paper.
QRectF paintedInk(const QFont &font, const QRectF &box, int flags, const QString &text)
{
    // Much larger than the box, and with clipping off, so ink that runs over the box still lands
    // on the picture and is counted.
    QImage image(600, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter is closed with this scope, before the pixels are read.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(box, flags | Qt::TextDontClip, text);
    }
    // The bounds start inside out, so the first inked pixel sets all four; right stays at -1 when
    // there is none.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // White is 255; the few faintest shades of antialiasing are taken for paper.
            if (qGray(image.pixel(x, y)) < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Both ends are inclusive, hence the 1: ink in columns 10 to 14 is 5 wide.
    return right < 0 ? QRectF() : QRectF(left, top, right - left + 1, bottom - top + 1);
}

// The ink the collector reckons a text paints is where the painter paints it, in every script the catalogue draws and
// in boxes lower than the text's lines, which is what the screen checks judge clipping by.
TEST(DrawnTexts, InkIsWhereThePainterPutsIt)
{
    struct Case
    {
        const char *code;
        QString text;
        int flags;
    };
    const Case cases[] = {
        {"en", QStringLiteral("Margin level 1.08774"), Qt::AlignLeft | Qt::AlignVCenter},
        {"hi", QStringLiteral("ओपन कीमत"), Qt::AlignLeft | Qt::AlignVCenter},
        {"hi", QStringLiteral("Gold and the dollar ओपन कीमत"), Qt::AlignHCenter | Qt::AlignVCenter},
        {"th", QStringLiteral("ต่ำสุด ที่ฉันโพสต์"), Qt::AlignRight | Qt::AlignVCenter},
        {"ja", QStringLiteral("0日チェックイン済み"), Qt::AlignLeft | Qt::AlignTop},
        {"vi", QStringLiteral("Các ngân hàng trung ương đã nói gì và vàng có thể đi về đâu"),
         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QLatin1String(c.code);
        // A table already there is kept, and a one-entry table is added only for a code that is
        // refused.
        if (!Localization::shared().setLanguage(code)) {
            Localization::shared().insertTexts(code, {{QStringLiteral("T_Ink"), c.text}});
            ASSERT_TRUE(Localization::shared().setLanguage(code));
        }
        LanguageFonts::apply(code);
        const QFont font = Fonts::system(13);
        // Starts on half a pixel and is only 12 high, less than a line at size 13, so the
        // alignment has to place lines that overflow it.
        const QRectF box(100.5, 100, 150, 12);
        const QRectF painted = paintedInk(font, box, c.flags, c.text);
        const QRectF reckoned = DrawnTexts::layOut(font, box, c.flags, c.text).ink;
        ASSERT_FALSE(painted.isEmpty());
        // Outlines reach a little past the faintest pixel they light.
        EXPECT_NEAR(reckoned.top(), painted.top(), 1.5) << c.text.toStdString();
        EXPECT_NEAR(reckoned.bottom(), painted.bottom(), 1.5) << c.text.toStdString();
        EXPECT_NEAR(reckoned.left(), painted.left(), 1.5) << c.text.toStdString();
        EXPECT_NEAR(reckoned.right(), painted.right(), 1.5) << c.text.toStdString();
    }
    Localization::shared().setLanguage(QStringLiteral("en"));
    LanguageFonts::apply(QStringLiteral("en"));
}

} // namespace
