/*
 * Requests a verification code, takes the typed digits and hands them to whoever opened the
 * screen. The owner sets model and nextBlock before the screen loads; viewDidLoad() then calls
 * sendCode(), and a successful reply starts a countdown during which resending is blocked. The
 * code is not checked here: Next passes it to nextBlock together with this screen.
 */
#include "VerifyCodeViewController.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "class/login/view/CodeInputView.h"
#include "class/login/view/LoginTitleView.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Palette.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>

VerifyCodeViewController::VerifyCodeViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("VerifyCodeViewController"));
    setHidesBottomBarWhenPushed(true);
    // One tick per second; the timer stays idle until startCountdown().
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

VerifyCodeViewController::~VerifyCodeViewController() = default;

void VerifyCodeViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setLeftBarButtonItem(SignInKit::makeBackButton([this] { backAction(); }));
    sendCode();
}

void VerifyCodeViewController::viewDidAppear(bool animated)
{
    BaseTableViewController::viewDidAppear(animated);
    m_codeInputView->beginEditing();
}

void VerifyCodeViewController::setupUI()
{
    BaseTableViewController::setupUI();
    QWidget *h = orv_tableHeader();
    m_titleView = new LoginTitleView(localized(QStringLiteral("Pwd_Forget_Btn_RequestCode")), std::nullopt, h);
    m_codeInputView = new CodeInputView(h);
    m_codeB = SignInKit::makeTextButton(
        localized(QStringLiteral("Register_Code_Btn_Resend")),
        [this] {
            // Disabled at once so a second press cannot send another request. Either a refusal or
            // the end of the countdown enables it again.
            m_codeB->setEnabled(false);
            sendCode();
        },
        h);
    m_codeB->setObjectName(QStringLiteral("codeB"));
    // Starts disabled because the first code is requested automatically on load.
    m_codeB->setEnabled(false);
    m_nextB = SignInKit::makeNextButton(
        model ? model->buttonText : QString(),
        [this] {
            // The screen passes itself along so that the block can lock it or navigate from it.
            if (nextBlock)
                nextBlock(m_codeInputView->text(), this);
        },
        h);
    m_nextB->setObjectName(QStringLiteral("nextB"));
    m_nextB->setEnabled(false);
    connect(m_codeInputView, &CodeInputView::textChanged, this,
            [this](const QString &, bool filled) { m_nextB->setEnabled(filled); });

    AnchorLayout::make(m_titleView).left(leftOf(h)).right(rightOf(h)).top(topOf(h));
    AnchorLayout::make(m_codeInputView)
        .centerX(centerXOf(h))
        .top(bottomOf(m_titleView), 30)
        .size(QSizeF(m_codeInputView->size()));
    AnchorLayout::make(m_codeB).centerX(centerXOf(h)).top(bottomOf(m_codeInputView), 15).height(20).width(300);
    AnchorLayout::make(m_nextB)
        .left(leftOf(h), 15)
        .right(rightOf(h), -15)
        .top(bottomOf(m_codeInputView), 110)
        .height(43)
        .bottom(bottomOf(h), -40);
}

// Serves the first request and the resend button alike. Without a model nothing is sent and the
// resend button stays disabled.
void VerifyCodeViewController::sendCode()
{
    if (!model)
        return;
    ScreenLock::setLocked(this, true);
    QPointer<VerifyCodeViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::sendCode(model->dest, model->type),
        [self](const ResponseData<CommonResponse> &, qint64 code, const QString &msg) {
            if (!self)
                return;
            ScreenLock::setLocked(self, false);
            if (code == CommonResponse::SuccessCode) {
                self->startCountdown();
                return;
            }
            // The screen says why again after the request layer; the user may ask again at once.
            SignInKit::showRefusal(msg, self);
            self->m_codeB->setEnabled(true);
        });
}

// tick() is called directly so the button shows the count at once instead of a second later. It
// lowers 60 to 59 first, so the display begins at "(59s) " and resending is possible after 59
// timer ticks.
void VerifyCodeViewController::startCountdown()
{
    m_count = 60;
    m_codeB->setEnabled(false);
    m_timer.start();
    tick();
}

// Counts down before testing, so 1 is the last number displayed; on reaching 0 the timer stops and
// the button gets its plain title, theme colour and enabled state back.
void VerifyCodeViewController::tick()
{
    --m_count;
    const QString resend = localized(QStringLiteral("Register_Code_Btn_Resend"));
    if (m_count < 1) {
        m_timer.stop();
        m_count = 60;
        m_codeB->setTitle(resend);
        m_codeB->setTitleColor(Palette::theme());
        m_codeB->setEnabled(true);
        return;
    }
    m_codeB->setTitle(QStringLiteral("(%1s) ").arg(m_count) + resend);
    m_codeB->setTitleColor(Palette::subText());
}
