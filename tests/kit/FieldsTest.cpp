/*
 * These cases check the text field with a floating hint, the form cell built around it and the
 * label with insets, all as real widgets in a shown window. Focus, typing and taps go in as a user
 * would cause them, and the tests read back frames, colours, opacity and reported edits. Much of
 * the field's change comes in a later event loop turn or by animation, so such results are awaited
 * with a time limit, while plain checks cover what must hold at once. Editing needs an active
 * window, which is why those tests activate theirs first.
 */
#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/textfield/CocoaTextField.h"
#include "extension/ui/Palette.h"
#include "extension/ui/RiseFallColor.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

#include <gtest/gtest.h>

// A standard field and a plain line edit in one active window. The second edit gives the focus
// somewhere to go, so a test can take it from the field. Both are children of window and are
// deleted with it.
class CocoaTextFieldFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(375, 300);
        field = CocoaTextField::makeStandardField(&window);
        field->setGeometry(15, 40, 345, 56);
        field->setPlaceholder(QStringLiteral("E-mail"));
        other = new QLineEdit(&window);
        other->setGeometry(15, 200, 100, 30);
        window.show();
        QApplication::setActiveWindow(&window);
        // Showing the window focuses its first field; these cases start unfocused.
        other->setFocus();
        // Lets the pending show and focus events run now, so they do not reach the field in the
        // middle of a test.
        QApplication::processEvents();
    }
    QWidget window;
    CocoaTextField *field = nullptr;
    QLineEdit *other = nullptr;
};

