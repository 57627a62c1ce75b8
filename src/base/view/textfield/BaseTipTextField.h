#pragma once

#include "base/view/keyboard/KeyboardViewDelegate.h"

#include "base/view/BaseView.h"
#include "base/view/keyboard/KeyboardView.h"
#include "base/view/textfield/FieldOwners.h"

#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;
class EdgeLabel;
class KeyboardView;

// The money entry of the deposit and withdrawal screens: a "$ " field typed on the number keyboard (two decimals
// at most), a separator line and a tip under it.
class BaseTipTextField : public BaseView, public KeyboardViewDelegate
{
    Q_OBJECT
public:
    explicit BaseTipTextField(QWidget *parent = nullptr);
    ~BaseTipTextField() override;

    std::function<void(const QString &)> didEndEndingBlock;

    QLineEdit *field() const { return m_field; }
    QLabel *tipLabel() const { return m_tipLabel; }
    KeyboardView *keyboard() const { return m_keyboard; }
    EdgeLabel *prefixLabel() const { return m_prefix; }
    QWidget *separator() const { return m_separator; }

    bool keyboardViewShouldInput(KeyboardView *keyboard) override;
    bool keyboardView(KeyboardView *keyboard, int location, int length, const QString &replacement) override;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setup();

    QLineEdit *m_field = nullptr;
    EdgeLabel *m_prefix = nullptr;
    QLabel *m_tipLabel = nullptr;
    QWidget *m_separator = nullptr;
    // The keyboard may live in the window while shown, so it can go first.
    QPointer<KeyboardView> m_keyboard;
    FieldOwners m_owners;
};
