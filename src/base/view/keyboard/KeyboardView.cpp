/*
 * Feeds a line edit from on-screen keys and from the field's own key presses, so both take the
 * same route. A button click reaches keyAction(), a filtered key press reaches insertKey(),
 * deleteKey(), pasteText() or keyAction(), and the delegate is asked before the text changes.
 * Focus and mouse events go to m_editing, whose callback shows or hides the keyboard. Showing it
 * moves it into the field's window and may lift the panel around the field; hiding it puts that
 * panel back.
 */
#include "base/view/keyboard/KeyboardView.h"

#include "base/view/KitIcons.h"
#include "base/view/keyboard/KeyboardViewDelegate.h"
#include "base/view/textfield/CocoaTextField.h"
#include "base/view/textfield/FieldEditing.h"
#include "base/view/textfield/FieldOwners.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "quandel/QDLDeviceInfo.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

// The default branch relies on the enum listing zero to nine first, so that each value equals its
// digit. The texts serve both as what a key inserts and as the buttons' object names.
QString keyboardNumberTypeText(KeyboardNumberType type)
{
    switch (type) {
    case KeyboardNumberType::dot:
        return QStringLiteral(".");
    case KeyboardNumberType::board:
        return QStringLiteral("board");
    case KeyboardNumberType::deleteKey:
        return QStringLiteral("delete");
    default:
        return QString::number(int(type));
    }
}

KeyboardView *KeyboardView::makeForInput(KeyboardViewDelegate *delegate, QLineEdit *input)
{
    return new KeyboardView(delegate, input);
}

// The size must be set before the keys are built, because both setup methods compute their layout
// from width() and height(). The keyboard starts hidden as a child of the field and moves to the
// field's window when first shown.
KeyboardView::KeyboardView(KeyboardViewDelegate *delegate, QLineEdit *input)
    : BaseView(input)
    , m_delegate(delegate)
    , m_input(input)
{
    const double bottom = QDLDeviceInfo::safeAreaBottomAdapter(keysHeight);
    setGeometry(0, 0, int(Metrics::kScreenWidth()), int(bottom));
    setAttribute(Qt::WA_StyledBackground, false);
    setProperty(CocoaTextField::kInputViewProperty, true);
    setupNumberKeys();
    setupFunctionKeys();
    hide();
    m_editing = new FieldEditing(
        input,
        [this](bool up) {
            if (!up) {
                hide();
                dropLiftedPanel();
            } else if (m_input && m_input->window() != m_input) {
                showAtBottom();
            }
        },
        this);
    if (input) {
        input->installEventFilter(this);
        m_filtered = input;
        // The class is recorded while the field is whole; eventFilter() hands it to
        // FieldOwners::hasStartedDying() to tell when destruction has begun.
        m_filteredClass = input->metaObject();
        // Once reparented to the window the keyboard would outlive its field.
        connect(input, &QObject::destroyed, this, &QObject::deleteLater);
    }
}

void KeyboardView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Palette::disabledTheme());
}

QPushButton *KeyboardView::makeKey(KeyboardNumberType key, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    // A key that took the focus on a click would pull it out of the field and disturb the editing.
    button->setFocusPolicy(Qt::NoFocus);
    // keyButton() finds the button by this name, so it must stay the same text.
    button->setObjectName(keyboardNumberTypeText(key));
    const QString text = keyboardNumberTypeText(key);
    // Digits and the point are one character long and show as text; "board" and "delete" get an
    // icon.
    if (text.size() == 1)
        button->setText(text);
    else
        button->setIcon(KitIcons::pixmap(key == KeyboardNumberType::board ? QStringLiteral("icon_keyboard_hidden")
                                                                          : QStringLiteral("icon_keyboard_delete"),
                                         QSize(26, 26)));
    button->setIconSize(QSize(26, 26));
    button->setFont(Fonts::din(18));
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 5px; }"
                       "QPushButton:pressed { background: %3; }")
            .arg(Palette::background().name(), Palette::text().name(), Palette::lightBackground().name()));
    connect(button, &QPushButton::clicked, this, [this, key] { keyAction(key); });
    return button;
}

