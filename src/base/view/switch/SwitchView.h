#pragma once

#include "base/view/BaseView.h"

#include <functional>

class DisableHighlightedButton;

// The app's on/off control: a 23 x 14 image button; its selected state is the switch's state.
class SwitchView : public BaseView
{
    Q_OBJECT
public:
    explicit SwitchView(QWidget *parent = nullptr);

    std::function<void(bool)> valueChangedBlock;
    DisableHighlightedButton *button() const { return m_button; }
    bool isOn() const;
    // Sets the state from code; the action is not told.
    void setOn(bool on);
    // The image of the on state ("icon_switch_on" unless a screen gives its own).
    void setOnImage(const QString &name);

private:
    void tapped();

    DisableHighlightedButton *m_button = nullptr;
};
