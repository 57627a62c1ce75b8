/*
 * Fits the shared login form with a phone entry: edits refresh the login button, and loginAction()
 * checks the number's length before sending it.
 */
#include "LoginViewController.h"

#include "LoginWithEmailViewController.h"
#include "base/view/ViewExtensions.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/view/LoginPhoneCountryView.h"
#include "platform/Localization.h"

LoginViewController::LoginViewController(QWidget *parent)
    : BaseLoginViewController(parent)
{
    setObjectName(QStringLiteral("LoginViewController"));
}

void LoginViewController::setupUI()
{
    BaseLoginOrRegisterViewController::setupUI();
    m_phoneView = new LoginPhoneCountryView(header());
    // m_phoneView must exist by now, since it is passed in here and the last closure reads its
    // text.
    setupLoginForm({localized(QStringLiteral("Login_With_Email")),
                    [this] { pushOrPopTo(new LoginWithEmailViewController, true); }, m_phoneView,
                    [this] { return !m_phoneView->phoneT()->text().isEmpty(); }});
    m_phoneView->phoneChangedBlock = [this] { updateLoginEnabled(); };
}

void LoginViewController::loginAction()
{
    CocoaTextField *phoneT = m_phoneView->phoneT();
    // Two characters or fewer are refused: "12" shakes the field, "123" is sent.
    if (phoneT->text().size() <= 2) {
        phoneT->showError(localized(QStringLiteral("Login_Msg_Phone_InValid")));
        shake(m_phoneView, 5);
        return;
    }
    sendLogin(m_phoneView->fullPhone(), QString());
}
