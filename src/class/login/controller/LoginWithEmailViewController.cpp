#include "LoginWithEmailViewController.h"

#include "LoginViewController.h"
#include "RegisterViewController.h"
#include "ResetPwdViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/view/LoginFormLayout.h"
#include "class/login/view/LoginTitleView.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Fonts.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>

LoginWithEmailViewController::LoginWithEmailViewController(QWidget *parent)
    : BaseLoginOrRegisterViewController(parent)
{
    setObjectName(QStringLiteral("LoginWithEmailViewController"));
}

LoginWithEmailViewController::~LoginWithEmailViewController()
{
    if (completion)
        completion();
}

void LoginWithEmailViewController::setupUI()
{
    BaseLoginOrRegisterViewController::setupUI();
    navigationItem()->setRightBarButtonItem(SignInKit::makeTextButton(
        localized(QStringLiteral("Login_With_Mobile")), [this] { pushOrPopTo(new LoginViewController, true); }));
    QWidget *h = header();
    auto *title =
        new LoginTitleView(localized(QStringLiteral("Login")), localized(QStringLiteral("Login_Msg_Success")), h);
    m_emailT = CocoaTextField::makeStandardField(h);
    m_emailT->setObjectName(QStringLiteral("emailT"));
    m_emailT->setPlaceholder(localized(QStringLiteral("Email")));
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
    LoginFormLayout::lay(h, title, m_emailT, m_passwordT, m_forgetB, m_registerB, m_loginB);

    connect(m_emailT, &QLineEdit::textChanged, this, [this] { updateLoginEnabled(); });
    connect(m_passwordT, &QLineEdit::textChanged, this, [this] { updateLoginEnabled(); });
    connect(m_passwordT, &QLineEdit::returnPressed, this, [this] {
        if (m_loginB->isEnabled())
            loginAction();
    });
    updateLoginEnabled();
}

void LoginWithEmailViewController::updateLoginEnabled()
{
    m_loginB->setEnabled(!m_emailT->text().isEmpty() && !m_passwordT->text().isEmpty());
}

void LoginWithEmailViewController::loginAction()
{
    // Trimmed once here: the same address goes to the server as the user meant it.
    const QString email = m_emailT->text().trimmed();
    const QString password = m_passwordT->text();
    if (email.isEmpty() || password.isEmpty())
        return;
    SignInKit::setBusy(this, true);
    QPointer<LoginWithEmailViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::login(QString(), email, password),
        [self](const ResponseData<CommonResponse> &data, qint64 code, const QString &msg) {
            if (self)
                self->handleLoginResult(data, code, msg, self->m_passwordT);
        });
}
