/*
 * Places a login form's widgets in a column where each is anchored to the one above, so a change
 * in one height moves everything below it.
 */
#include "LoginFormLayout.h"

#include "LoginTitleView.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"

namespace LoginFormLayout {

void lay(QWidget *header, LoginTitleView *title, QWidget *identity, QWidget *password, KitButton *forget,
         KitButton *registerB, KitButton *loginB)
{
    AnchorLayout::make(title).left(leftOf(header)).right(rightOf(header)).top(topOf(header));
    AnchorLayout::make(identity)
        .left(leftOf(header), 15)
        .right(rightOf(header), -15)
        .top(bottomOf(title), 42)
        .height(53);
    AnchorLayout::make(password).left(leftOf(identity)).right(rightOf(identity)).top(bottomOf(identity), 15).height(53);
    AnchorLayout::make(forget).right(rightOf(header), -15).top(bottomOf(password), 15).size(QSizeF(forget->sizeHint()));
    AnchorLayout::make(registerB).left(leftOf(header), 15).top(bottomOf(forget), 25).size(108, 43);
    // Takes the width the register button leaves: in a header 360 wide that button ends at 15 +
    // 108 = 123, so this one runs from 133 to 345.
    AnchorLayout::make(loginB)
        .left(rightOf(registerB), 10)
        .right(rightOf(header), -15)
        .top(topOf(registerB))
        .height(43)
        .bottom(bottomOf(header), -40);
}

} // namespace LoginFormLayout
