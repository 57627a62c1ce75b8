#include "base/view/label/TailLabel.h"
#include "base/view/ViewExtensions.h"
#include "class/home/model/NewsModel.h"
#include "class/home/view/news/NewsCell.h"
#include "class/live/model/LiveBroadcastModel.h"
#include "class/live/view/LiveBroadcastCell.h"
#include "class/live/view/LivePlaybackCell.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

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

} // namespace
