/*
 * Tests the number keyboard and the fields that use it. Most cases press keys by calling
 * keyAction() and check the field's text, the questions put to the delegate and the hooks that
 * ran; others send paste, key and mouse events through Qt. A keyboard is made for one QLineEdit,
 * edits at that field's cursor or selection, and is shown, hidden and destroyed along with the
 * field's editing and lifetime. Tests about focus need a shown window that is made active first.
 */
#include "base/view/keyboard/KeyboardView.h"
#include "base/view/keyboard/KeyboardViewDelegate.h"
#include "base/view/textfield/BaseTipTextField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Records what the keyboard asks, in order, and answers as told.
struct RecordingDelegate : KeyboardViewDelegate
{
    QStringList calls;
    bool input = true;
    bool change = true;
    bool keyboardViewShouldInput(KeyboardView *) override
    {
        calls << QStringLiteral("input");
        return input;
    }
    bool keyboardView(KeyboardView *, int location, int length, const QString &replacement) override
    {
        // Writes the range before the edit as location,length: "change 1,2 '9'" puts 9 in place of
        // two characters starting at index 1. An empty replacement is a deletion.
        calls << QStringLiteral("change %1,%2 '%3'").arg(location).arg(length).arg(replacement);
        return change;
    }
};

using K = KeyboardNumberType;

} // namespace

