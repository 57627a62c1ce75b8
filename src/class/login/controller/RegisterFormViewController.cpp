/*
 * Builds the registration form for phone or e-mail and carries the entries through to the sign-up
 * request. setupUI() creates one identity field, the password fields, the invite view and a bottom
 * panel, and text changes feed updateNextEnabled(). Next runs the checks in nextAction() and
 * pushes the code screen, whose nextBlock calls requestRegister(); the reply then goes to
 * finishSignIn(). The way back depends on a stored flag that decides between the quit popup and a
 * plain step back. The form can disappear while the code screen or a request is pending, so those
 * callbacks hold guarded pointers.
 */
#include "RegisterFormViewController.h"

#include "LoginViewController.h"
#include "RegisterViewController.h"
#include "RegisterWithEmailViewController.h"
#include "SignInServices.h"
#include "VerifyCodeViewController.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionBackgroudImagePopupView.h"
#include "base/text/AttributedString.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/model/PasswordRule.h"
#include "class/login/view/LoginPhoneCountryView.h"
#include "class/login/view/LoginTitleView.h"
#include "class/login/view/RegisterInviteView.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QLabel>
#include <QPointer>

namespace {
// Distance from the top of the invite view to the top of the bottom panel. The invite view is 74
// high, so at 21 the panel hides its lower 53, and at 74 the panel starts exactly where the invite
// view ends.
constexpr double collapsedPanelOffset = 21;
constexpr double expandedPanelOffset = 74;

// Address and text are escaped because both land inside markup. The three-argument arg()
// substitutes in one pass, so a percent sequence such as %2 inside the address is left alone
// instead of being taken for a placeholder.
QString link(const QString &text, const QString &url)
{
    return QStringLiteral("<a href=\"%1\" style=\"color:%2; font-size:10pt; text-decoration:underline\">%3</a>")
        .arg(url.toHtmlEscaped(), Palette::theme().name(), text.toHtmlEscaped());
}
} // namespace

// false selects the phone field; apart from the object name, all behaviour comes from the shared
// form.
RegisterViewController::RegisterViewController(QWidget *parent)
    : RegisterFormViewController(false, parent)
{
    setObjectName(QStringLiteral("RegisterViewController"));
}

RegisterWithEmailViewController::RegisterWithEmailViewController(QWidget *parent)
    : RegisterFormViewController(true, parent)
{
    setObjectName(QStringLiteral("RegisterWithEmailViewController"));
}

// m_byEmail is const, so changing the kind of identity means opening the other screen, as the
// right bar item does.
RegisterFormViewController::RegisterFormViewController(bool byEmail, QWidget *parent)
    : BaseLoginOrRegisterViewController(parent)
    , m_byEmail(byEmail)
{}

// Plain pieces are escaped here while link() escapes its own, so no piece is escaped twice. The
// paths begin with a slash, so webBase is expected without a trailing one.
QString RegisterFormViewController::agreementHtml(const QString &webBase)
{
    // A QString, not the lazy concatenation: that would keep a reference to the QLatin1String that dies here.
    const auto page = [&webBase](const char *path) -> QString { return webBase + QLatin1String(path); };
    const QString comma = QStringLiteral(",");
    return localized(QStringLiteral("Register_AgreementDisclosureTips")).toHtmlEscaped() + comma +
           link(localized(QStringLiteral("Register_ClientAgreement")), page("/protocol/client.html")) + comma +
           link(localized(QStringLiteral("Register_RiskDisclosure")), page("/protocol/risk.html")) + comma +
           link(localized(QStringLiteral("Register_PrivacyPolicy")), page("/protocol/cookie.html")) +
           localized(QStringLiteral("Register_AndOther")).toHtmlEscaped() +
           link(localized(QStringLiteral("Register_LegialNotice")), page("/protocol/legal.html"));
}

