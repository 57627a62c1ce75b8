#pragma once

#include "RegisterFormViewController.h"

// Registration with calling code and mobile number.
class RegisterViewController : public RegisterFormViewController
{
    Q_OBJECT
public:
    explicit RegisterViewController(QWidget *parent = nullptr);
};
