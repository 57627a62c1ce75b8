#pragma once

#include "base/view/keyboard/KeyboardNumberType.h"

#include "base/view/BaseView.h"
#include <QPointer>

#include <functional>

class FieldEditing;
class QLineEdit;
class QPushButton;
class KeyboardViewDelegate;

// The in-app keyboard for decimal amounts: digits, a point, delete and hide. It stands in for the system keyboard
// of one field: it appears at the bottom of the field's window while the user edits the field (from a tap into it;
// not for a focus the window hands back), and the field's own key presses and pastes go through it too, so the
// delegate judges every edit.
class KeyboardView : public BaseView
{
    Q_OBJECT
public:
    static constexpr double keysHeight = 130;

    // Builds the keyboard for input. The delegate must outlive the input or be cleared with setDelegate(nullptr).
    static KeyboardView *makeForInput(KeyboardViewDelegate *delegate, QLineEdit *input);

    KeyboardViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(KeyboardViewDelegate *delegate) { m_delegate = delegate; }
    QLineEdit *inputResponder() const { return m_input; }

    std::function<void()> dismissBlock;
    std::function<void(const QString &)> valueChangedBlock;
    std::function<void()> deleteBlock;

    // Whether the field's own paste goes through the delegate (true) or is refused.
    void setAllowsPaste(bool allows) { m_allowsPaste = allows; }

    void keyAction(KeyboardNumberType key);
    void insertKey(const QString &text);
    void deleteKey();
    void pasteText(const QString &text);
    QPushButton *keyButton(KeyboardNumberType key) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    KeyboardView(KeyboardViewDelegate *delegate, QLineEdit *input);
    void setupNumberKeys();
    void setupFunctionKeys();
    QPushButton *makeKey(KeyboardNumberType key, QWidget *parent);
    void showAtBottom();
    // The keys cover the window's bottom: the panel holding the field moves up until the field shows above them,
    // and back when the keys go.
    void liftInputAboveKeys();
    void dropLiftedPanel();
    bool ask(int location, int length, const QString &replacement);

    KeyboardViewDelegate *m_delegate = nullptr;
    QPointer<QLineEdit> m_input;
    // The filtered field by identity only, and its class while whole: it may be inside its destructor.
    QObject *m_filtered = nullptr;
    const QMetaObject *m_filteredClass = nullptr;
    QWidget *m_numbers = nullptr;
    QWidget *m_functions = nullptr;
    bool m_allowsPaste = true;
    FieldEditing *m_editing = nullptr;
    QPointer<QWidget> m_lifted;
    int m_liftedBy = 0;
};
