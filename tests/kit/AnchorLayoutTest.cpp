#include "base/layout/AnchorLayout.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A row as the lists build them: a title sized by its text, a value right of it, a fixed badge, a price anchored
// to a view that has no rules here (the header), and a probe whose frame shows whether the layout ran again.
struct AnchoredRow
{
    QWidget container;
    QWidget header{&container};
    QLabel *title = new QLabel(QStringLiteral("EURUSD"), &container);
    QLabel *value = new QLabel(QStringLiteral("1.08520"), &container);
    QLabel *badge = new QLabel(QStringLiteral("BUY"), &container);
    QLabel *price = new QLabel(QStringLiteral("12.50"), &container);
    QWidget *probe = new QWidget(&container);

    AnchoredRow()
    {
        container.resize(375, 120);
        header.setGeometry(0, 0, 375, 30);
        AnchorLayout::make(title).left(leftOf(&container), 15).top(topOf(&container), 40);
        AnchorLayout::make(value).left(rightOf(title), 8).centerY(centerYOf(title));
        AnchorLayout::make(badge).right(rightOf(&container), -15).top(topOf(&container), 40).size(40, 20);
        AnchorLayout::make(price).right(rightOf(&container), -15).top(bottomOf(&header), 4);
        AnchorLayout::make(probe).left(leftOf(&container), 15).top(topOf(&container), 90).size(10, 10);
        container.show();
        QCoreApplication::processEvents();
    }
};

struct RelayoutCase
{
    const char *label;
    std::function<void(AnchoredRow &)> change;
    bool laidOutAgain;
};

// Texts change on every tick, mostly without changing their size: those changes cost no new layout, while every
// change the frames depend on still moves the views.
TEST(AnchorLayout, LaysOutAgainOnlyWhenWhatItReadChanged)
{
    const std::vector<RelayoutCase> cases = {
        {"same text again", [](AnchoredRow &r) { r.value->setText(QStringLiteral("1.08520")); }, false},
        {"a text of the same width", [](AnchoredRow &r) { r.price->setText(QStringLiteral("12.55")); }, false},
        {"a fixed-size view's text grows", [](AnchoredRow &r) { r.badge->setText(QStringLiteral("SELL MORE")); },
         false},
        {"a sized-by-text view grows", [](AnchoredRow &r) { r.title->setText(QStringLiteral("EURUSD.PRO")); }, true},
        {"the anchoring view outside the rules moves", [](AnchoredRow &r) { r.header.setGeometry(0, 0, 375, 50); },
         true},
        {"the container is resized", [](AnchoredRow &r) { r.container.resize(320, 120); }, true},
        {"a rule is added", [](AnchoredRow &r) { AnchorLayout::make(r.badge).top(topOf(&r.container), 44); }, true},
    };
    for (const RelayoutCase &c : cases) {
        SCOPED_TRACE(c.label);
        AnchoredRow row;
        const QRect probeFrame = row.probe->geometry();
        ASSERT_EQ(probeFrame, QRect(15, 90, 10, 10));
        row.probe->move(200, 0); // only a new layout puts it back
        c.change(row);
        QCoreApplication::processEvents();
        // What a row does after setting its texts.
        AnchorLayout::of(&row.container)->applyIfChanged();
        EXPECT_EQ(row.probe->geometry() == probeFrame, c.laidOutAgain);
        // Whichever way, the frames are those of a full layout.
        const auto frames = AnchorLayout::of(&row.container)->solve(row.container.width(), row.container.height());
        for (QWidget *view : {static_cast<QWidget *>(row.title), static_cast<QWidget *>(row.value),
                              static_cast<QWidget *>(row.badge), static_cast<QWidget *>(row.price)}) {
            const QRectF f = frames.value(view);
            EXPECT_EQ(view->geometry(), QRect(qRound(f.x()), qRound(f.y()), qRound(f.width()), qRound(f.height())))
                << view->metaObject()->className() << " " << qPrintable(static_cast<QLabel *>(view)->text());
        }
    }
}

// A card in a card in a page, each sized by what it holds; the innermost wrapped text is pinned top and bottom, so
// only a solve without the card's height reads it. A longer text must still grow every container around it.
TEST(AnchorLayout, APinnedTextThatWrapsGrowsItsContainers)
{
    QWidget page;
    auto *outer = new QWidget(&page);
    auto *inner = new QWidget(outer);
    auto *text = new QLabel(QStringLiteral("Short"), inner);
    text->setWordWrap(true);
    AnchorLayout::make(outer).left(leftOf(&page)).right(rightOf(&page)).top(topOf(&page), 10);
    AnchorLayout::make(inner)
        .left(leftOf(outer), 10)
        .right(rightOf(outer), -10)
        .top(topOf(outer), 8)
        .bottom(bottomOf(outer), -8);
    AnchorLayout::make(text).left(leftOf(inner)).right(rightOf(inner)).top(topOf(inner), 4).bottom(bottomOf(inner), -4);
    page.resize(200, 600);
    page.show();
    QCoreApplication::processEvents();
    const int oneLine = text->height();
    ASSERT_GT(oneLine, 0);
    ASSERT_EQ(outer->height(), oneLine + 24);

    text->setText(QStringLiteral("A much longer text that takes several lines at this width"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_GT(text->height(), oneLine);
    EXPECT_EQ(text->height(), text->heightForWidth(text->width()));
    EXPECT_EQ(inner->height(), text->height() + 8);
    EXPECT_EQ(outer->height(), inner->height() + 16);
}

} // namespace
