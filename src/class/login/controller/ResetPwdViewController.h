#pragma once

#include "base/controller/BaseTableViewController.h"

class KitButton;
class LoginPhoneCountryView;

// Password reset, first step by phone: the number whose account gets a new password.
class ResetPwdViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit ResetPwdViewController(QWidget *parent = nullptr);

    LoginPhoneCountryView *phoneView() const { return m_phoneView; }
    KitButton *nextB() const { return m_nextB; }
    void setupUI() override;

private:
    void nextAction();

    LoginPhoneCountryView *m_phoneView = nullptr;
    KitButton *m_nextB = nullptr;
};
