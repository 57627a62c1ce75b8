#pragma once

#include <QWidget>

class KitButton;
class LoginTitleView;

// The column shared by both login screens: title, the identity field, password, the forgot link, then the
// register and login buttons side by side, 40 points above the header's bottom.
namespace LoginFormLayout {
void lay(QWidget *header, LoginTitleView *title, QWidget *identity, QWidget *password, KitButton *forget,
         KitButton *registerB, KitButton *loginB);
}
