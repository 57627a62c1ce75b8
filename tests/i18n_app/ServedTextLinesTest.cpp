/*
 * Puts texts served in several languages into the real home, user centre, category, live and task
 * widgets, lays them out, and measures whether they fit. The fixture makes the parameter's
 * language current and applies its fonts before a widget is built, because both decide how wide a
 * text comes out. A test then takes its strings through served(), shows the widget, runs the
 * pending events so that layout settles, and reads the geometry back. Language and fonts are
 * shared by the whole process, so each test ends by going back to English.
 */
#include "ServedTexts.h"
#include "base/view/label/TailLabel.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "class/home/view/home/HomeEnteranceView.h"
#include "class/live/view/LiveDescriptionLabel.h"
#include "class/live/view/LiveInfoView.h"
#include "class/task/view/TaskActionButton.h"
#include "class/task/view/TaskCell.h"
#include "class/user/model/AppLanguage.h"
#include "class/user/view/UserCentreCells.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "platform/ui/LanguageFonts.h"
#include "support/QStringPrinter.h"
#include "support/TextLines.h"
#include "support/TitleFit.h"

#include <QApplication>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// The texts the broker serves in each language, shown where their screens show them: each label keeps to its lines,
// and within them shows its text whole when the text fits, in the fonts the language draws it in.
namespace {

// How many lines a label's text wraps to at the label's width, in the label's own font.
int wrappedLines(const QLabel *label)
{
    // Counted with a layout of its own rather than asked of the label, so that the label's cutting
    // can be checked against an independent figure. A word wider than the label is broken inside
    // itself instead of running over.
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // createLine() returns an invalid line once the text is used up. The width has to be set
    // before the next call, since it decides where the next line begins.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// A label limited to maxLines: a text that fits them is drawn whole and inside the view that holds the label; a
// longer one is cut on its last line with "…".
void expectKeepsToItsLines(QLabel *label, int maxLines, QWidget *holder)
{
    SCOPED_TRACE(label->text().toStdString());
    auto *tail = qobject_cast<TailLabel *>(label);
    // ASSERT_NE leaves only this helper when the label is of another class; the calling test goes
    // on with its next label.
    ASSERT_NE(tail, nullptr);
    const QStringList shown = tail->shownLines();
    EXPECT_LE(shown.size(), maxLines) << shown.join(u'|').toStdString();
    const QRect inHolder(label->mapTo(holder, QPoint()), label->size());
    // The independent count picks the branch: with maxLines 2, a text that wraps to two lines must
    // be whole, and one that wraps to three must show exactly two with the ellipsis on the second.
    if (wrappedLines(label) <= maxLines) {
        EXPECT_FALSE(tail->isCut()) << "fits in " << maxLines << " lines, yet shows " << shown.join(u'|').toStdString();
        EXPECT_EQ(shown, QStringList{label->text()});
        // One line is judged by its width, as the language walks judge it.
        if (label->wordWrap()) {
            // One pixel of slack for rounding to whole pixels.
            EXPECT_GE(label->height() + 1, label->heightForWidth(label->width())) << "its lines drawn whole";
        }
        EXPECT_TRUE(QRect(QPoint(), holder->size()).contains(inHolder))
            << "the label runs out of its slot: " << inHolder.bottom() << " of " << holder->height();
    } else {
        EXPECT_TRUE(tail->isCut());
        EXPECT_EQ(shown.size(), maxLines) << shown.join(u'|').toStdString();
        EXPECT_TRUE(!shown.isEmpty() && shown.last().endsWith(QChar(0x2026))) << shown.join(u'|').toStdString();
    }
}

class ServedTextLines : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        code = QLatin1String(GetParam());
        // The table of the language, or none (English): the fonts follow the code either way.
        Localization::shared().setLanguage(code);
        // A code with no table does not become the current language. One throwaway entry is enough
        // to have it accepted, and the assertion stops the test if it is not.
        if (Localization::shared().currentLanguage() != code) {
            Localization::shared().insertTexts(code, {{QStringLiteral("T_Lines"), QStringLiteral("-")}});
            ASSERT_TRUE(Localization::shared().setLanguage(code));
        }
        LanguageFonts::apply(code);
    }
    void TearDown() override
    {
        Localization::shared().setLanguage(QStringLiteral("en"));
        LanguageFonts::apply(QStringLiteral("en"));
    }
    QString served(const char *english) const { return ServedTexts::translated(QLatin1String(english), code); }
    // A title of thirty characters in the language's script (marks that sit on a letter not counted): its served
    // text, repeated.
    QString thirtyCharacters(const char *english) const
    {
        // The added space parts the repeats and gives a place to wrap. It also keeps the source
        // from being empty, so the modulo below has a divisor, and gives at least one counted
        // character per round, so the loop ends.
        const QString source = served(english) + u' ';
        QString text;
        // i walks the source round and round while letters counts only what is not a non-spacing
        // mark. "Master ranking " has 15 characters, so English gets it exactly twice; a Thai text
        // with marks above or below its letters comes out longer than 30 code units.
        for (int i = 0, letters = 0; letters < 30; ++i) {
            const QChar c = source.at(i % source.size());
            text += c;
            if (c.category() != QChar::Mark_NonSpacing)
                ++letters;
        }
        return text;
    }
    QString code;
};