// Lays out 1 to 9 in three columns over the left 70% of the width. At width 400, k is (280 - 25) /
// 3 = 85, so the columns start at 0, 90 and 180.
void KeyboardView::setupNumberKeys()
{
    const double w = width();
    const double bottomInset = QDLDeviceInfo::safeAreaBottomAdapter(0);
    m_numbers = new QWidget(this);
    m_numbers->setGeometry(QRectF(5, 5, 0.7 * w - 10, height() - 10 - bottomInset).toRect());
    const double k = (0.7 * w - 25) / 3;
    // Rows are 125 / 3 apart and each key is 5 points shorter than that, which leaves the gap
    // between rows.
    const double h = 125.0 / 3 - 5;
    for (int i = 0; i < 9; ++i) {
        auto *key = makeKey(KeyboardNumberType(i + 1), m_numbers);
        key->setGeometry(QRectF((k + 5) * (i % 3), (i / 3) * 125.0 / 3, k, h).toRect());
    }
}

// Lays out two columns over the right 30%. At width 400 the panel starts at 275, where the number
// panel ends, and each key is (120 - 5) / 2 = 57.5 wide.
void KeyboardView::setupFunctionKeys()
{
    const double w = width();
    const double bottomInset = QDLDeviceInfo::safeAreaBottomAdapter(0);
    m_functions = new QWidget(this);
    m_functions->setGeometry(QRectF(w - 5 - 0.3 * w, 5, 0.3 * w, height() - 10 - bottomInset).toRect());
    const double m = (0.3 * w - 5) / 2;
    // The order fills the rows from the left: zero and hide on top, the point and delete below.
    const KeyboardNumberType keys[] = {KeyboardNumberType::zero, KeyboardNumberType::board, KeyboardNumberType::dot,
                                       KeyboardNumberType::deleteKey};
    for (int i = 0; i < 4; ++i) {
        auto *key = makeKey(keys[i], m_functions);
        key->setGeometry(QRectF((m + 5) * (i % 2), (i / 2) * 62.5, m, 57.5).toRect());
    }
}

QPushButton *KeyboardView::keyButton(KeyboardNumberType key) const
{
    return findChild<QPushButton *>(keyboardNumberTypeText(key));
}

void KeyboardView::keyAction(KeyboardNumberType key)
{
    switch (key) {
    case KeyboardNumberType::deleteKey:
        deleteKey();
        break;
    case KeyboardNumberType::board:
        // A dismissBlock replaces the default, so it has to end the editing itself. Otherwise the
        // field loses focus, and that event comes back through eventFilter() to m_editing.
        if (dismissBlock)
            dismissBlock();
        else if (m_input)
            m_input->clearFocus();
        break;
    default:
        insertKey(keyboardNumberTypeText(key));
    }
}

// Without a delegate every edit is allowed.
bool KeyboardView::ask(int location, int length, const QString &replacement)
{
    if (!m_delegate)
        return true;
    return m_delegate->keyboardView(this, location, length, replacement);
}

// Asks the delegate twice, first whether the key may act at all and then about the exact range.
// With "2.5" selected in "12.5", typing 7 asks about location 1, length 3, and the accepted edit
// gives "17".
void KeyboardView::insertKey(const QString &text)
{
    if (!m_input)
        return;
    if (m_delegate && !m_delegate->keyboardViewShouldInput(this))
        return;
    // The range the insertion really replaces: the selection, or the cursor (the first answer may have changed
    // the text, so read it now).
    const int location = m_input->hasSelectedText() ? m_input->selectionStart() : m_input->cursorPosition();
    const int length = m_input->hasSelectedText() ? int(m_input->selectedText().size()) : 0;
    if (!ask(location, length, text))
        return;
    // The block takes over the edit: the field's text is not touched here, so the block must apply
    // the key itself.
    if (valueChangedBlock) {
        valueChangedBlock(text);
        return;
    }
    m_input->insert(text); // reports the change as an edit
}

void KeyboardView::deleteKey()
{
    if (!m_input || m_input->text().isEmpty())
        return;
    if (m_delegate && !m_delegate->keyboardViewShouldInput(this))
        return;
    // The delegate's answer may have emptied or destroyed the field, so both conditions are
    // checked again.
    if (!m_input || m_input->text().isEmpty())
        return;
    // A delete covers the character before the cursor: at position 4 in "12.5" the range is
    // location 3, length 1. A selection replaces that range and is removed as a whole.
    int location = m_input->cursorPosition() - 1;
    int length = 1;
    if (m_input->hasSelectedText()) {
        location = m_input->selectionStart();
        length = int(m_input->selectedText().size());
    }
    if (location < 0)
        return; // the cursor is at the start: a backward delete removes nothing
    if (!ask(location, length, QString()))
        return;
    // As with valueChangedBlock, the block does the deleting and the field is left alone.
    if (deleteBlock) {
        deleteBlock();
        return;
    }
    m_input->backspace(); // reports the change as an edit
}

