#include "base/view/label/TailLabel.h"
#include "base/popup/ShareSheet.h"
#include "base/view/ViewExtensions.h"
#include "class/home/model/NewsModel.h"
#include "class/home/view/news/NewsCell.h"
#include "class/live/model/LiveBroadcastModel.h"
#include "class/live/view/LiveBroadcastCell.h"
#include "class/live/view/LivePlaybackCell.h"
#include "class/user/model/AppLanguage.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/ui/LanguageFonts.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

const QString longTitle =
    QStringLiteral("Weekly outlook on gold, the dollar and the central banks' next rate decisions "
                   "with a look at oil and the indices");

// What a title label draws: every line inside its width, the last one ending in "…" when the text is longer.
void expectEndsWithEllipsis(QLabel *label)
{
    auto *tail = qobject_cast<TailLabel *>(label);
    ASSERT_NE(tail, nullptr) << "the kit's label";
    EXPECT_EQ(tail->text(), longTitle) << "the label keeps the whole text";
    const QStringList lines = tail->shownLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.join(u'|').toStdString();
    const QFontMetrics metrics(tail->font());
    for (const QString &line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), tail->contentsRect().width()) << line.toStdString();
    EXPECT_LE(int(lines.size()) * metrics.lineSpacing(), tail->height() + metrics.lineSpacing() / 2);
}

