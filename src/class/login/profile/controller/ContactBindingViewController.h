#pragma once

#include "class/login/controller/BaseLoginOrRegisterViewController.h"
#include "class/login/profile/ContactBinding.h"

#include <functional>

class CocoaTextField;
class KitButton;
class LoginPhoneCountryView;

// The form both binding screens share: the new value, a code per confirming contact, Next. The mode is taken
// once, from the user as the screen is made; a success reloads the user, logs the two events and leaves.
class ContactBindingViewController : public BaseLoginOrRegisterViewController
{
    Q_OBJECT
public:
    ContactBinding::Contact contact() const { return m_contact; }
    ContactBinding::Mode mode() const { return ContactBinding::modeFor(source); }

    // Run after a successful update instead of leaving the screen.
    std::function<void()> block;
    // The user's current value when the screen was made; empty without one.
    const QString source;

    void nextAction();

protected:
    ContactBindingViewController(ContactBinding::Contact contact, QWidget *parent);
    void setupUI() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The new value as it goes out: the mobile as code, "-", number; the e-mail as typed.
    QString newValue() const;
    QString codeText(ContactBinding::CodeInput input) const;
    ContactBinding::Entry entry() const;
    CocoaTextField *makeCodeField(ContactBinding::CodeInput input, QWidget *header);
    void valueChanged();
    void handleContactUpdateResult(qint64 code);

    const ContactBinding::Contact m_contact;
    LoginPhoneCountryView *m_phoneView = nullptr; // mobile screen
    CocoaTextField *m_emailT = nullptr;           // e-mail screen
    CocoaTextField *m_newCodeT = nullptr;
    CocoaTextField *m_sourceCodeT = nullptr; // made in both modes, shown in change mode only
    CocoaTextField *m_otherCodeT = nullptr;
    KitButton *m_nextButton = nullptr;
};

class BindMobileViewController : public ContactBindingViewController
{
    Q_OBJECT
public:
    explicit BindMobileViewController(QWidget *parent = nullptr);
};

class BindEmailViewController : public ContactBindingViewController
{
    Q_OBJECT
public:
    explicit BindEmailViewController(QWidget *parent = nullptr);
};
