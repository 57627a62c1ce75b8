#pragma once

#include "base/view/keyboard/KeyboardViewDelegate.h"
#include "tool/transcation/AmountStepperRules.h"

#include "base/view/BaseView.h"
#include "base/view/keyboard/KeyboardView.h"

#include <QPointer>

#include <functional>
#include <optional>

class QPushButton;
class QTimer;
class ActionDisabledField;
class KeyboardView;

// The minus-value-plus control of the order screens. Taps step the value, holding a button repeats, and the
// number keyboard types it; every change reaches valueChangedBlock.
class AmountAddOrMinusView : public BaseView, public KeyboardViewDelegate
{
    Q_OBJECT
public:
    enum class GestureState { began, changed, ended, cancelled, failed };

    explicit AmountAddOrMinusView(QWidget *parent = nullptr);
    ~AmountAddOrMinusView() override;

    // Builds the buttons, the field and its keyboard; run once after valueChangedBlock is set.
    void setupUI();
    // A given argument replaces the setting; the field's text is left alone.
    void configure(std::optional<QString> defaultValue, std::optional<QString> max = std::nullopt,
                   std::optional<QString> min = std::nullopt, std::optional<QString> step = std::nullopt,
                   std::optional<int> priceScale = std::nullopt);

    // Whether the field holds an acceptable amount.
    bool value() const;

    void addAction();
    void minusAction();
    void longTapAddActionWithSender(GestureState state);
    void longTapMinusActionWithSender(GestureState state);

    bool keyboardViewShouldInput(KeyboardView *keyboard) override;
    bool keyboardView(KeyboardView *keyboard, int location, int length, const QString &replacement) override;

    AmountAddOrMinusViewType type() const { return m_rules.type; }
    void setType(AmountAddOrMinusViewType type) { m_rules.type = type; }
    int priceScale() const { return m_rules.priceScale; }
    void setPriceScale(int scale) { m_rules.priceScale = scale; }
    const AmountStepperRules &rules() const { return m_rules; }
    // Off for prices: a key on an empty field then types into it instead of starting from the default.
    void setFillsDefaultBeforeInput(bool fills) { m_rules.fillsDefaultBeforeInput = fills; }

    QPushButton *minusB() const { return m_minusB; }
    QPushButton *addB() const { return m_addB; }
    ActionDisabledField *field() const { return m_field; }
    KeyboardView *keyboard() const { return m_keyboard; }
    // The repeat timer, made on first use.
    QTimer *timer();
    bool isLongTapAdd() const { return m_isLongTapAdd; }

    std::function<void(const QString &)> valueChangedBlock;

private:
    void step(bool up);
    void longTap(GestureState state, bool add);
    void notify(const QString &text);

    AmountStepperRules m_rules;
    QPushButton *m_minusB = nullptr;
    QPushButton *m_addB = nullptr;
    ActionDisabledField *m_field = nullptr;
    // The keyboard may live in the window while shown, so it can go first.
    QPointer<KeyboardView> m_keyboard;
    QTimer *m_timer = nullptr;
    QTimer *m_pressTimer = nullptr;
    bool m_isLongTapAdd = true;
    bool m_longPressActive = false;
    bool m_swallowClick = false;
};
