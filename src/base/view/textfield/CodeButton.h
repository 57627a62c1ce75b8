#pragma once

#include "base/view/KitButton.h"
#include "network/model/CommonTypes.h"

#include <QTimer>

#include <optional>

// The send-code button at the right end of a code field: a tap asks for a code to the owner's destination; a
// successful send disables it for a countdown ("59s" ... ). By default the button is ready again on the tick that
// reaches 0, 59 seconds after the answer; a screen whose countdown shows "0s" for a second says so in its style.
class CodeButton : public KitButton
{
    Q_OBJECT
public:
    struct Model
    {
        QString dest;
        CommonVerifyCodeType type = CommonVerifyCodeType::phone;
    };

    // Where a countdown ends: on the tick that reaches 0, or on the tick after the one that showed 0.
    enum class CountdownEnd { atZero, afterZero };

    // How a screen dresses its button: the ready title, the unit after the count, the count and its end, whether a
    // refused send counts down too (the screen then waits as after a success) and whether the top screen takes no
    // touches while a send runs.
    struct Style
    {
        QString titleKey = QStringLiteral("Btn_Send");
        QString countSuffix = QStringLiteral("s");
        int fontSize = 15;
        bool subTextWhenDisabled = false;
        bool countsAfterAnyReply = false;
        int count = 60;
        CountdownEnd end = CountdownEnd::atZero;
        bool blocksScreenWhileSending = true;
        // A hairline rule in the line colour at the button's left edge, between the field's text and the button.
        bool leadingSeparator = false;
    };

    explicit CodeButton(QWidget *parent = nullptr);
    void setStyle(const Style &style);

    std::optional<Model> model;
    int count() const { return m_count; }
    bool isCounting() const { return m_timer.isActive(); }
    bool isSending() const { return m_sending; }

    void sendCode();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void tick();
    void applyTitle();

    void placeSeparator();

    QTimer m_timer;
    QWidget *m_separator = nullptr;
    Style m_style;
    int m_count = 60;
    bool m_sending = false;
};
