#pragma once

#include "BaseLoginOrRegisterViewController.h"

#include <functional>

class KitButton;
class LoginPhoneCountryView;

// The login gate's first screen: calling code, phone number and password.
class LoginViewController : public BaseLoginOrRegisterViewController
{
    Q_OBJECT
public:
    explicit LoginViewController(QWidget *parent = nullptr);
    ~LoginViewController() override;

    // Run when the screen goes, whether or not somebody logged in.
    std::function<void()> completion;

    LoginPhoneCountryView *phoneView() const { return m_phoneView; }
    CocoaTextField *passwordT() const { return m_passwordT; }
    KitButton *forgetB() const { return m_forgetB; }
    KitButton *registerB() const { return m_registerB; }
    KitButton *loginB() const { return m_loginB; }

    void loginAction();
    void setupUI() override;

private:
    void updateLoginEnabled();

    LoginPhoneCountryView *m_phoneView = nullptr;
    CocoaTextField *m_passwordT = nullptr;
    KitButton *m_forgetB = nullptr;
    KitButton *m_registerB = nullptr;
    KitButton *m_loginB = nullptr;
};
