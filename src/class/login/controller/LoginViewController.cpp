#include "LoginViewController.h"

#include "LoginWithEmailViewController.h"
#include "RegisterViewController.h"
#include "ResetPwdViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/view/LoginFormLayout.h"
#include "class/login/view/LoginPhoneCountryView.h"
#include "class/login/view/LoginTitleView.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Fonts.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>

LoginViewController::LoginViewController(QWidget *parent)
    : BaseLoginOrRegisterViewController(parent)
{
    setObjectName(QStringLiteral("LoginViewController"));
}

LoginViewController::~LoginViewController()
{
    if (completion)
        completion();
}

void LoginViewController::setupUI()
{
    BaseLoginOrRegisterViewController::setupUI();
    navigationItem()->setRightBarButtonItem(
        SignInKit::makeTextButton(localized(QStringLiteral("Login_With_Email")),
                                  [this] { pushOrPopTo(new LoginWithEmailViewController, true); }));
    QWidget *h = header();
    auto *title =
        new LoginTitleView(localized(QStringLiteral("Login")), localized(QStringLiteral("Login_Msg_Success")), h);
    m_phoneView = new LoginPhoneCountryView(h);
    m_passwordT = CocoaTextField::makePasswordField(h);
    m_passwordT->setObjectName(QStringLiteral("passwordT"));
    m_passwordT->setPlaceholder(localized(QStringLiteral("Input_Pwd_Title")));
    m_passwordT->setFont(Fonts::din(14));
    m_forgetB = SignInKit::makeTextButton(
        localized(QStringLiteral("Login_Btn_ForgetPwd")),
        [this] {
            if (NavigationController *nav = navigationController())
                nav->pushViewController(new ResetPwdViewController, true);
        },
        h);
    m_forgetB->setObjectName(QStringLiteral("forgetB"));
    m_registerB = SignInKit::makeLightButton(
        localized(QStringLiteral("Register")), [this] { pushOrPopTo(new RegisterViewController, true); }, h);
    m_registerB->setObjectName(QStringLiteral("registerB"));
    m_loginB = SignInKit::makeNextButton(
        localized(QStringLiteral("Login")), [this] { loginAction(); }, h);
    m_loginB->setObjectName(QStringLiteral("loginB"));
    LoginFormLayout::lay(h, title, m_phoneView, m_passwordT, m_forgetB, m_registerB, m_loginB);

    m_phoneView->phoneChangedBlock = [this] { updateLoginEnabled(); };
    connect(m_passwordT, &QLineEdit::textChanged, this, [this] { updateLoginEnabled(); });
    connect(m_passwordT, &QLineEdit::returnPressed, this, [this] {
        if (m_loginB->isEnabled())
            loginAction();
    });
    updateLoginEnabled();
}

void LoginViewController::updateLoginEnabled()
{
    m_loginB->setEnabled(!m_phoneView->phoneT()->text().isEmpty() && !m_passwordT->text().isEmpty());
}

void LoginViewController::loginAction()
{
    CocoaTextField *phoneT = m_phoneView->phoneT();
    if (phoneT->text().size() <= 2) {
        phoneT->showError(localized(QStringLiteral("Login_Msg_Phone_InValid")));
        shake(m_phoneView, 5);
        return;
    }
    const QString mobile = m_phoneView->fullPhone();
    const QString password = m_passwordT->text();
    if (password.isEmpty())
        return;
    SignInKit::setBusy(this, true);
    QPointer<LoginViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::login(mobile, QString(), password),
        [self](const ResponseData<CommonResponse> &data, qint64 code, const QString &msg) {
            if (self)
                self->handleLoginResult(data, code, msg, self->m_passwordT);
        });
}
