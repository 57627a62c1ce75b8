#pragma once

#include "base/view/BaseView.h"

#include <functional>

class ActionDisabledField;
class FieldEditing;
class KitButton;
class KitView;

// The chat's input bar: a field and the expression button. Hosts, and everyone in rooms that allow it, type
// English and emoji freely; otherwise only expressions go in, from the expression keyboard. The bar sends through
// the room's handler and keeps its text until the room says the message went out.
class LiveChatroomInputView : public BaseView
{
    Q_OBJECT
public:
    explicit LiveChatroomInputView(QWidget *parent = nullptr);

    std::function<void(const QString &)> messageBlock;
    bool isHoster = false;
    // "ENABLE" lets everybody type.
    bool banEnabled = false;

    bool freeTyping() const { return isHoster || banEnabled; }
    void updateInputMode();
    ActionDisabledField *input() const { return m_input; }
    KitButton *emojiButton() const { return m_emojiButton; }
    // The expression keyboard shows under the bar (expression-only mode).
    bool isKeyboardShown() const;
    // The field is being edited: it holds the focus or its keyboard is up.
    bool isEditing() const;
    // The expression button: ends editing, or starts it with the mode's keyboard (the expression keyboard in
    // expression-only mode, the computer's keyboard in free typing).
    void toggleKeyboard();
    void clearAndResign();
    // The room shows the keyboard in this host.
    std::function<void(QWidget *keyboard, bool shown)> keyboardHost;

    // The text a change put in between what stayed before and after it (empty for a deletion).
    static QString insertedText(const QString &before, const QString &after);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showExpressionKeyboard(bool shown);
    void returnPressed();
    void checkChange(const QString &text);
    KitView *m_container = nullptr;
    ActionDisabledField *m_input = nullptr;
    KitButton *m_emojiButton = nullptr;
    bool m_keyboardShown = false;
    FieldEditing *m_editing = nullptr;
    QString m_accepted; // the field's text as last accepted
    bool m_reverting = false;
};