void RegisterFormViewController::setupUI()
{
    BaseLoginOrRegisterViewController::setupUI();
    // Goes through leaveAction() and not straight to backAction(), so that the quit popup gets its
    // chance.
    navigationItem()->setLeftBarButtonItem(SignInKit::makeBackButton([this] { leaveAction(); }));
    if (m_byEmail) {
        navigationItem()->setRightBarButtonItem(
            SignInKit::makeTextButton(localized(QStringLiteral("Register_With_Mobile")),
                                      [this] { pushOrPopTo(new RegisterViewController, true); }));
    } else {
        navigationItem()->setRightBarButtonItem(
            SignInKit::makeTextButton(localized(QStringLiteral("Register_With_Email")),
                                      [this] { pushOrPopTo(new RegisterWithEmailViewController, true); }));
    }
    QWidget *h = header();
    m_titleView =
        new LoginTitleView(localized(QStringLiteral("Register")), localized(QStringLiteral("Login_Msg_Success")), h);
    // Exactly one of m_emailT and m_phoneView is created and the other stays null. Later code
    // tells the variants apart by testing m_emailT, while the layout below uses identity for
    // whichever exists.
    QWidget *identity = nullptr;
    if (m_byEmail) {
        m_emailT = CocoaTextField::makeStandardField(h);
        m_emailT->setObjectName(QStringLiteral("emailT"));
        m_emailT->setPlaceholder(localized(QStringLiteral("Email")));
        identity = m_emailT;
    } else {
        m_phoneView = new LoginPhoneCountryView(h);
        identity = m_phoneView;
    }
    m_passwordT = CocoaTextField::makePasswordField(h);
    m_passwordT->setObjectName(QStringLiteral("passwordT"));
    m_passwordT->setPlaceholder(localized(QStringLiteral("Input_Pwd_Title")));
    m_passwordT->setFont(Fonts::din(14));
    m_repeatPasswordT = CocoaTextField::makePasswordField(h);
    m_repeatPasswordT->setObjectName(QStringLiteral("repeatPasswordT"));
    m_repeatPasswordT->setPlaceholder(localized(QStringLiteral("Pwd_Reset_ConfirmPlaceHoler")));
    m_repeatPasswordT->setFont(Fonts::din(14));
    m_inviteView = new RegisterInviteView(h);

    auto *panel = new KitView(h);
    panel->setObjectName(QStringLiteral("bottomView"));
    panel->setBackgroundColor(Palette::background());
    m_bottomView = panel;
    m_loginB = SignInKit::makeLightButton(
        localized(QStringLiteral("Login")), [this] { pushOrPopTo(new LoginViewController, true); }, panel);
    m_loginB->setObjectName(QStringLiteral("loginB"));
    m_nextB = SignInKit::makeNextButton(
        localized(QStringLiteral("Btn_Next")), [this] { nextAction(); }, panel);
    m_nextB->setObjectName(QStringLiteral("nextB"));
    m_privacy = makeLabel(QString(), Fonts::system(12), Palette::subText(), panel);
    m_privacy->setObjectName(QStringLiteral("privacy"));
    m_privacy->setTextFormat(Qt::RichText);
    m_privacy->setWordWrap(true);
    m_privacy->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_privacy->setText(agreementHtml(AppConfig::shared().webBase()));
    // With this flag a click on a link is reported through linkActivated. QLabel does not open
    // external links by itself unless told to, so openLink() decides what happens.
    m_privacy->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(m_privacy, &QLabel::linkActivated, this, [this](const QString &url) { openLink(url); });

    AnchorLayout::make(m_titleView).left(leftOf(h)).right(rightOf(h)).top(topOf(h));
    AnchorLayout::make(identity).left(leftOf(h), 15).right(rightOf(h), -15).top(bottomOf(m_titleView), 42).height(53);
    AnchorLayout::make(m_passwordT)
        .left(leftOf(identity))
        .right(rightOf(identity))
        .top(bottomOf(identity), 15)
        .height(53);
    AnchorLayout::make(m_repeatPasswordT)
        .left(leftOf(identity))
        .right(rightOf(identity))
        .top(bottomOf(m_passwordT), 15)
        .height(53);
    AnchorLayout::make(m_inviteView).left(leftOf(h)).right(rightOf(h)).top(bottomOf(m_repeatPasswordT), 15).height(74);
    // The panel is pinned to the header's bottom, which closes the vertical chain. Its own height
    // follows from its content: 30 above the buttons, 43 for them, 20 to the agreement text and 40
    // below it, so 133 plus the height of the wrapped text.
    AnchorLayout::make(panel)
        .left(leftOf(h))
        .right(rightOf(h))
        .top(topOf(m_inviteView), collapsedPanelOffset)
        .bottom(bottomOf(h));
    AnchorLayout::make(m_loginB).left(leftOf(panel), 15).top(topOf(panel), 30).size(108, 43);
    AnchorLayout::make(m_nextB).left(rightOf(m_loginB), 10).right(rightOf(panel), -15).top(topOf(m_loginB)).height(43);
    AnchorLayout::make(m_privacy)
        .left(leftOf(panel), 15)
        .right(rightOf(panel), -15)
        .top(bottomOf(m_loginB), 20)
        .bottom(bottomOf(panel), -40);
    // The collapsed panel overlaps the invite view and has to be drawn above it, otherwise the
    // part meant to be hidden would show through.
    panel->raise();

    // remake() is given the full set of anchors again, not just the changed top. Switching the
    // selection moves the panel by 74 - 21 = 53, so the table header has to be laid out anew
    // afterwards.
    m_inviteView->selectedChangedBlock = [this](bool selected) {
        AnchorLayout::remake(m_bottomView)
            .left(leftOf(header()))
            .right(rightOf(header()))
            .top(topOf(m_inviteView), selected ? expandedPanelOffset : collapsedPanelOffset)
            .bottom(bottomOf(header()));
        layoutTableHeader();
    };
    for (CocoaTextField *field : {m_passwordT, m_repeatPasswordT})
        connect(field, &QLineEdit::textChanged, this, [this] { updateNextEnabled(); });
    if (m_emailT)
        connect(m_emailT, &QLineEdit::textChanged, this, [this] { updateNextEnabled(); });
    else
        m_phoneView->phoneChangedBlock = [this] { updateNextEnabled(); };
    // Sets the initial state, since no change has been reported yet for the empty fields.
    updateNextEnabled();
}

