/*
 * Drives one form that binds or replaces either the mobile number or the e-mail address; the two
 * subclasses only choose which. The value read from the user at construction fixes the mode, so
 * the rows laid out by setupUI and the entry sent later agree for the life of the screen. Edits
 * run through valueChanged, which re-aims the first code button and decides whether Next is
 * enabled. Next leads to nextAction, which locks the screen and sends the entry, and
 * handleContactUpdateResult unlocks it and, on success, reloads the user and leaves.
 */
#include "ContactBindingViewController.h"

#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "base/view/textfield/CocoaTextField.h"
#include "base/view/textfield/CodeButton.h"
#include "class/login/manager/UserManager.h"
#include "class/login/view/LoginPhoneCountryView.h"
#include "class/login/view/LoginTitleView.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QPointer>

using namespace ContactBinding;

namespace {
// Gives an empty string without a user, which looks the same as a user who has no such contact.
QString userValue(Contact contact)
{
    const auto &user = UserManager::shared().userModel();
    if (!user)
        return {};
    return contact == Contact::mobile ? user->mobile : user->email;
}

Contact otherOf(Contact contact)
{
    return contact == Contact::mobile ? Contact::email : Contact::mobile;
}

// The same input needs another text on each screen: CodeInput::other asks for the e-mail code on
// the mobile screen and for the phone code on the e-mail screen.
QString placeholderKey(Contact contact, CodeInput input)
{
    switch (input) {
    case CodeInput::newValue:
        return contact == Contact::mobile ? QStringLiteral("Phone_Edit_New_Phone_Code")
                                          : QStringLiteral("Phone_Edit_Email_Code");
    case CodeInput::source:
        return contact == Contact::mobile ? QStringLiteral("Phone_Edit_Source_Phone_Code")
                                          : QStringLiteral("Email_Edit_Source_Email_Code");
    case CodeInput::other:
        return contact == Contact::mobile ? QStringLiteral("Phone_Edit_Email_Code")
                                          : QStringLiteral("Withdrawal_Phone_Verification_Code_Title");
    }
    // Reached only by a value outside the enum; with no default above, a compiler can warn when an
    // input is added.
    return {};
}
} // namespace

// source is declared before m_contact and so is initialised first; it has to be computed from the
// parameter, because m_contact is not set yet at that point.
ContactBindingViewController::ContactBindingViewController(Contact contact, QWidget *parent)
    : BaseLoginOrRegisterViewController(parent)
    , source(userValue(contact))
    , m_contact(contact)
{}

BindMobileViewController::BindMobileViewController(QWidget *parent)
    : ContactBindingViewController(Contact::mobile, parent)
{
    setObjectName(QStringLiteral("BindMobileViewController"));
}

BindEmailViewController::BindEmailViewController(QWidget *parent)
    : ContactBindingViewController(Contact::email, parent)
{
    setObjectName(QStringLiteral("BindEmailViewController"));
}

CocoaTextField *ContactBindingViewController::makeCodeField(CodeInput input, QWidget *header)
{
    CocoaTextField *field = CocoaTextField::makeStandardField(header);
    field->setFont(Fonts::din(14)); // the bold system font where DIN is missing
    field->setPlaceholder(localized(placeholderKey(m_contact, input)));
    CodeButton *button = field->addCodeButton();
    const CommonVerifyCodeType type = codeType(m_contact, input);
    // These two destinations are known now and do not change while the screen is open. The new
    // value's button gets its destination from valueChanged instead, since that one follows the
    // typing.
    if (input == CodeInput::source)
        button->model = CodeButton::Model{source, type};
    else if (input == CodeInput::other)
        button->model = CodeButton::Model{userValue(otherOf(m_contact)), type};
    connect(field, &QLineEdit::textChanged, this, [this] { valueChanged(); });
    return field;
}

