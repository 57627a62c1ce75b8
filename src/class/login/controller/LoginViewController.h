#pragma once

#include "BaseLoginViewController.h"

class LoginPhoneCountryView;

// The login gate's first screen: calling code, phone number and password.
class LoginViewController : public BaseLoginViewController
{
    Q_OBJECT
public:
    explicit LoginViewController(QWidget *parent = nullptr);

    LoginPhoneCountryView *phoneView() const { return m_phoneView; }

    void loginAction() override;
    void setupUI() override;

private:
    LoginPhoneCountryView *m_phoneView = nullptr;
};
