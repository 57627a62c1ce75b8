#pragma once

#include "base/view/BaseView.h"

class QLabel;
class SwitchView;

// A switch beside a label, 8 points apart, sized to its content.
class SwitchTextView : public BaseView
{
    Q_OBJECT
public:
    SwitchTextView(const QString &text, const QColor &textColor, const QFont &font, bool isOn, bool switchFirst,
                   QWidget *parent = nullptr);

    SwitchView *switchV() const { return m_switch; }
    QLabel *label() const { return m_label; }

private:
    SwitchView *m_switch = nullptr;
    QLabel *m_label = nullptr;
};