void ContactBindingViewController::setupUI()
{
    BaseLoginOrRegisterViewController::setupUI();
    navigationItem()->setTitle(localized(titleKey(m_contact, mode())));
    QWidget *h = orv_tableHeader();
    auto *title =
        new LoginTitleView(localized(titleKey(m_contact, mode())), localized(subtitleKey(m_contact, mode())), h);
    AnchorLayout::make(title).left(leftOf(h)).right(rightOf(h)).top(topOf(h));

    // Exactly one of m_phoneView and m_emailT is set from here on; newValue and valueChanged tell
    // the two screens apart by which pointer is null.
    QWidget *valueView = nullptr;
    if (m_contact == Contact::mobile) {
        m_phoneView = new LoginPhoneCountryView(h);
        m_phoneView->phoneChangedBlock = [this] { valueChanged(); };
        valueView = m_phoneView;
    } else {
        m_emailT = CocoaTextField::makeStandardField(h);
        m_emailT->setObjectName(QStringLiteral("emailT"));
        m_emailT->setPlaceholder(localized(QStringLiteral("Email")));
        connect(m_emailT, &QLineEdit::textChanged, this, [this] { valueChanged(); });
        valueView = m_emailT;
    }
    m_newCodeT = makeCodeField(CodeInput::newValue, h);
    m_sourceCodeT = makeCodeField(CodeInput::source, h);
    m_otherCodeT = makeCodeField(CodeInput::other, h);
    const bool mobile = m_contact == Contact::mobile;
    // The names follow the contact that receives the code, not the role of the field: "emailCodeT"
    // is the new value's code on the e-mail screen but the other contact's code on the mobile
    // screen.
    m_newCodeT->setObjectName(mobile ? QStringLiteral("phoneCodeT") : QStringLiteral("emailCodeT"));
    m_sourceCodeT->setObjectName(mobile ? QStringLiteral("sourcePhoneCodeT") : QStringLiteral("sourceEmailCodeT"));
    m_otherCodeT->setObjectName(mobile ? QStringLiteral("emailCodeT") : QStringLiteral("phoneCodeT"));

    // When binding for the first time the source field stays out of the column, so it gets no
    // anchors and leaves no gap between its neighbours.
    QList<QWidget *> column{valueView, m_newCodeT};
    if (mode() == Mode::change)
        column << m_sourceCodeT;
    else
        m_sourceCodeT->hide();
    column << m_otherCodeT;
    QWidget *above = title;
    // Each row hangs from the one before it, 42 below the title for the first and 15 for the rest.
    // In change mode the four rows end 42 + 4 * 53 + 3 * 15 = 299 below the title; in the other
    // mode three rows end at 231.
    for (QWidget *row : column) {
        AnchorLayout::make(row)
            .left(leftOf(h), 15)
            .right(rightOf(h), -15)
            .top(bottomOf(above), above == title ? 42 : 15)
            .height(53);
        above = row;
    }

    m_nextButton = themeButton(
        localized(QStringLiteral("Btn_Next")), Fonts::system(16), Palette::theme(), Palette::disabledTheme(),
        [self = QPointer<ContactBindingViewController>(this)](KitButton *) {
            if (self)
                self->nextAction();
        },
        21.5, h);
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    AnchorLayout::make(m_nextButton)
        .left(leftOf(h), 15)
        .right(rightOf(h), -15)
        .top(bottomOf(above), 68)
        .height(43)
        .bottom(bottomOf(h), -40);
    // The handlers above run on edits only, so this first call gives the new value's code button
    // its model and Next its starting state.
    valueChanged();
}

void ContactBindingViewController::resizeEvent(QResizeEvent *event)
{
    BaseLoginOrRegisterViewController::resizeEvent(event);
    if (isViewLoaded())
        layoutTableHeader();
}

// An empty number gives an empty string rather than a bare "86-", so a missing number can be
// recognised as missing. With code 86 and number 138001 the result is "86-138001".
QString ContactBindingViewController::newValue() const
{
    if (m_phoneView)
        return m_phoneView->phoneT()->text().isEmpty() ? QString() : m_phoneView->fullPhone();
    return m_emailT ? m_emailT->text() : QString();
}

// The source code counts in change mode only, so the hidden field cannot put anything into the
// entry.
QString ContactBindingViewController::codeText(CodeInput input) const
{
    switch (input) {
    case CodeInput::newValue:
        return m_newCodeT ? m_newCodeT->text() : QString();
    case CodeInput::source:
        return mode() == Mode::change && m_sourceCodeT ? m_sourceCodeT->text() : QString();
    case CodeInput::other:
        return m_otherCodeT ? m_otherCodeT->text() : QString();
    }
    return {};
}

// Used both to enable Next and to build the request, so both judge the same values. The last three
// are all codes passed by position: swapping two would still compile.
Entry ContactBindingViewController::entry() const
{
    return Entry{newValue(), codeText(CodeInput::newValue), codeText(CodeInput::source), codeText(CodeInput::other)};
}

// Can run while setupUI is still creating fields, because the first handlers are attached before
// the later widgets exist; hence the null checks.
void ContactBindingViewController::valueChanged()
{
    // The new value's code goes to the value as it stands at the tap, empty or not.
    if (m_newCodeT && m_newCodeT->codeButton()) {
        const QString dest = m_phoneView ? m_phoneView->fullPhone() : (m_emailT ? m_emailT->text() : QString());
        m_newCodeT->codeButton()->model = CodeButton::Model{dest, codeType(m_contact, CodeInput::newValue)};
    }
    if (m_nextButton)
        m_nextButton->setEnabled(canSend(mode(), entry()));
}

// Locks before sending, so no second tap or edit can come in while the reply is pending. Every
// reply that finds the screen alive must reach handleContactUpdateResult, which is what undoes
// both locks.
void ContactBindingViewController::nextAction()
{
    ScreenLock::setLocked(this, true);
    setEnabled(false);
    QPointer<ContactBindingViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        request(m_contact, entry()), [self](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
            if (self)
                self->handleContactUpdateResult(code);
        });
}

void ContactBindingViewController::handleContactUpdateResult(qint64 code)
{
    // Undone before the code is looked at, so a refusal leaves a usable form. Next keeps its own
    // enabled state, since Qt does not re-enable a child that was disabled explicitly.
    setEnabled(true);
    ScreenLock::setLocked(this, false);
    // Refusals: the request layer has shown the server's words; everything typed stays.
    if (code != CommonResponse::SuccessCode)
        return;
    UserManager::shared().loadUserInfo();
    for (AnalyticsEventType event : successEvents(m_contact))
        AccountAnalytics::logAnalyticsEvent(event);
    // A set block replaces the pop, so whoever sets it also decides how the screen is left.
    if (block) {
        block();
        return;
    }
    if (NavigationController *nav = navigationController())
        nav->popViewController(true);
}