// Tests only for empty fields. Length, password rule and equality are left to nextAction(), which
// can tell the user what is wrong: a phone text of "12" enables Next but is refused there because
// 2 < 3.
void RegisterFormViewController::updateNextEnabled()
{
    const QString identity = m_emailT ? m_emailT->text() : m_phoneView->phoneT()->text();
    m_nextB->setEnabled(!identity.isEmpty() && !m_passwordT->text().isEmpty() && !m_repeatPasswordT->text().isEmpty());
}

// The checks run from top to bottom of the form and stop at the first failure, marking the field
// concerned. Nothing is registered here; that waits until the code has been entered.
void RegisterFormViewController::nextAction()
{
    QString dest;
    if (m_emailT) {
        // As typed: the code request trims it itself, the register request carries it unchanged.
        dest = m_emailT->text();
        if (dest.isEmpty()) {
            m_emailT->showError(localized(QStringLiteral("Email_Msg_Invalid")));
            shake(m_emailT, 5);
            return;
        }
    } else {
        CocoaTextField *phoneT = m_phoneView->phoneT();
        // The minimum applies to the text of the number field alone, whereas the value passed on
        // comes from fullPhone().
        if (phoneT->text().size() < 3) {
            phoneT->showError(localized(QStringLiteral("Login_Msg_Phone_InValid")));
            shake(phoneT, 5);
            return;
        }
        dest = m_phoneView->fullPhone();
    }
    const QString password = m_passwordT->text();
    if (!matchesPasswordRule(password)) {
        m_passwordT->showError(localized(QStringLiteral("Register_Pwd_RuleTips")));
        shake(m_passwordT, 5);
        return;
    }
    if (m_repeatPasswordT->text() != password) {
        m_repeatPasswordT->showError(localized(QStringLiteral("Pwd_Reset_NotSame_Tips")));
        return;
    }
    auto *code = new VerifyCodeViewController;
    code->model =
        VerifyCodeViewController::Model{dest, m_byEmail ? CommonVerifyCodeType::email : CommonVerifyCodeType::phone,
                                        localized(QStringLiteral("Register"))};
    QPointer<RegisterFormViewController> self(this);
    // dest and password are copied into the block, so later edits in the form cannot make the
    // registration differ from the address the code was requested for. The form itself is only
    // watched, because the code screen may outlive it.
    code->nextBlock = [self, dest, password](const QString &typed, VerifyCodeViewController *screen) {
        if (self)
            self->requestRegister(dest, password, typed, screen);
    };
    // Without a navigation controller nothing takes over the parentless screen, so it is disposed
    // of here.
    if (NavigationController *nav = navigationController())
        nav->pushViewController(code, true);
    else
        code->deleteLater();
}

