#include "ShownTexts.h"
#include "extension/ui/Fonts.h"
#include "platform/Localization.h"
#include "platform/ui/LanguageFonts.h"
#include "support/QStringPrinter.h"

#include <QFontDatabase>
#include <QGuiApplication>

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
             l->resize(80, 20);
             return l;
         },
         true,
         {}},
        {"a wrapping label with room for its lines",
         [&](QWidget *p) {
             auto *l = new QLabel(longText, p);
             l->setWordWrap(true);
             l->resize(120, 300);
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
             b->resize(QFontMetrics(b->font()).horizontalAdvance(QStringLiteral("einzahlen")) + 4, 80);
             return b;
         },
         false,
         {}},
        {"a button whose title fits it, pushed past its parent's right edge",
         [](QWidget *p) {
             auto *b = new KitButton(p);
             b->setTitle(QStringLiteral("Buy"));
             b->setGeometry(p->width() - 100, 0, 220, 40);
             return b;
         },
         true,
         {}},
        {"a character no font has",
         [](QWidget *p) {
             auto *l = new QLabel(QStringLiteral("A\u0378B"), p);
             l->resize(200, 30);
             return l;
         },
         false,
         {QStringLiteral("U+0378")}},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QWidget> widget(c.make(&window));
        widget->show();
        const QList<ShownText> shown = ShownTexts::collect(&window);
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
        EXPECT_EQ(families.first(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()) << c.code;
        const bool latin = code == QLatin1String("vi") || code == QLatin1String("de") || code == QLatin1String("pt-PT");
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