TEST_F(CocoaTextFieldFixture, HintRestsFloatsAndReturns)
{
    // Negative means upwards: the hint rises by the line height of its small font, less an eighth
    // of the padding.
    const double floatShift = -(QFontMetricsF(field->hintFont).height() - field->padding / 8);
    EXPECT_EQ(field->hintShift(), 0);
    EXPECT_EQ(field->hintLabel()->font(), field->hintLargeFont);

    field->setText(QStringLiteral("a@b.c")); // set in code: moves at the next turn
    EXPECT_EQ(field->hintShift(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(field->hintShift(), floatShift, 200);
    EXPECT_EQ(field->hintLabel()->font(), field->hintFont);

    // With no text left, focus alone must keep the hint up; once focus goes as well, it returns to
    // its resting place.
    field->clear();
    field->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(field->isHintVisible(), 200);
    EXPECT_EQ(field->hintShift(), floatShift);
    EXPECT_EQ(field->hintLabel()->palette().color(QPalette::WindowText), field->activeHintColor());
    QTRY_COMPARE_WITH_TIMEOUT(field->backgroundColor(), field->focusedBackgroundColor(), 500);

    other->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(!field->isHintVisible(), 200);
    EXPECT_EQ(field->hintShift(), 0);
    EXPECT_EQ(field->hintLabel()->palette().color(QPalette::WindowText), field->inactiveHintColor());
}

TEST_F(CocoaTextFieldFixture, HintOnBorderSitsOnTheTopEdgeAndIsAsWideAsItsText)
{
    // On the stack, and so destroyed before the fixture's window; it leaves its parent then and is
    // not deleted a second time.
    CocoaTextField bordered(&window);
    // Set before the placeholder, the frame and showing, so the mode is in place for all of them.
    bordered.hintOnBorder = true;
    bordered.setPlaceholder(QStringLiteral("Nickname"));
    bordered.setGeometry(15, 120, 345, 56);
    bordered.show();
    bordered.setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(bordered.isHintVisible(), 200);
    const QRectF hint = bordered.hintFrame();
    // The field's top edge is y = 0 in its own coordinates, so half of the hint stands above the
    // field.
    EXPECT_DOUBLE_EQ(hint.center().y(), 0);
    const double textWidth = QFontMetricsF(bordered.hintFont).boundingRect(QStringLiteral("Nickname")).width();
    // The width is rounded up to whole pixels with one pixel of leeway: a text 50.4 wide expects
    // 51 and accepts 50 to 52.
    EXPECT_NEAR(hint.width(), std::floor(textWidth) + 1, 1.0);
    EXPECT_EQ(hint.x(), bordered.padding);
}

TEST_F(CocoaTextFieldFixture, ErrorShowsBelowRightAlignedAndFadesOnTheNextEdit)
{
    field->showError(QStringLiteral("Invalid"));
    QTRY_COMPARE_WITH_TIMEOUT(field->errorOpacity(), 1.0, 1000);
    // The frame is read after the shake has ended, as a label still moving would give a passing
    // position.
    QTRY_VERIFY_WITH_TIMEOUT(!field->errorLabel()->property("orvShaking").toBool(), 1000);
    const QRect error = field->errorLabel()->geometry();
    EXPECT_EQ(error.right(), field->geometry().right());
    // The error label shares the field's parent, so the two frames compare directly.
    // QRect::bottom() is the last row inside, here 40 + 56 - 1 = 95, so the + 1 leads to the first
    // row below, and a quarter of the padding follows.
    EXPECT_EQ(error.top(), field->geometry().bottom() + 1 + int(field->padding / 4));
    EXPECT_LT(error.width(), field->width());

    field->setFocus();
    QTest::keyClick(field, Qt::Key_A);
    QTRY_COMPARE_WITH_TIMEOUT(field->errorOpacity(), 0.0, 1000);
    // The edit fades the label but leaves its text, so opacity, not text, tells whether an error
    // shows.
    EXPECT_EQ(field->errorLabel()->text(), "Invalid");
}

TEST_F(CocoaTextFieldFixture, FirstFrameIsMeasuredOnce)
{
    const QRectF first = field->hintFrame();
    EXPECT_TRUE(field->initialBoundsWereCalculated());
    // The hint starts one padding in and gives up three paddings of width in all. At 300 wide it
    // keeps the same three, so it shrinks by the same 45 as the field.
    EXPECT_EQ(first, QRectF(field->padding, 0, 345 - 3 * field->padding, 56));
    field->resize(300, 56);
    EXPECT_EQ(field->hintFrame().width(), 300 - 3 * field->padding); // flexible width, not re-measured
}

TEST(BaseHintOnBorderFieldCell, ModelAppliesAndEditsReachTheBlock)
{
    QWidget window;
    window.resize(375, 200);
    auto *cell = new BaseHintOnBorderFieldCell(&window);
    cell->setGeometry(0, 0, 375, 78);
    window.show();
    QApplication::setActiveWindow(&window);

    QStringList edits;
    // The block writes into edits by reference, so edits must live for as long as this model can
    // report.
    cell->setModel(BaseFieldCellModel{QStringLiteral("Joe"), QStringLiteral("Nickname"), QStringLiteral("USD"),
                                      [&](const QString &text) { edits << text; }});
    EXPECT_EQ(cell->field()->text(), "Joe");
    EXPECT_EQ(cell->field()->placeholder(), "Nickname");
    ASSERT_NE(cell->rightLabel(), nullptr);
    EXPECT_TRUE(edits.isEmpty()) << "text set from the model is no edit";
    cell->field()->setFocus();
    // Puts the cursor at the end without selecting, so the typed keys extend "Joe" to "Joey" and
    // "Joey!" wherever the cursor stood before.
    cell->field()->end(false);
    QTest::keyClicks(cell->field(), QStringLiteral("y!"));
    EXPECT_EQ(edits, (QStringList{"Joey", "Joey!"}));

    cell->setModel(BaseFieldCellModel{QString(), QStringLiteral("E-mail"), std::nullopt, {}});
    EXPECT_EQ(cell->rightLabel(), nullptr) << "a model without a unit removes the old one";
    QTest::keyClick(cell->field(), Qt::Key_X);
    EXPECT_EQ(edits.size(), 2) << "a model without a block ignores edits";

    EXPECT_EQ(cell->outlineColor(), Palette::lightBorder());
    cell->showError(QStringLiteral("Taken"));
    EXPECT_EQ(cell->outlineColor(), Palette::red());
    QTest::keyClick(cell->field(), Qt::Key_Y);
    QTRY_COMPARE_WITH_TIMEOUT(cell->field()->errorOpacity(), 0.0, 1500);
    EXPECT_EQ(cell->outlineColor(), Palette::red()) << "an edit fades only the error line";
    // The view behind reaches one pixel past the field on each side.
    EXPECT_EQ(cell->bottomView()->geometry(), cell->field()->geometry().adjusted(-1, -1, 1, 1));
}

TEST(EdgeLabel, InsetsAddToTheFitAndTagsFollowTheScheme)
{
    EdgeLabel label;
    label.setText(QStringLiteral("W"));
    const QSize plain = label.sizeHint();
    label.setEdge(QMarginsF(15, 8, 15, 8));
    // The insets add up per axis: 15 + 15 across and 8 + 8 down.
    EXPECT_EQ(label.sizeHint(), plain + QSize(30, 16));
    // Half-point insets are kept, not rounded to 8 each side: "Sell" 7.5 + text + 7.5.
    EdgeLabel tagLike;
    tagLike.setText(QStringLiteral("Sell"));
    const QSize text = tagLike.sizeHint();
    tagLike.setEdge(QMarginsF(7.5, 0, 7.5, 0));
    EXPECT_EQ(tagLike.sizeHint().width(), text.width() + 15);

    struct Case
    {
        const char *label;
        int scheme;
        CommonTranscationType type;
        // Without a text the tag shows the direction's own word, Buy or Sell; a given text
        // replaces it.
        std::optional<QString> text;
        const char *expected;
        bool buy;
    };
    const Case cases[] = {
        {"buy, green-up scheme", 0, CommonTranscationType::buy(), std::nullopt, "Buy", true},
        {"sell, green-up scheme", 0, CommonTranscationType::sell(), std::nullopt, "Sell", false},
        {"buy, red-up scheme", 1, CommonTranscationType::buy(), std::nullopt, "Buy", true},
        {"pending buy keeps its text", 1, CommonTranscationType::pending(true), QStringLiteral("Buy Limit"),
         "Buy Limit", true},
        {"voucher without the buy flag", 0, CommonTranscationType::voucher(false), std::nullopt, "Sell", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The scheme is shared by the whole process, and each case stores its index and reloads
        // before making its tag, since the expected text colour is read from current().
        RiseFallColor::storeIndex(c.scheme);
        RiseFallColor::reload();
        // No parent is given, so the test holds the tag and deletes it after each case.
        std::unique_ptr<EdgeLabel> tag(EdgeLabel::directionLabel(c.type, c.text));
        EXPECT_EQ(tag->text(), c.expected);
        EXPECT_EQ(tag->textColor(), c.buy ? RiseFallColor::current().increase : RiseFallColor::current().decrease);
        // The background goes by direction alone: a buy is light green under both schemes, while
        // its text takes the scheme's increase colour.
        EXPECT_EQ(tag->backgroundColor(), c.buy ? Palette::lightGreen() : Palette::lightRed());
    }
    // Puts scheme 0 back for the tests that run after this one in the same process.
    RiseFallColor::storeIndex(0);
    RiseFallColor::reload();
}

TEST_F(CocoaTextFieldFixture, StandardFieldBorderAndATapOutsideEndsEditing)
{
    EXPECT_EQ(field->borderColor(), Palette::border());
    auto *plain = new QWidget(&window); // a plain part of the screen, takes no focus
    plain->setGeometry(0, 250, 375, 50);
    plain->show();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(100, 28));
    // Without focus here, the check after the outside tap would pass for the wrong reason.
    ASSERT_TRUE(field->hasFocus());
    QTest::mouseClick(plain, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(field->hasFocus()) << "a tap outside ends editing";

    auto *keyboardLike = new QWidget(&window);
    // The mark is on the container while the tap lands on its child, so the field must recognise a
    // marked ancestor, not just the widget that was hit.
    keyboardLike->setProperty(CocoaTextField::kInputViewProperty, true);
    keyboardLike->setGeometry(0, 120, 375, 60);
    auto *key = new QWidget(keyboardLike);
    key->setGeometry(10, 10, 40, 40);
    keyboardLike->show();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(100, 28));
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(field->hasFocus()) << "a tap on the field's keyboard keeps it editing";
}

TEST(BaseHintOnBorderFieldCell, TheErrorLineFitsInsideItsRow)
{
    QWidget form;
    form.resize(375, 400);
    // Both rows take this height and are stacked without a gap, so the error line has to find its
    // room inside the first row.
    const int rowHeight = BaseHintOnBorderFieldCell::heightWithErrorLine();
    auto *first = new BaseHintOnBorderFieldCell(&form);
    first->setupIfNeeded();
    first->setGeometry(0, 0, 375, rowHeight);
    auto *next = new BaseHintOnBorderFieldCell(&form);
    next->setupIfNeeded();
    next->setGeometry(0, rowHeight, 375, rowHeight);
    form.show();
    first->showError(QStringLiteral("Invalid e-mail address"));
    QTest::qWait(50);
    QLabel *error = first->field()->errorLabel();
    // The label's position is mapped into the row, because its own geometry is relative to
    // whatever parent it has.
    const QRect inRow(error->mapTo(first, QPoint(0, 0)), error->size());
    EXPECT_TRUE(first->rect().contains(inRow)) << "not cut by the row";
    EXPECT_GE(first->mapTo(&form, inRow.bottomLeft()).y(), first->field()->geometry().bottom());
    // Compared in the form's coordinates: the next field's top is its row's top plus its offset
    // within that row.
    EXPECT_LT(first->mapTo(&form, inRow.bottomLeft()).y(), next->geometry().top() + next->field()->y())
        << "clear of the next field";
    EXPECT_EQ(error->text(), "Invalid e-mail address");
    EXPECT_GE(error->width(), error->sizeHint().width()) << "the whole message on one line";
}