// The delegate judges the pasted text as one replacement. Neither keyboardViewShouldInput() nor
// valueChangedBlock takes part, so an accepted paste goes straight into the field.
void KeyboardView::pasteText(const QString &text)
{
    if (!m_input || !m_allowsPaste || text.isEmpty())
        return;
    const int location = m_input->hasSelectedText() ? m_input->selectionStart() : m_input->cursorPosition();
    const int length = m_input->hasSelectedText() ? int(m_input->selectedText().size()) : 0;
    if (!ask(location, length, text))
        return;
    m_input->insert(text); // reports the change as an edit
}

void KeyboardView::showAtBottom()
{
    QWidget *window = m_input ? m_input->window() : nullptr;
    if (!window || window == this)
        return;
    // As a child of the field the keyboard would be clipped to the field's own rectangle. Changing
    // the parent hides a widget, so show() must come after this.
    if (parentWidget() != window)
        setParent(window);
    setGeometry(0, window->height() - height(), window->width(), height());
    show();
    raise();
    liftInputAboveKeys();
}

void KeyboardView::liftInputAboveKeys()
{
    // Undoes any earlier lift first, so the overlap is measured from the panel's resting place and
    // repeated calls do not add up.
    dropLiftedPanel();
    QWidget *window = m_input ? m_input->window() : nullptr;
    if (!window)
        return;
    // The panel is the field's outermost container short of the window or of a cover spread over all of it.
    QWidget *panel = m_input;
    for (QWidget *parent = panel->parentWidget(); parent && parent != window && parent->size() != window->size();
         parent = parent->parentWidget())
        panel = parent;
    // The field sits directly in the window or in a full-size cover, so there is no panel to move.
    if (panel == m_input)
        return;
    constexpr int gap = 10;
    const int fieldBottom = m_input->mapTo(window, QPoint(0, m_input->height())).y();
    // The keyboard is a child of the window here, so y() is the top of the keys in window
    // coordinates. With the keys at 670 and the field's bottom at 700, the overlap is 700 + 10 -
    // 670 = 40, and the panel moves up by 40.
    const int overlap = fieldBottom + gap - y();
    if (overlap <= 0)
        return;
    m_lifted = panel;
    m_liftedBy = overlap;
    panel->move(panel->x(), panel->y() - overlap);
}

// Moves the panel down by the stored distance instead of to a stored position, so a move made in
// the meantime is kept. Calling it with nothing lifted does nothing.
void KeyboardView::dropLiftedPanel()
{
    if (m_lifted)
        m_lifted->move(m_lifted->x(), m_lifted->y() + m_liftedBy);
    m_lifted = nullptr;
    m_liftedBy = 0;
}

// Returning true keeps an event from the field. Edits are swallowed here and carried out through
// the keyboard's own methods, while cursor movement and focus changes reach the field as usual.
bool KeyboardView::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_filtered || watched != m_filtered)
        return BaseView::eventFilter(watched, event);
    // A field on its way out still sends focus and hide events from its base destructors: stop filtering it.
    if (FieldOwners::hasStartedDying(watched, m_filteredClass)) {
        watched->removeEventFilter(this);
        m_filtered = nullptr;
        hide();
        m_lifted = nullptr;
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
        m_editing->handle(event);
        break;
    // The field's standard context menu offers edits such as cut and paste that would not pass
    // through the delegate.
    case QEvent::ContextMenu:
        return true;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            pasteText(QApplication::clipboard()->text());
            // Swallowed even when pasteText() refuses, or the field would paste by itself.
            return true;
        }
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll))
            return false; // the field decides whether it offers these
        // These change the text without a question to the delegate, so they are blocked.
        if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
            return true;
        // Qt numbers the digit keys in sequence, so Key_5 minus Key_0 gives 5.
        if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) {
            insertKey(QString::number(key->key() - Qt::Key_0));
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Period:
            insertKey(QStringLiteral("."));
            return true;
        case Qt::Key_Backspace:
            deleteKey();
            return true;
        // These act like the hide key and do not reach the field, so it does not emit
        // returnPressed for them.
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            keyAction(KeyboardNumberType::board);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        // Letters carry text and are swallowed; a key without text, such as Shift alone, passes
        // through.
        default:
            // Every other key would change the text behind the delegate's back.
            return !key->text().isEmpty() || key->key() == Qt::Key_Delete;
        }
    }
    default:
        break;
    }
    return BaseView::eventFilter(watched, event);
}
