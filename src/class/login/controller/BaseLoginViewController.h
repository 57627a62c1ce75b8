#pragma once

#include "BaseLoginOrRegisterViewController.h"

#include <functional>

class KitButton;

// The two login screens (by phone and by e-mail): one account field of their own above the same password field,
// forgotten-password link, register and login buttons.
class BaseLoginViewController : public BaseLoginOrRegisterViewController
{
    Q_OBJECT
public:
    explicit BaseLoginViewController(QWidget *parent = nullptr);
    ~BaseLoginViewController() override;

    // Run when the screen goes, whether or not somebody logged in.
    std::function<void()> completion;

    CocoaTextField *passwordT() const { return m_passwordT; }
    KitButton *forgetB() const { return m_forgetB; }
    KitButton *registerB() const { return m_registerB; }
    KitButton *loginB() const { return m_loginB; }

    virtual void loginAction() = 0;

protected:
    struct Account
    {
        QString switchTitle;            // the navigation bar's link to the other login screen
        std::function<void()> switchTo; // opens that screen
        QWidget *field = nullptr;       // the account field, a child of header()
        std::function<bool()> filled;   // whether the account field holds something
    };
    // Builds the form around the account field; call updateLoginEnabled() when the account field changes.
    void setupLoginForm(Account account);
    void updateLoginEnabled();
    // Sends the login with a phone number or an e-mail address (the other one empty).
    void sendLogin(const QString &mobile, const QString &email);

private:
    std::function<bool()> m_accountFilled;
    CocoaTextField *m_passwordT = nullptr;
    KitButton *m_forgetB = nullptr;
    KitButton *m_registerB = nullptr;
    KitButton *m_loginB = nullptr;
};
