/*
 * Fits the shared login form with an e-mail field; each edit refreshes the login button, and
 * loginAction() sends the text with an empty phone number.
 */
#include "LoginWithEmailViewController.h"

#include "LoginViewController.h"
#include "base/view/textfield/CocoaTextField.h"
#include "platform/Localization.h"

LoginWithEmailViewController::LoginWithEmailViewController(QWidget *parent)
    : BaseLoginViewController(parent)
{
    setObjectName(QStringLiteral("LoginWithEmailViewController"));
}

void LoginWithEmailViewController::setupUI()
{
    BaseLoginOrRegisterViewController::setupUI();
    // Created before setupLoginForm(), which receives the field and a closure that reads it.
    m_emailT = CocoaTextField::makeStandardField(header());
    m_emailT->setObjectName(QStringLiteral("emailT"));
    m_emailT->setPlaceholder(localized(QStringLiteral("Email")));
    setupLoginForm({localized(QStringLiteral("Login_With_Mobile")),
                    [this] { pushOrPopTo(new LoginViewController, true); }, m_emailT,
                    [this] { return !m_emailT->text().isEmpty(); }});
    connect(m_emailT, &QLineEdit::textChanged, this, [this] { updateLoginEnabled(); });
}

void LoginWithEmailViewController::loginAction()
{
    // The address goes as typed: the server decides what it accepts.
    const QString email = m_emailT->text();
    // Checked here as well as in the closure above, so an empty address is never sent, however
    // this method is called.
    if (email.isEmpty())
        return;
    sendLogin(QString(), email);
}
