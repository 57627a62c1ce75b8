/*
 * Collects the new password twice and sends it with the address and code gathered on the earlier
 * screens. Those arrive in model, which has to be set before confirmAction() can do anything. The
 * checks run locally first; then the screen is locked for the request, and on success a message is
 * shown before the login screen opens.
 */
#include "SetNewPwdViewController.h"

#include "LoginViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitAnimation.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/ViewExtensions.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/model/PasswordRule.h"
#include "class/login/view/LoginTitleView.h"
#include "class/login/view/ResetFormKit.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Fonts.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>

SetNewPwdViewController::SetNewPwdViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("SetNewPwdViewController"));
    setHidesBottomBarWhenPushed(true);
}

void SetNewPwdViewController::setupUI()
{
    BaseTableViewController::setupUI();
    navigationItem()->setLeftBarButtonItem(SignInKit::makeBackButton([this] { backAction(); }));
    QWidget *h = orv_tableHeader();
    LoginTitleView *title =
        ResetFormKit::addHeading(h, QStringLiteral("Pwd_Reset_Subtitle"), QStringLiteral("Pwd_Reset_RuleTips"));
    m_passwordT = CocoaTextField::makePasswordField(h);
    m_passwordT->setObjectName(QStringLiteral("passwordT"));
    m_passwordT->setPlaceholder(localized(QStringLiteral("Input_Pwd_Title")));
    m_passwordT->setFont(Fonts::din(14));
    m_repeatT = CocoaTextField::makePasswordField(h);
    m_repeatT->setObjectName(QStringLiteral("repeatT"));
    m_repeatT->setPlaceholder(localized(QStringLiteral("Pwd_Edit_Confirm_InputTitle")));
    m_repeatT->setFont(Fonts::din(14));
    m_nextB = SignInKit::makeNextButton(
        localized(QStringLiteral("Btn_Next")), [this] { confirmAction(); }, h);
    m_nextB->setObjectName(QStringLiteral("nextB"));
    AnchorLayout::make(m_passwordT).left(leftOf(h), 15).right(rightOf(h), -15).top(bottomOf(title), 42).height(53);
    AnchorLayout::make(m_repeatT).left(leftOf(h), 15).right(rightOf(h), -15).top(bottomOf(m_passwordT), 15).height(53);
    ResetFormKit::layNext(h, m_repeatT, m_nextB, 42);
    // Shared by both fields and run once directly, so Next starts disabled and needs text in both.
    // Whether the texts match is left to confirmAction().
    const auto update = [this] { m_nextB->setEnabled(!m_passwordT->text().isEmpty() && !m_repeatT->text().isEmpty()); };
    connect(m_passwordT, &QLineEdit::textChanged, this, update);
    connect(m_repeatT, &QLineEdit::textChanged, this, update);
    update();
}

void SetNewPwdViewController::confirmAction()
{
    // Without a model there is no account or code to send, so the call ends before any check.
    if (!model)
        return;
    const QString password = m_passwordT->text();
    // The rule is tested before equality, so two identical but unsuitable passwords get the rule
    // message, not the mismatch one.
    if (!matchesPasswordRule(password)) {
        m_passwordT->showError(localized(QStringLiteral("Pwd_Reset_RuleTips")));
        shake(m_passwordT, 5);
        return;
    }
    if (m_repeatT->text() != password) {
        m_repeatT->showError(localized(QStringLiteral("Pwd_Reset_NotSame_Tips")));
        shake(m_repeatT, 5);
        return;
    }
    // The type decides which of the first two request arguments carries dest; the other is sent as
    // an empty string.
    const bool byPhone = model->type == CommonVerifyCodeType::phone;
    ScreenLock::setLocked(this, true);
    QPointer<SetNewPwdViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::resetPwd(byPhone ? model->dest : QString(), byPhone ? QString() : model->dest, password,
                             model->code),
        [self](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
            if (!self)
                return;
            // Unlocked before the result is examined, so after a refusal the user can correct the
            // entries and try again.
            ScreenLock::setLocked(self, false);
            if (code != CommonResponse::SuccessCode)
                return;
            // The message is attached to the window and not to this screen, because it is meant to
            // last 2000 ms while the login screen is requested after 500.
            Toast::show(localized(QStringLiteral("Msg_Successful")), self->window(), 2000, Toast::Position::center);
            // The screen may be closed during the half second, hence the second test of self
            // inside the delayed call.
            KitAnimation::after(self, 500, [self] {
                if (self)
                    self->pushOrPopTo(new LoginViewController, true);
            });
        });
}