TEST(KeyboardView, AsksDelegateInOrderWithTheRealRange)
{
    struct Case
    {
        const char *label;
        const char *text;
        int cursor;
        int selectionLength; // from cursor backwards when > 0
        K key;
        bool input;
        bool change;
        QStringList calls;
        const char *after;
        int edits;
    };
    // An edit needs two yeses: the general question first, then the one with the exact range; a no
    // to the first means the second is never asked. Delete takes the character before the cursor,
    // so "12" with the cursor at 2 gives range 1,1. At the start of a text no range is left and
    // only the first question is asked.
    const Case cases[] = {
        {"digit at the end", "12", 2, 0, K::three, true, true, {"input", "change 2,0 '3'"}, "123", 1},
        {"digit at the cursor, not the end", "12", 0, 0, K::three, true, true, {"input", "change 0,0 '3'"}, "312", 1},
        {"digit over a selection", "1234", 3, 2, K::nine, true, true, {"input", "change 1,2 '9'"}, "194", 1},
        {"delete the last character", "12", 2, 0, K::deleteKey, true, true, {"input", "change 1,1 ''"}, "1", 1},
        {"delete before the cursor", "123", 1, 0, K::deleteKey, true, true, {"input", "change 0,1 ''"}, "23", 1},
        {"delete at the start asks once, removes nothing", "12", 0, 0, K::deleteKey, true, true, {"input"}, "12", 0},
        {"delete on empty asks nobody", "", 0, 0, K::deleteKey, true, true, {}, "", 0},
        {"first answer no stops", "12", 2, 0, K::five, false, true, {"input"}, "12", 0},
        {"second answer no leaves the text", "12", 2, 0, K::five, true, false, {"input", "change 2,0 '5'"}, "12", 0},
        {"hide key asks nobody", "12", 2, 0, K::board, true, true, {}, "12", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QLineEdit field;
        RecordingDelegate delegate;
        delegate.input = c.input;
        delegate.change = c.change;
        KeyboardView *keyboard = KeyboardView::makeForInput(&delegate, &field);
        field.setText(QString::fromLatin1(c.text));
        // A negative length selects backwards: cursor 3 and length 2 in "1234" select "23", which
        // is range 1,2, and 9 turns the text into "194".
        if (c.selectionLength > 0)
            field.setSelection(c.cursor, -c.selectionLength);
        else
            field.setCursorPosition(c.cursor);
        // QLineEdit emits textEdited for typing but not for setText(), so the keyboard's edits
        // have to be announced like typed ones, once for each change and not at all for a refused
        // key.
        QSignalSpy edits(&field, &QLineEdit::textEdited);
        keyboard->keyAction(c.key);
        EXPECT_EQ(delegate.calls, c.calls);
        EXPECT_EQ(field.text(), QString::fromLatin1(c.after));
        EXPECT_EQ(edits.count(), c.edits);
    }
}

TEST(KeyboardView, HooksReplaceTheEditsAndHeightFollowsTheSafeArea)
{
    QLineEdit field;
    KeyboardView *keyboard = KeyboardView::makeForInput(nullptr, &field);
    QStringList typed;
    int deletes = 0, dismissals = 0;
    keyboard->valueChangedBlock = [&](const QString &text) { typed << text; };
    keyboard->deleteBlock = [&] { ++deletes; };
    keyboard->dismissBlock = [&] { ++dismissals; };
    field.setText(QStringLiteral("1"));
    // With the hooks set, the keys go to them and the field is left alone: it still holds "1"
    // after a digit, a point and a delete.
    keyboard->keyAction(K::seven);
    keyboard->keyAction(K::dot);
    keyboard->keyAction(K::deleteKey);
    keyboard->keyAction(K::board);
    EXPECT_EQ(typed, (QStringList{"7", "."}));
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(field.text(), "1");
    // Which height applies depends on the safe area where the test runs, so both are accepted.
    EXPECT_TRUE(keyboard->height() == 130 || keyboard->height() == 164);
    EXPECT_EQ(keyboard->keyButton(K::zero)->parentWidget(), keyboard->keyButton(K::board)->parentWidget());
}

TEST(BaseTipTextField, NumberFilterThroughTheKeyboard)
{
    struct Case
    {
        const char *label;
        const char *start;
        int cursor; // -1: at the end
        QList<K> keys;
        const char *expected;
    };
    // The text a key would produce is what counts: at most one point and two decimals. In "1234" a
    // point at 1 would give 1.234 and is refused, while at 2 it gives 12.34. A lone zero is
    // replaced by a digit, not extended, and a leading point gets a zero in front.
    const Case cases[] = {
        {"third decimal refused", "12.34", -1, {K::five}, "12.34"},
        {"second point refused", "12.3", -1, {K::dot}, "12.3"},
        {"point on empty gives 0.", "", -1, {K::dot}, "0."},
        {"digit over a lone zero replaces it", "0", -1, {K::seven}, "7"},
        {"zero after a lone zero refused", "0", -1, {K::zero}, "0"},
        {"two decimals allowed", "", -1, {K::one, K::dot, K::two, K::five}, "1.25"},
        // A full fraction takes no more digits wherever the cursor is, not even before the point.
        {"digit before the point of a full amount refused", "1.25", 0, {K::nine}, "1.25"},
        {"digit before the point of a short fraction", "1.2", 0, {K::nine}, "91.2"},
        // A point typed in the middle of digits that would leave three decimals is refused.
        {"point leaving three decimals refused", "1234", 1, {K::dot}, "1234"},
        {"point leaving two decimals allowed", "1234", 2, {K::dot}, "12.34"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        BaseTipTextField tip;
        tip.field()->setText(QString::fromLatin1(c.start));
        // setText() leaves the cursor at the end, which is what -1 relies on.
        if (c.cursor >= 0)
            tip.field()->setCursorPosition(c.cursor);
        // The keys act on one field in turn, each on what the last one left: 1, then 1., 1.2 and
        // 1.25.
        for (K key : c.keys)
            tip.keyboard()->keyAction(key);
        EXPECT_EQ(tip.field()->text(), QString::fromLatin1(c.expected));
    }
}

TEST(BaseTipTextField, PasteAndPhysicalKeysAreJudgedAndEndCallsTheBlock)
{
    QWidget window;
    window.resize(375, 812);
    BaseTipTextField tip(&window);
    tip.setGeometry(0, 100, 375, 80);
    QStringList ended;
    tip.didEndEndingBlock = [&](const QString &text) { ended << text; };
    window.show();
    tip.field()->setFocus();
    // A widget has the focus only in the active window; without this there would be no editing for
    // the hide key to end below.
    QApplication::setActiveWindow(&window);

    tip.field()->setText(QStringLiteral("5"));
    QApplication::clipboard()->setText(QStringLiteral("1.234"));
    // A paste is judged as a whole by its outcome: "5" and "1.234" would make 51.234, three
    // decimals, so nothing of it goes in. The next one, ".5", makes 5.5 and is taken.
    QTest::keySequence(tip.field(), QKeySequence::Paste);
    EXPECT_EQ(tip.field()->text(), "5");
    QApplication::clipboard()->setText(QStringLiteral(".5"));
    QTest::keySequence(tip.field(), QKeySequence::Paste);
    EXPECT_EQ(tip.field()->text(), "5.5");
    QTest::keyClicks(tip.field(), QStringLiteral("a9-9"));
    EXPECT_EQ(tip.field()->text(), "5.59"); // letters and signs refused, a third decimal too

    tip.field()->clear();
    tip.keyboard()->keyAction(K::board);
    ASSERT_FALSE(ended.isEmpty());
    // Only the last call is compared, so earlier runs of the block do not matter. It gets the text
    // as it is at the end, empty after the clear().
    EXPECT_EQ(ended.last(), QString());
}

TEST(KeyboardView, FieldDestroyedWhileFocusedTakesItsKeyboardAlong)
{
    QWidget window;
    window.resize(375, 812);
    // A QPointer turns null when its object is destroyed, so the checks after the block can ask
    // whether the keyboard still exists.
    QPointer<KeyboardView> keyboard;
    {
        // The field is a child of the window but dies at the end of this block. Its destructor
        // takes it off the window's list of children, so it is not deleted twice.
        auto field = std::make_unique<QLineEdit>(&window);
        keyboard = KeyboardView::makeForInput(nullptr, field.get());
        window.show();
        QApplication::setActiveWindow(&window);
        QTest::mouseClick(field.get(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(keyboard->parentWidget(), &window) << "a tap puts the keyboard on the window";
        ASSERT_TRUE(keyboard->isVisible());
        // The field's base destructors send focus and hide events to the filter after the line edit is gone.
    }
    // The keyboard outlives its field for a moment: hidden and with no responder, but not yet
    // deleted.
    ASSERT_TRUE(keyboard);
    EXPECT_FALSE(keyboard->isVisible());
    EXPECT_EQ(keyboard->inputResponder(), nullptr);
    // A key press in that interval must not reach for the destroyed field.
    QTest::keyClick(&window, Qt::Key_5);
    // Carries out the pending deferred deletion now; processEvents() would leave it waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(keyboard) << "the keyboard went with its field";
}

// The kit's number fields get their keyboard for a tap only: the first field of a window that comes forward gets
// the window's focus but no keyboard, and a field being edited keeps its keyboard while the window is away.
TEST(KeyboardView, ComesUpForATapNotForTheWindowsFocus)
{
    struct Field
    {
        const char *label;
        // Builds the widget as a child of the given window, which then owns it, and returns the
        // line edit inside together with its keyboard.
        std::function<std::pair<QLineEdit *, KeyboardView *>(QWidget *)> make;
    };
    const Field fields[] = {
        {"the tip field",
         [](QWidget *window) {
             auto *tip = new BaseTipTextField(window);
             tip->setGeometry(0, 100, 375, 80);
             return std::pair<QLineEdit *, KeyboardView *>{tip->field(), tip->keyboard()};
         }},
        {"the amount stepper",
         [](QWidget *window) {
             auto *stepper = new AmountAddOrMinusView(window);
             stepper->setGeometry(138, 300, 98, 18);
             stepper->setupUI();
             return std::pair<QLineEdit *, KeyboardView *>{stepper->field(), stepper->keyboard()};
         }},
    };
    // Takes the focus from the field and gives it back through window activation, not through a
    // tap, which is the difference this test is about.
    const auto awayAndBack = [](QWidget *window) {
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
    };
    for (const Field &f : fields) {
        SCOPED_TRACE(f.label);
        QWidget window;
        window.resize(375, 812);
        const auto [field, keyboard] = f.make(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        EXPECT_TRUE(field->hasFocus()) << "the window gives its first field the focus";
        EXPECT_FALSE(keyboard->isVisible());
        // The field regains the focus here, but it was never tapped, so the keyboard has to stay
        // down.
        awayAndBack(&window);
        EXPECT_FALSE(keyboard->isVisible());

        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 4, field->height() / 2));
        EXPECT_TRUE(keyboard->isVisible());
        awayAndBack(&window);
        EXPECT_TRUE(keyboard->isVisible()) << "the field being edited keeps its keyboard";
        EXPECT_TRUE(field->hasFocus());
        // The hide key ends the editing, so the next trip away and back must not bring the
        // keyboard up again, unlike the one just before.
        keyboard->keyAction(K::board);
        EXPECT_FALSE(keyboard->isVisible());
        awayAndBack(&window);
        EXPECT_FALSE(keyboard->isVisible());
    }
}
