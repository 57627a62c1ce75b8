#pragma once

#include "base/view/KitButton.h"
#include "network/model/CommonTypes.h"

#include <QTimer>

#include <optional>

// The send-code button at the right end of a code field: a tap asks for a code to the owner's destination; a
// successful send disables it for a 60-second countdown ("59s" ... "0s").
class CodeButton : public KitButton
{
    Q_OBJECT
public:
    struct Model
    {
        QString dest;
        CommonVerifyCodeType type = CommonVerifyCodeType::phone;
    };

    // How a screen dresses its button: the ready title, the unit after the count, and whether a refused send
    // counts down too (the screen then waits as after a success).
    struct Style
    {
        QString titleKey = QStringLiteral("Btn_Send");
        QString countSuffix = QStringLiteral("s");
        int fontSize = 15;
        bool subTextWhenDisabled = false;
        bool countsAfterAnyReply = false;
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

private:
    void tick();
    void applyTitle();

    QTimer m_timer;
    Style m_style;
    int m_count = 60;
    bool m_sending = false;
};