TEST_P(ServedTextLines, HomeEntrancesShowTwoLinesOfTheirFont)
{
    QList<MenuModel> menus;
    for (const char *name : {"Deposit", "Master ranking", "Gold", "Points mall", "Help centre"}) {
        MenuModel menu;
        menu.menuName = served(name);
        menus.append(menu);
    }
    // Kept last, so that its cell is the one at menus.size() - 1, which must be cut in each
    // language tested.
    MenuModel longest;
    longest.menuName = thirtyCharacters("Master ranking");
    menus.append(longest);
    std::unique_ptr<HomeEnteranceView> view(HomeEnteranceView::create(menus));
    view->show();
    QCoreApplication::processEvents();
    const QList<HomeEnteranceGirdView *> slots = view->gridViews();
    // More cells than menus are allowed, but fewer would make the loop index past the end.
    ASSERT_GE(slots.size(), menus.size());
    for (int i = 0; i < menus.size(); ++i)
        expectKeepsToItsLines(slots[i]->titleLabel(), 2, slots[i]);
    EXPECT_TRUE(qobject_cast<TailLabel *>(slots[menus.size() - 1]->titleLabel())->isCut())
        << "a thirty-character title is longer than two lines";
}

TEST_P(ServedTextLines, MeMenusShowTheirTitleAndTwoLinesOfDescription)
{
    const std::pair<const char *, const char *> menus[] = {
        {"Capital records", "Deposits and withdrawals"},
        {"Price alerts", "All your alerts in one place"},
        {"Task center", "Daily tasks, treasure chests and points"},
        {"Daily sign-in", "Sign in every day for points"},
        {"Help centre", "Answers to common questions, guides and the trading rules of the broker"},
    };
    for (const auto &[name, desc] : menus) {
        UserHorizontalItemCell cell;
        cell.resize(375 / 2, int(UserHorizontalItemCell::height()));
        MenuModel menu;
        menu.menuName = served(name);
        menu.desc = served(desc);
        cell.setModel(menu);
        cell.show();
        QCoreApplication::processEvents();
        expectKeepsToItsLines(cell.titleLabel(), 1, &cell);
        expectKeepsToItsLines(cell.subTitleLabel(), 2, &cell);
    }
}

TEST_P(ServedTextLines, CategoryNamesShowWholeOnTheirLine)
{
    SegmentedTitleBar bar;
    bar.resize(375, 40);
    for (const char *name : {"Forex", "Metals", "Crypto", "Indices"})
        bar.dataSource.titles << served(name);
    bar.dataSource.titleNormalFont = Fonts::system(13);
    bar.dataSource.titleSelectedFont = Fonts::system(16, QFont::DemiBold);
    bar.dataSource.titleNormalColor = Palette::subText();
    bar.dataSource.titleSelectedColor = Palette::theme();
    bar.reloadData();
    bar.show();
    QCoreApplication::processEvents();
    // Comparing with an empty list instead of counting makes a failure print the titles that were
    // cut.
    EXPECT_EQ(cutTitles(&bar), QStringList());
    for (int i = 0; i < bar.dataSource.titles.size(); ++i) {
        QTextLayout line(bar.dataSource.titles[i], bar.titleFont(i));
        line.beginLayout();
        const double height = line.createLine().height();
        line.endLayout();
        EXPECT_LE(height, bar.height()) << bar.dataSource.titles[i].toStdString();
    }
}

TEST_P(ServedTextLines, TheLiveDescriptionIsAsTallAsItsLines)
{
    LiveInfoView view;
    LivePlaybackModel model;
    model.title = QStringLiteral("Gold and the dollar this week");
    model.status = QStringLiteral("LIVING");
    model.subheading =
        served("What the central banks said, and where gold may go next. Ask your questions in the chat.");
    view.model = model;
    view.setupUI();
    view.show();
    QCoreApplication::processEvents();
    LiveDescriptionLabel *description = view.infoLabel();
    ASSERT_TRUE(description->isVisible());
    const QRect area(description->mapTo(&view, QPoint()), description->size());
    EXPECT_TRUE(QRect(QPoint(), view.size()).contains(area)) << "the description runs out of the view";
    const QList<DrawnLine> lines = drawnLines(description);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_LT(lines.last().bottom, description->height()) << "its last line is drawn inside it";
    // The text is measured 30 narrower than the label and needs 5 more in height than it takes.
    // The half pixel forgives rounding the label to whole pixels: a text 48.4 high asks for 53.4,
    // and a label of 53 passes.
    EXPECT_GE(description->height() + 0.5, description->textHeight(description->width() - 30) + 5);
}

