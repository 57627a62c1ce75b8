#pragma once

#include "BaseLoginOrRegisterViewController.h"

class KitButton;
class LoginPhoneCountryView;
class LoginTitleView;
class QLabel;
class RegisterInviteView;
class VerifyCodeViewController;

// Registration by phone or by e-mail: one form that differs only in the identity field. Next checks the form and
// opens the code screen; confirming the code there sends the register request. The first try to leave shows the
// retention popup once per installation (for both screens).
class RegisterFormViewController : public BaseLoginOrRegisterViewController
{
    Q_OBJECT
public:
    static inline const QString quitRegisterKey = QStringLiteral("kQuitRegisterKey");

    LoginTitleView *titleView() const { return m_titleView; }
    LoginPhoneCountryView *phoneView() const { return m_phoneView; }
    CocoaTextField *emailT() const { return m_emailT; }
    CocoaTextField *passwordT() const { return m_passwordT; }
    CocoaTextField *repeatPasswordT() const { return m_repeatPasswordT; }
    RegisterInviteView *inviteView() const { return m_inviteView; }
    QWidget *bottomView() const { return m_bottomView; }
    KitButton *loginB() const { return m_loginB; }
    KitButton *nextB() const { return m_nextB; }
    QLabel *privacy() const { return m_privacy; }

    void nextAction();
    void showQuitPopup();
    // The back item: the retention popup the first time, else back.
    void leaveAction();
    bool shouldInterceptBack() override;
    void interceptedBack() override;
    void setupUI() override;

    // The agreement text with its four links, as rich text.
    static QString agreementHtml(const QString &webBase);

protected:
    RegisterFormViewController(bool byEmail, QWidget *parent);

private:
    void updateNextEnabled();
    void requestRegister(const QString &dest, const QString &password, const QString &code,
                         VerifyCodeViewController *screen);
    void openLink(const QString &url);

    const bool m_byEmail;
    LoginTitleView *m_titleView = nullptr;
    LoginPhoneCountryView *m_phoneView = nullptr;
    CocoaTextField *m_emailT = nullptr;
    CocoaTextField *m_passwordT = nullptr;
    CocoaTextField *m_repeatPasswordT = nullptr;
    RegisterInviteView *m_inviteView = nullptr;
    QWidget *m_bottomView = nullptr;
    KitButton *m_loginB = nullptr;
    KitButton *m_nextB = nullptr;
    QLabel *m_privacy = nullptr;
};
