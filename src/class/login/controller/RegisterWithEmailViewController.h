#pragma once

#include "RegisterFormViewController.h"

// Registration with an e-mail address.
class RegisterWithEmailViewController : public RegisterFormViewController
{
    Q_OBJECT
public:
    explicit RegisterWithEmailViewController(QWidget *parent = nullptr);
};