// The task centre's rows in every language of the app's catalogue.
class ServedTaskTextLines : public ServedTextLines
{
};

// A task row shows its title whole on its one line, its reward beside it and clear of the button, and its condition
// in no more lines than the English one takes.
TEST_P(ServedTaskTextLines, TaskRowsShowTheirTitleWholeBesideTheReward)
{
    const struct
    {
        const char *name;
        const char *condition;
        const char *level;
    } tasks[] = {
        {"Verify your e-mail", "Confirm the address you signed up with", ""},
        {"Make your first deposit", "Deposit at least $100 to a live account", ""},
        {"Trade with your voucher", "Place one order with the new-user voucher", ""},
        {"Sign in today", "Sign in on the calendar", ""},
        {"Open a trade", "Open one position of any size today", "1"},
        {"Check the markets", "Look at the quotes of three symbols", ""},
        {"Sign in three days", "Sign in on three days of this week", "2"},
        {"Trade five lots", "Trade five lots in total this week", "2"},
        {"Invite friends", "Invite a friend to open an account", ""},
    };
    // Only the condition is filled in, so two heights from here differ by their conditions alone
    // and not by title or reward.
    const auto heightOf = [](const QString &condition) {
        TaskModel model;
        model.conditionDescribe = condition;
        return TaskCell::heightFor(model, 375);
    };
    for (const auto &t : tasks) {
        TaskModel model;
        model.missionName = served(t.name);
        model.conditionDescribe = served(t.condition);
        model.level = QLatin1String(t.level);
        model.reward = QStringLiteral("100");
        model.rewardIcon = QStringLiteral("qrc:/missing.png");
        model.status = QStringLiteral("INIT");
        SCOPED_TRACE(model.titleText().toStdString());
        // An untranslated condition would pass the height comparison below without testing
        // anything, as it would be compared with itself.
        if (code != u"en") {
            EXPECT_NE(model.conditionDescribe, QLatin1String(t.condition)) << "served in the language";
        }
        TaskCell cell;
        // Widget sizes are whole pixels, so the height is rounded up; cutting off the fraction
        // would leave the row lower than it asked to be.
        cell.resize(375, int(std::ceil(TaskCell::heightFor(model, 375))));
        cell.setModel(model);
        cell.show();
        QCoreApplication::processEvents();
        const QLabel *title = cell.titleL();
        EXPECT_GE(title->width(), QFontMetrics(title->font()).horizontalAdvance(title->text())) << "the title is cut";
        const QRect reward(cell.amountView()->mapTo(&cell, QPoint()), cell.amountView()->size());
        const QRect button(cell.actionB()->mapTo(&cell, QPoint()), cell.actionB()->size());
        EXPECT_TRUE(cell.amountView()->isVisible());
        EXPECT_LE(reward.right(), button.left()) << "the reward runs into the button";
        // Both heights are taken in the fonts of the language under test, so that a taller font
        // alone does not fail the row.
        EXPECT_LE(heightOf(model.conditionDescribe), heightOf(QLatin1String(t.condition)))
            << model.conditionDescribe.toStdString() << " takes more lines than the English";
    }
}

// Test names may hold only letters, digits and underscores, so the dash goes: "zh-Hans" runs as
// zhHans.
INSTANTIATE_TEST_SUITE_P(Languages, ServedTextLines, ::testing::Values("en", "de", "ja", "th", "zh-Hans"),
                         [](const auto &info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(Languages, ServedTaskTextLines, ::testing::ValuesIn([] {
                             // The parameters are bare pointers into these strings, so the strings
                             // are static and outlive the lambda.
                             static std::vector<std::string> codes;
                             for (const AppLanguage::Entry &language : AppLanguage::appLanguages())
                                 codes.push_back(language.code.toStdString());
                             // Pointers are taken only after the last push_back: a vector that
                             // grows moves its strings, and a short string keeps its characters
                             // inside itself, so earlier pointers would dangle.
                             std::vector<const char *> out;
                             for (const std::string &code : codes)
                                 out.push_back(code.c_str());
                             return out;
                         }()),
                         [](const auto &info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
