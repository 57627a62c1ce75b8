/*
 * Declares a one-field form whose Next button is the way into the private nextAction().
 */
#pragma once

#include "base/controller/BaseTableViewController.h"

class CocoaTextField;
class KitButton;

// Password reset, first step by e-mail.
class ResetPwdWithEmailViewController : public BaseTableViewController
{
    Q_OBJECT
public:
    explicit ResetPwdWithEmailViewController(QWidget *parent = nullptr);

    CocoaTextField *emailT() const { return m_emailT; }
    KitButton *nextB() const { return m_nextB; }
    void setupUI() override;

private:
    void nextAction();

    // Both pointers are null until setupUI() has run, and so are the accessors' results.
    CocoaTextField *m_emailT = nullptr;
    KitButton *m_nextB = nullptr;
};