// Titles too long for their rows end in "…" (announced broadcasts, replays, news), as on the phone.
TEST(TailLabel, TitlesTooLongForTheirRowsEndWithAnEllipsis)
{
    struct Case
    {
        const char *label;
        std::function<std::unique_ptr<QWidget>()> make;
        QSize size;
        const char *titleName;
    };
    const Case cases[] = {
        {"announced broadcast",
         [] {
             auto cell = std::make_unique<LiveBroadcastCell>();
             LiveBroadcastModel model;
             model.title = longTitle;
             cell->setModel(model);
             return std::unique_ptr<QWidget>(std::move(cell));
         },
         QSize(167, 175), "liveTitle"},
        {"replay",
         [] {
             auto cell = std::make_unique<LivePlaybackCell>();
             LiveBroadcastModel model;
             model.title = longTitle;
             model.u_isplayback = true;
             cell->setModel(model);
             return std::unique_ptr<QWidget>(std::move(cell));
         },
         QSize(167, 140), "liveTitle"},
        {"news",
         [] {
             auto cell = std::make_unique<NewsCell>();
             NewsModel model;
             model.title = longTitle;
             cell->setModel(model);
             return std::unique_ptr<QWidget>(std::move(cell));
         },
         QSize(375, int(NewsCell::kHeight)), "newsTitle"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<QWidget> cell = c.make();
        cell->resize(c.size);
        cell->show();
        QCoreApplication::processEvents();
        auto *title = cell->findChild<QLabel *>(QLatin1String(c.titleName));
        ASSERT_NE(title, nullptr);
        expectEndsWithEllipsis(title);
        // It paints what it says it shows.
        const QImage drawn = title->grab().toImage();
        EXPECT_FALSE(drawn.isNull());
    }
}

// A text that fits is drawn whole, one line or wrapped, and a label that is made larger shows it all again.
TEST(TailLabel, FittingTextsAreShownWhole)
{
    struct Case
    {
        const char *label;
        bool wraps;
        QSize size;
        bool cut;
    };
    const Case cases[] = {
        {"one line, wide enough", false, QSize(2000, 20), false},
        {"one line, too narrow", false, QSize(120, 20), true},
        {"wrapped, tall enough", true, QSize(200, 400), false},
        {"wrapped, two lines high", true, QSize(200, 36), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QLabel *label = makeLabel(longTitle, Fonts::system(14), Palette::text());
        std::unique_ptr<QLabel> owner(label);
        label->setWordWrap(c.wraps);
        label->resize(c.size);
        auto *tail = qobject_cast<TailLabel *>(label);
        ASSERT_NE(tail, nullptr);
        EXPECT_EQ(tail->isCut(), c.cut);
        if (c.cut)
            expectEndsWithEllipsis(label);
        else
            EXPECT_EQ(tail->shownLines(), QStringList{longTitle});
    }
}

// A wrapped label whose text draws in a family behind its first one (a CJK or Thai font behind a Latin one) keeps as
// many lines as fit at the height those fonts give them, not at the first family's line spacing.
TEST(TailLabel, LinesInAFamilyBehindTheFirstAreCountedAtTheirOwnHeight)
{
    struct Case
    {
        const char *family;
        QString text;
    };
    const Case cases[] = {
        {"Noto Sans CJK JP", QStringLiteral("マスターランキングとポイントモールとヘルプセンターと入金")},
        {"Noto Sans Thai", QStringLiteral("อันดับมาสเตอร์ ร้านค้าแลกคะแนน ศูนย์ช่วยเหลือ ฝากเงิน ทองคำ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.family);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setFamilies({QStringLiteral("DejaVu Sans"), QLatin1String(c.family)});
        font.setPixelSize(11);
        const QFontMetrics first(font);
        const qreal line = Fonts::lineHeight(font);
        ASSERT_GT(line, first.lineSpacing() + 1) << "the family behind draws taller lines";
        std::unique_ptr<TailLabel> label(qobject_cast<TailLabel *>(makeLabel(c.text, font, Palette::text())));
        // Room for three lines of the first family, two of the one the text draws in.
        label->resize(70, 3 * first.lineSpacing() + 1);
        label->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(label->isCut());
        const QStringList lines = label->shownLines();
        EXPECT_EQ(lines.size(), int(label->height() / line)) << lines.join(u'|').toStdString();
        EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.join(u'|').toStdString();
    }
}

// The first lines of text as a wrapped label breaks it at width in font, the rest dropped.
QString firstLines(const QString &text, const QFont &font, int width, int lines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int end = 0;
    for (QTextLine line = layout.createLine(); line.isValid() && lines-- > 0; line = layout.createLine()) {
        line.setLineWidth(width);
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return text.left(end).trimmed();
}

// A wrapped label as high as linesHeight(n) of its font shows n lines of a longer text, the last ending in "…", and a
// text of n lines whole, in every language of the app, for Latin text (drawn behind a script family) as for the
// language's own; and it is as high as the tallest n lines it holds, not a pixel more, so English keeps its points.
TEST(TailLabel, ASlotOfSomeLinesShowsThemInEveryLanguage)
{
    constexpr int width = 209;
    for (const AppLanguage::Entry &language : AppLanguage::appLanguages()) {
        SCOPED_TRACE(language.code.toStdString());
        ASSERT_TRUE(Localization::shared().setLanguage(language.code));
        LanguageFonts::apply(language.code);
        // A sentence of the language with figures and a Latin letter in it.
        const QString own = localized(QStringLiteral("Trade_Total_Margin_Level_Description")).simplified();
        for (const QFont &font : {Fonts::system(11), Fonts::system(14, QFont::Medium), Fonts::system(16)}) {
            SCOPED_TRACE(font.pixelSize());
            for (int lines = 1; lines <= 4; ++lines) {
                SCOPED_TRACE(lines);
                const int slot = Fonts::linesHeight(font, lines);
                int tallest = 0;
                for (const QString &text : {longTitle, own}) {
                    SCOPED_TRACE(text.left(20).toStdString());
                    const QString longer = QStringList{text, text, text}.join(u' ');
                    std::unique_ptr<TailLabel> cut(qobject_cast<TailLabel *>(makeLabel(longer, font, Palette::text())));
                    cut->setWordWrap(true);
                    cut->resize(width, slot);
                    const QStringList shown = cut->shownLines();
                    EXPECT_EQ(shown.size(), lines) << shown.join(u'|').toStdString();
                    EXPECT_TRUE(shown.last().endsWith(QChar(0x2026))) << shown.join(u'|').toStdString();

                    const QString fitting = firstLines(longer, font, width, lines);
                    std::unique_ptr<TailLabel> whole(
                        qobject_cast<TailLabel *>(makeLabel(fitting, font, Palette::text())));
                    whole->setWordWrap(true);
                    whole->resize(width, slot);
                    EXPECT_FALSE(whole->isCut()) << whole->shownLines().join(u'|').toStdString();
                    EXPECT_EQ(whole->shownLines(), QStringList{fitting});
                    tallest = std::max(tallest, whole->heightForWidth(width));
                }
                EXPECT_EQ(slot, tallest) << "the slot is as high as the lines it holds";
            }
        }
    }
    Localization::shared().setLanguage(QStringLiteral("en"));
    LanguageFonts::apply(QStringLiteral("en"));
}

// How high the lines of text stand in font at width, each on whole pixels, as a label stacks them.
int stackedHeight(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += int(std::ceil(line.height()));
    }
    layout.endLayout();
    return height;
}

// The titles of the rows and sheets that allow a number of lines, in every language of the app and for Latin text as
// for the language's own: a title of those lines is shown whole inside its label, a longer one keeps them, "…" ending
// the last, and they too lie inside the label.
TEST(TailLabel, TitlesKeepTheirLinesInEveryLanguage)
{
    struct Case
    {
        const char *label;
        int lines;
        std::function<std::unique_ptr<QWidget>(const QString &)> make;
        const char *titleName;
    };
    const auto newsRow = [](auto *cell, const QString &title, int height) {
        NewsModel model;
        model.title = title;
        cell->setModel(model);
        cell->resize(375, height);
        return std::unique_ptr<QWidget>(cell);
    };
    const Case cases[] = {
        {"news row", 2, [&](const QString &t) { return newsRow(new NewsCell, t, int(NewsCell::kHeight)); },
         "newsTitle"},
        {"first news row", 1,
         [&](const QString &t) { return newsRow(new NewsLargeImageCell, t, int(NewsLargeImageCell::kHeight)); },
         "newsTitle"},
        {"share sheet", 2, [](const QString &t) { return std::make_unique<ShareSheet>(t, QUrl(), QImage()); },
         "shareTitle"},
    };
    for (const AppLanguage::Entry &language : AppLanguage::appLanguages()) {
        SCOPED_TRACE(language.code.toStdString());
        ASSERT_TRUE(Localization::shared().setLanguage(language.code));
        LanguageFonts::apply(language.code);
        const QString own = localized(QStringLiteral("Trade_Total_Margin_Level_Description")).simplified();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.label);
            for (const QString &text : {longTitle, own}) {
                SCOPED_TRACE(text.left(20).toStdString());
                const QString longer = text + u' ' + text;
                // The title's font and width, from the view with the long title.
                std::unique_ptr<QWidget> view = c.make(longer);
                view->show();
                QCoreApplication::processEvents();
                auto *title = view->findChild<TailLabel *>(QLatin1String(c.titleName));
                ASSERT_NE(title, nullptr);
                const int width = title->contentsRect().width();
                const QStringList shown = title->shownLines();
                EXPECT_EQ(shown.size(), c.lines) << shown.join(u'|').toStdString();
                EXPECT_TRUE(shown.last().endsWith(QChar(0x2026))) << shown.join(u'|').toStdString();
                EXPECT_LE(stackedHeight(firstLines(longer, title->font(), width, c.lines), title->font(), width),
                          title->height());

                const QString fitting = firstLines(longer, title->font(), width, c.lines);
                view = c.make(fitting);
                view->show();
                QCoreApplication::processEvents();
                title = view->findChild<TailLabel *>(QLatin1String(c.titleName));
                ASSERT_NE(title, nullptr);
                EXPECT_FALSE(title->isCut()) << title->shownLines().join(u'|').toStdString();
                EXPECT_EQ(title->shownLines(), QStringList{fitting});
                EXPECT_LE(stackedHeight(fitting, title->font(), width), title->height()) << "its lines drawn whole";
            }
        }
    }
    Localization::shared().setLanguage(QStringLiteral("en"));
    LanguageFonts::apply(QStringLiteral("en"));
}

// What shapes a label's cut, set on a label as a whole.
struct LabelState
{
    QString text = longTitle;
    qreal fontSize = 14;
    QSize size = QSize(200, 36);
    bool wraps = true;
    int margin = 0;
    QMargins contents;
    Qt::TextFormat format = Qt::PlainText;
    int indent = -1;
};

void apply(TailLabel *label, const LabelState &state)
{
    label->setTextFormat(state.format);
    label->setText(state.text);
    label->setFont(Fonts::system(state.fontSize));
    label->setWordWrap(state.wraps);
    label->setMargin(state.margin);
    label->setIndent(state.indent);
    label->setContentsMargins(state.contents);
    label->resize(state.size);
}

std::unique_ptr<TailLabel> labelIn(const LabelState &state)
{
    auto label =
        std::unique_ptr<TailLabel>(qobject_cast<TailLabel *>(makeLabel(QString(), Fonts::system(14), Palette::text())));
    apply(label.get(), state);
    return label;
}

// A label asked and painted once, then changed in one thing that decides whether its text fits or where it is cut,
// answers (cut, lines shown and height) and paints as a label made in the new state does.
TEST(TailLabel, CutLinesAndHeightFollowEveryChangeThatDecidesThem)
{
    const QString shortTitle = QStringLiteral("Gold outlook");
    const auto with = [](auto change) {
        LabelState state;
        change(state);
        return state;
    };
    struct Case
    {
        const char *label;
        LabelState before, after;
        bool cutAfter;
        // Cut before as after, at another place; otherwise the change turns the answer.
        bool cutMoves = false;
    };
    const Case cases[] = {
        {"text made short", {}, with([&](LabelState &s) { s.text = shortTitle; }), false},
        {"text made long", with([&](LabelState &s) { s.text = shortTitle; }), {}, true},
        {"made taller", {}, with([](LabelState &s) { s.size = QSize(200, 400); }), false},
        {"made shorter", with([](LabelState &s) { s.size = QSize(200, 400); }), {}, true},
        {"made narrower, one line", with([](LabelState &s) { s.wraps = false, s.size = QSize(2000, 20); }),
         with([](LabelState &s) { s.wraps = false, s.size = QSize(120, 20); }), true},
        {"made wider, one line", with([](LabelState &s) { s.wraps = false, s.size = QSize(120, 20); }),
         with([](LabelState &s) { s.wraps = false, s.size = QSize(2000, 20); }), false},
        {"smaller font", with([](LabelState &s) { s.size = QSize(2000, 20), s.fontSize = 30; }),
         with([](LabelState &s) { s.size = QSize(2000, 20), s.fontSize = 10; }), false},
        {"larger font", with([](LabelState &s) { s.size = QSize(200, 200), s.fontSize = 10; }),
         with([](LabelState &s) { s.size = QSize(200, 200), s.fontSize = 30; }), true},
        {"wrapping turned on", with([](LabelState &s) { s.wraps = false, s.size = QSize(200, 400); }),
         with([](LabelState &s) { s.size = QSize(200, 400); }), false},
        {"wrapping turned off", with([](LabelState &s) { s.size = QSize(200, 400); }),
         with([](LabelState &s) { s.wraps = false, s.size = QSize(200, 400); }), true},
        {"margin", with([](LabelState &s) { s.text = QStringLiteral("Gold outlook today"), s.wraps = false; }),
         with([](LabelState &s) { s.text = QStringLiteral("Gold outlook today"), s.wraps = false, s.margin = 60; }),
         true},
        {"contents margins",
         with([](LabelState &s) { s.text = QStringLiteral("Gold outlook today"), s.wraps = false; }),
         with([](LabelState &s) {
             s.text = QStringLiteral("Gold outlook today"), s.wraps = false, s.contents = QMargins(120, 0, 0, 0);
         }),
         true},
        {"indent", with([&](LabelState &s) { s.text = shortTitle, s.size = QSize(200, 20); }),
         with([&](LabelState &s) { s.text = shortTitle, s.size = QSize(200, 20), s.indent = 150; }), true},
        {"rich text", {}, with([](LabelState &s) { s.format = Qt::RichText; }), false},
        {"narrower while cut", {}, with([](LabelState &s) { s.size = QSize(150, 36); }), true, true},
        {"another long text", {}, with([](LabelState &s) { s.text = QStringLiteral("Oil ") + longTitle; }), true, true},
        {"larger font while cut, one line", with([](LabelState &s) { s.wraps = false, s.size = QSize(300, 40); }),
         with([](LabelState &s) { s.wraps = false, s.size = QSize(300, 40), s.fontSize = 20; }), true, true},
        {"margin while cut", {}, with([](LabelState &s) { s.margin = 10, s.size = QSize(200, 56); }), true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<TailLabel> label = labelIn(c.before);
        const bool cutBefore = label->isCut();
        const QStringList linesBefore = label->shownLines();
        const int heightBefore = label->heightForWidth(c.after.size.width());
        label->show();
        const QImage before = label->grab().toImage();
        apply(label.get(), c.after);
        QCoreApplication::processEvents();
        std::unique_ptr<TailLabel> fresh = labelIn(c.after);
        fresh->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(cutBefore, c.cutMoves ? c.cutAfter : !c.cutAfter) << "the case turns the answer or moves the cut";
        if (c.cutMoves) {
            EXPECT_NE(linesBefore, fresh->shownLines()) << "the case changes the lines shown";
        }
        EXPECT_EQ(label->isCut(), c.cutAfter);
        EXPECT_EQ(fresh->isCut(), c.cutAfter);
        EXPECT_EQ(label->shownLines(), fresh->shownLines());
        EXPECT_EQ(label->heightForWidth(c.after.size.width()), fresh->heightForWidth(c.after.size.width()))
            << "was " << heightBefore;
        EXPECT_EQ(label->grab().toImage(), fresh->grab().toImage()) << "the changed label paints as a new one";
        EXPECT_FALSE(before.isNull());
    }
}

} // namespace
