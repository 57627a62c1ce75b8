/*
 * Assembles the parts the reset screens have in common and attaches them to a screen or table
 * header the caller supplies. A form calls addHeading first, places its own field, then calls
 * layNext to close the header below that field.
 */
#include "ResetFormKit.h"

#include "LoginTitleView.h"
#include "SignInKit.h"
#include "base/controller/ViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "class/login/controller/ResetPwdWithEmailViewController.h"
#include "platform/Localization.h"

namespace ResetFormKit {

void setUpBar(ViewController *screen)
{
    // Both tap blocks hold the screen as a plain pointer, so the bar items must not outlive it.
    screen->navigationItem()->setLeftBarButtonItem(SignInKit::makeBackButton([screen] { screen->backAction(); }));
    screen->navigationItem()->setRightBarButtonItem(
        SignInKit::makeTextButton(localized(QStringLiteral("Email_Account")),
                                  [screen] { screen->pushOrPopTo(new ResetPwdWithEmailViewController, true); }));
}

LoginTitleView *addHeading(QWidget *header, const QString &titleKey, const QString &subTitleKey)
{
    auto *title = new LoginTitleView(
        localized(titleKey), subTitleKey.isEmpty() ? std::nullopt : std::optional<QString>(localized(subTitleKey)),
        header);
    AnchorLayout::make(title).left(leftOf(header)).right(rightOf(header)).top(topOf(header));
    return title;
}

// Pins the button to the field above and to the header's bottom, which fixes the space below the
// field. With a gap of 80 that is 80 + 43 + 40 = 163 points.
void layNext(QWidget *header, QWidget *field, KitButton *next, double gap)
{
    AnchorLayout::make(next)
        .left(leftOf(header), 15)
        .right(rightOf(header), -15)
        .top(bottomOf(field), gap)
        .height(43)
        .bottom(bottomOf(header), -40);
}

} // namespace ResetFormKit
