/*
 * Takes the phone number for a password reset and links the next two screens together.
 * nextAction() pushes the code screen with the number as its model; that screen's nextBlock then
 * opens the new-password screen with the same number and the typed code. No request is made from
 * here.
 */
#include "ResetPwdViewController.h"

#include "SetNewPwdViewController.h"
#include "VerifyCodeViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/view/LoginPhoneCountryView.h"
#include "class/login/view/LoginTitleView.h"
#include "class/login/view/ResetFormKit.h"
#include "class/login/view/SignInKit.h"
#include "platform/Localization.h"

#include <QPointer>

ResetPwdViewController::ResetPwdViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("ResetPwdViewController"));
    setHidesBottomBarWhenPushed(true);
}

void ResetPwdViewController::setupUI()
{
    BaseTableViewController::setupUI();
    ResetFormKit::setUpBar(this);
    QWidget *h = orv_tableHeader();
    LoginTitleView *title = ResetFormKit::addHeading(h, QStringLiteral("Pwd_Forget_Subtitle"));
    m_phoneView = new LoginPhoneCountryView(h);
    m_nextB = SignInKit::makeNextButton(
        localized(QStringLiteral("Btn_Next")), [this] { nextAction(); }, h);
    m_nextB->setObjectName(QStringLiteral("nextB"));
    AnchorLayout::make(m_phoneView).left(leftOf(h), 15).right(rightOf(h), -15).top(bottomOf(title), 42).height(53);
    ResetFormKit::layNext(h, m_phoneView, m_nextB, 80);
    // Only emptiness is tested; the number's form is not checked on this screen.
    m_phoneView->phoneChangedBlock = [this] { m_nextB->setEnabled(!m_phoneView->phoneT()->text().isEmpty()); };
    // Called once by hand so that Next matches the still unedited field from the start.
    m_phoneView->phoneChangedBlock();
}

void ResetPwdViewController::nextAction()
{
    // Checked before any screen is created, so an early return leaves nothing to clean up.
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    // One number for the whole road: the code goes where the reset is asked for.
    const QString dest = m_phoneView->fullPhone();
    auto *code = new VerifyCodeViewController;
    code->model =
        VerifyCodeViewController::Model{dest, CommonVerifyCodeType::phone, localized(QStringLiteral("Btn_Next"))};
    // Captures the number by value and takes navigation from the screen passed in, so it does not
    // depend on this form still existing. The typed code is not verified here but travels on in
    // the model.
    code->nextBlock = [dest](const QString &typed, VerifyCodeViewController *screen) {
        auto *next = new SetNewPwdViewController;
        next->model = SetNewPwdViewController::Model{dest, CommonVerifyCodeType::phone, typed};
        if (NavigationController *n = screen->navigationController())
            n->pushViewController(next, true);
        else
            next->deleteLater();
    };
    nav->pushViewController(code, true);
}
