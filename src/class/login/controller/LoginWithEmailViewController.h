#pragma once

#include "BaseLoginViewController.h"

// The login gate's e-mail variant: address and password.
class LoginWithEmailViewController : public BaseLoginViewController
{
    Q_OBJECT
public:
    explicit LoginWithEmailViewController(QWidget *parent = nullptr);

    CocoaTextField *emailT() const { return m_emailT; }

    void loginAction() override;
    void setupUI() override;

private:
    CocoaTextField *m_emailT = nullptr;
};
