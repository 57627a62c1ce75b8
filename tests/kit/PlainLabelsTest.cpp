#include "base/text/AttributedString.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "support/HostileTexts.h"
#include "support/QStringPrinter.h"
#include "support/TextLines.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using HostileTexts::shown;

// Server and user texts in the kit's labels, its tags and its toast (which shows the server's error messages) read as
// typed: a tag, a picture or an entity is text, not markup.
TEST(PlainLabels, OutsideTextShowsAsTyped)
{
    QWidget host;
    host.resize(375, 300);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    for (const HostileTexts::Case &c : HostileTexts::cases()) {
        SCOPED_TRACE(c.label);
        QLabel *made = makeLabel(c.text, Fonts::system(14), Palette::text(), &host);
        EXPECT_EQ(shown(made), c.text) << "made with its text";
        QLabel *later = makeLabel(QString(), Fonts::system(14), Palette::text(), &host);
        later->setText(c.text);
        EXPECT_EQ(shown(later), c.text) << "text set afterwards";
        auto *tag = new EdgeLabel(&host);
        tag->setEdge(QMarginsF(7.5, 2, 7.5, 2));
        tag->setText(c.text);
        EXPECT_EQ(shown(tag), c.text) << "tag";
        EdgeLabel *direction = EdgeLabel::directionLabel(CommonTranscationType::buy(), c.text, &host);
        EXPECT_EQ(shown(direction), c.text) << "direction tag with its text";
        QWidget *toast = Toast::show(c.text, &host, 50);
        ASSERT_NE(toast, nullptr);
        EXPECT_TRUE(HostileTexts::showsAsTyped(toast, c.text)) << "toast";
        delete toast;
    }
}

// A label that shows text the app styles itself opts in to rich text and still shows only the words.
TEST(PlainLabels, AttributedTextStillRendersItsRuns)
{
    QLabel *label = makeLabel(QString(), Fonts::system(14), Palette::text());
    TextAttributes bold;
    bold.font = Fonts::system(14, QFont::Bold);
    AttributedString text(QStringLiteral("Pay <now> "));
    text.append(AttributedString(QStringLiteral("$100"), bold));
    text.applyTo(label);
    EXPECT_EQ(shown(label), QStringLiteral("Pay <now> $100"));
    delete label;
}

// A spaced paragraph keeps the alignment it was given: justified lines all reach the right edge, left ones do not.
TEST(PlainLabels, SpacedLinesKeepTheirAlignment)
{
    const QString text = QStringLiteral("You can receive a bonus if other traders follow your orders, amd the greater "
                                        "the number of  followers, the higher the bonus will be.");
    struct Case
    {
        const char *label;
        Qt::Alignment alignment;
        bool justified;
    };
    const Case cases[] = {{"justified", Qt::AlignJustify, true}, {"left", Qt::AlignLeft, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QWidget host;
        host.resize(375, 300);
        QLabel *label = makeLabel(QString(), Fonts::system(12), Palette::text(), &host);
        AttributedString(text, TextAttributes::spacedLines(Fonts::system(12), Palette::text(), c.alignment))
            .applyTo(label);
        label->setGeometry(10, 10, 200, label->heightForWidth(200));
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        EXPECT_GE(drawnLines(label).size(), 3);
        EXPECT_EQ(linesJustified(label), c.justified);
    }
}