// The identity fills one of the first two request arguments and the other is sent empty. The
// invite text is read at this point, when the request is made, unlike dest and password, which
// were fixed when Next was pressed.
void RegisterFormViewController::requestRegister(const QString &dest, const QString &password, const QString &code,
                                                 VerifyCodeViewController *screen)
{
    // The code screen is the one in front, so it is the one locked until the reply arrives.
    ScreenLock::setLocked(screen, true);
    QPointer<RegisterFormViewController> self(this);
    QPointer<VerifyCodeViewController> codeScreen(screen);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::register_(m_byEmail ? QString() : dest, m_byEmail ? dest : QString(), password, code,
                              m_inviteView->inviteT()->text()),
        [self, codeScreen](const ResponseData<CommonResponse> &data, qint64 replyCode, const QString &msg) {
            // Unlocking comes before the check on the form: the code screen must become usable
            // again even if the form has gone in the meantime.
            if (codeScreen)
                ScreenLock::setLocked(codeScreen, false);
            if (!self || !codeScreen)
                return;
            // A refusal stays on the code screen, which says the server's words again after the request layer.
            if (!self->finishSignIn(data, replyCode, QStringLiteral("signup"), codeScreen))
                SignInKit::showRefusal(msg, codeScreen);
        });
}

// openWebPage is optional; when it is not installed, a click on an agreement link has no effect.
void RegisterFormViewController::openLink(const QString &url)
{
    const SignInServices &services = SignInServices::shared();
    if (services.openWebPage)
        services.openWebPage(url);
}

// A missing key counts as false, so a fresh installation intercepts. showQuitPopup() stores true,
// after which this returns false for both registration screens.
bool RegisterFormViewController::shouldInterceptBack()
{
    return !UserDefaults::standard().boolean(quitRegisterKey).value_or(false);
}

void RegisterFormViewController::interceptedBack()
{
    showQuitPopup();
}

// Uses the same test as the interception hook, so the back item and an intercepted back agree on
// when the popup appears.
void RegisterFormViewController::leaveAction()
{
    if (shouldInterceptBack())
        showQuitPopup();
    else
        backAction();
}

void RegisterFormViewController::showQuitPopup()
{
    QString content = localized(QStringLiteral("Register_Cancel_Alert_Content"));
    // The localized text marks the amount with %@, which QString::arg() does not recognise, so it
    // is replaced as plain text.
    content.replace(QLatin1String("%@"), QStringLiteral("$2000"));
    QPointer<RegisterFormViewController> self(this);
    std::vector<AlertActionModel> actions = {
        AlertActionModel{localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel,
                         [self] {
                             if (self)
                                 self->backAction();
                         }},
        AlertActionModel{localized(QStringLiteral("Btn_Continue")), AlertActionType::sure, {}},
    };
    auto *popup = new AlertActionBackgroudImagePopupView(
        localized(QStringLiteral("To_Register")),
        AttributedString(content, AlertActionBackgroudImagePopupView::defaultContentAttributes()),
        KitImage::named(QStringLiteral("icon_quit_register")), actions);
    popup->config = nullptr;
    // Shown once per installation, whatever the user answers.
    UserDefaults::standard().setBool(quitRegisterKey, true);
    UserDefaults::standard().sync();
    popup->showInQueue();
}
