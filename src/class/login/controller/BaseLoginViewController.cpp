/*
 * Builds the form that the login screens share and sends its request. A subclass gives its account
 * field and a check for it to setupLoginForm(), which adds the password field and the buttons and
 * connects them. sendLogin() locks the screen, and the reply goes to handleLoginResult(), which
 * unlocks it.
 */
#include "BaseLoginViewController.h"

#include "RegisterViewController.h"
#include "ResetPwdViewController.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/view/LoginFormLayout.h"
#include "class/login/view/LoginTitleView.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Fonts.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>

BaseLoginViewController::BaseLoginViewController(QWidget *parent)
    : BaseLoginOrRegisterViewController(parent)
{}

BaseLoginViewController::~BaseLoginViewController()
{
    // The subclass part of the screen is already destroyed here, so the callback must not use the
    // screen.
    if (completion)
        completion();
}

void BaseLoginViewController::setupLoginForm(Account account)
{
    navigationItem()->setRightBarButtonItem(
        SignInKit::makeTextButton(account.switchTitle, std::move(account.switchTo)));
    // Kept and called again at each update of the login button, so what it captures must live as
    // long as the form.
    m_accountFilled = std::move(account.filled);
    QWidget *h = header();
    auto *title =
        new LoginTitleView(localized(QStringLiteral("Login")), localized(QStringLiteral("Login_Msg_Success")), h);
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
    LoginFormLayout::lay(h, title, account.field, m_passwordT, m_forgetB, m_registerB, m_loginB);

    connect(m_passwordT, &QLineEdit::textChanged, this, [this] { updateLoginEnabled(); });
    // The Return key obeys the button's state; otherwise it would start a login with an empty
    // field.
    connect(m_passwordT, &QLineEdit::returnPressed, this, [this] {
        if (m_loginB->isEnabled())
            loginAction();
    });
    // No field has changed yet, so the button gets its first state here.
    updateLoginEnabled();
}

void BaseLoginViewController::updateLoginEnabled()
{
    // The button needs both fields: an account with an empty password leaves it disabled. It is
    // null until the form is built, and a call before that does nothing.
    if (m_loginB)
        m_loginB->setEnabled(m_accountFilled && m_accountFilled() && !m_passwordT->text().isEmpty());
}

void BaseLoginViewController::sendLogin(const QString &mobile, const QString &email)
{
    const QString password = m_passwordT->text();
    // Leaves before the lock is set, since without a request no reply would come to release it.
    if (password.isEmpty())
        return;
    ScreenLock::setLocked(this, true);
    // The screen may be closed before the reply comes; the pointer is then null and the reply is
    // dropped.
    QPointer<BaseLoginViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::login(mobile, email, password),
        [self](const ResponseData<CommonResponse> &data, qint64 code, const QString &msg) {
            if (self)
                self->handleLoginResult(data, code, msg, self->m_passwordT);
        });
}
