/*
 * Takes the e-mail address for a password reset and leads on to the code and new-password screens.
 * nextAction() gives the code screen the address and a nextBlock; once a code is entered, that
 * block builds the last screen from the address field and the typed code. Because the block reads
 * the field, this form has to be alive at that moment.
 */
#include "ResetPwdWithEmailViewController.h"

#include "SetNewPwdViewController.h"
#include "VerifyCodeViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/view/LoginTitleView.h"
#include "class/login/view/ResetFormKit.h"
#include "class/login/view/SignInKit.h"
#include "platform/Localization.h"

#include <QPointer>

ResetPwdWithEmailViewController::ResetPwdWithEmailViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("ResetPwdWithEmailViewController"));
    setHidesBottomBarWhenPushed(true);
}

void ResetPwdWithEmailViewController::setupUI()
{
    BaseTableViewController::setupUI();
    // Only back: the phone variant is the screen below, and an "e-mail" item here would lead to itself.
    navigationItem()->setLeftBarButtonItem(SignInKit::makeBackButton([this] { backAction(); }));
    QWidget *h = orv_tableHeader();
    LoginTitleView *title = ResetFormKit::addHeading(h, QStringLiteral("Pwd_Forget_Subtitle"));
    m_emailT = CocoaTextField::makeStandardField(h);
    m_emailT->setObjectName(QStringLiteral("emailT"));
    m_emailT->setPlaceholder(localized(QStringLiteral("Email")));
    m_nextB = SignInKit::makeNextButton(
        localized(QStringLiteral("Btn_Next")), [this] { nextAction(); }, h);
    m_nextB->setObjectName(QStringLiteral("nextB"));
    AnchorLayout::make(m_emailT).left(leftOf(h), 15).right(rightOf(h), -15).top(bottomOf(title), 42).height(53);
    ResetFormKit::layNext(h, m_emailT, m_nextB, 80);
    // Next follows the field with an emptiness test only; the address format is not checked on
    // this screen.
    connect(m_emailT, &QLineEdit::textChanged, this, [this](const QString &t) { m_nextB->setEnabled(!t.isEmpty()); });
    // The field starts empty and textChanged has not fired yet, so the disabled state is set by
    // hand.
    m_nextB->setEnabled(false);
}

void ResetPwdWithEmailViewController::nextAction()
{
    // Without a navigation controller there is nowhere to go, so nothing is created.
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    // As typed; the reset reads the field again when the code has been entered.
    const QString dest = m_emailT->text();
    auto *code = new VerifyCodeViewController;
    code->model =
        VerifyCodeViewController::Model{dest, CommonVerifyCodeType::email, localized(QStringLiteral("Btn_Next"))};
    // The block lives in the code screen and may be called after this form is destroyed; the
    // guarded pointer then turns it into a no-op.
    const QPointer<ResetPwdWithEmailViewController> self(this);
    code->nextBlock = [self](const QString &typed, VerifyCodeViewController *screen) {
        if (!self)
            return;
        const QString dest = self->m_emailT->text();
        auto *next = new SetNewPwdViewController;
        next->model = SetNewPwdViewController::Model{dest, CommonVerifyCodeType::email, typed};
        // The new screen has no parent until it is pushed, so it is deleted when the code screen
        // has no navigation controller.
        if (NavigationController *n = screen->navigationController())
            n->pushViewController(next, true);
        else
            next->deleteLater();
    };
    nav->pushViewController(code, true);
}
