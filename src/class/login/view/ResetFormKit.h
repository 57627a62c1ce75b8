#pragma once

#include <QString>

class KitButton;
class LoginTitleView;
class QWidget;
class ViewController;
class VerifyCodeViewController;

// What the reset screens share: the heading, the bar items and the code step.
namespace ResetFormKit {
// Back item, and the "Email_Account" item that goes to the e-mail variant.
void setUpBar(ViewController *screen);
LoginTitleView *addHeading(QWidget *header, const QString &titleKey, const QString &subTitleKey = {});
// Next 80 points under the field, 40 above the header's bottom.
void layNext(QWidget *header, QWidget *field, KitButton *next, double gap);
} // namespace ResetFormKit
