#pragma once

#include <QString>

class KeyboardView;

// Vetoes the number keyboard's edits before they happen.
class KeyboardViewDelegate
{
public:
    virtual ~KeyboardViewDelegate() = default;
    // Asked first for every digit, point and delete key; false drops the key.
    virtual bool keyboardViewShouldInput(KeyboardView *keyboard) = 0;
    // Asked next with the range of the input's text the key replaces and the replacement ("" for a delete), with
    // the meaning of a text field's change question; false drops the key.
    virtual bool keyboardView(KeyboardView *keyboard, int location, int length, const QString &replacement) = 0;
};
