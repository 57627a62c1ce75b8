#pragma once

#include "BaseLoginOrRegisterViewController.h"

#include <functional>

class KitButton;

// The login gate's e-mail variant: address and password.
class LoginWithEmailViewController : public BaseLoginOrRegisterViewController
{
    Q_OBJECT
public:
    explicit LoginWithEmailViewController(QWidget *parent = nullptr);
    ~LoginWithEmailViewController() override;

    std::function<void()> completion;

    CocoaTextField *emailT() const { return m_emailT; }
    CocoaTextField *passwordT() const { return m_passwordT; }
    KitButton *forgetB() const { return m_forgetB; }
    KitButton *registerB() const { return m_registerB; }
    KitButton *loginB() const { return m_loginB; }

    void loginAction();
    void setupUI() override;

private:
    void updateLoginEnabled();

    CocoaTextField *m_passwordT = nullptr;
    CocoaTextField *m_emailT = nullptr;
    KitButton *m_forgetB = nullptr;
    KitButton *m_registerB = nullptr;
    KitButton *m_loginB = nullptr;
};
