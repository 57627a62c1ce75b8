#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

class BasePopupView;
class KitButton;
class QWidget;

// The two ways out of a congratulation card: a wide filled button that closes the card at its bottom and a round
// close button under the card. The action sets what runs once the popup has gone; the close button clears it, so
// nothing runs after it.
struct CardExits
{
    KitButton *action = nullptr;
    KitButton *close = nullptr;

    static constexpr double kActionWidth = 175;
    static constexpr double kActionHeight = 43;
    static constexpr double kBottomInset = 25;
    static constexpr double kCloseSide = 25;
    static constexpr double kCloseGap = 10;

    // The action button goes into the card, the close button into the popup.
    static CardExits make(BasePopupView *popup, QWidget *card, const QString &title, const QFont &font,
                          const QColor &color, std::function<void()> afterAction);
    // Ends the card kBottomInset under an action button whose top is at actionTop, centres both buttons and
    // returns the popup's height (the close button's bottom).
    double place(QWidget *card, double actionTop) const;
};
