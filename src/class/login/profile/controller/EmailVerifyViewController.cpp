/*
 * Shows the address on record above a single code row, has the server check the code and, if it is
 * accepted, pushes the e-mail edit screen with it. The row is built once by cellForRow and kept in
 * m_codeCell, from which codeText, updateNextButton and nextAction read. Edits come back through
 * the callback in m_model and switch Next on or off. The address is not stored here but read from
 * the user model at each use.
 */
#include "EmailVerifyViewController.h"

#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/textfield/CocoaTextField.h"
#include "base/view/textfield/CodeButton.h"
#include "class/login/controller/EmailEditViewController.h"
#include "class/login/manager/UserManager.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {
// Empty without a user or without an address; the code button then gets no model and nextAction
// sends nothing.
QString currentEmail()
{
    const auto &user = UserManager::shared().userModel();
    return user ? user->email : QString();
}
} // namespace

EmailVerifyViewController::EmailVerifyViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("EmailVerifyViewController"));
    setHidesBottomBarWhenPushed(true);
}

void EmailVerifyViewController::setupUI()
{
    BaseTableViewController::setupUI();
    QWidget *header = orv_tableHeader();
    auto *tip = new QLabel(localized(QStringLiteral("Email_Verify_Tip")), header);
    tip->setObjectName(QStringLiteral("verifyTip"));
    tip->setWordWrap(true);
    tip->setFont(Fonts::system(14));
    QPalette tipPal = tip->palette();
    tipPal.setColor(QPalette::WindowText, Palette::subText());
    tip->setPalette(tipPal);
    auto *email = new QLabel(currentEmail(), header);
    // By default QLabel guesses the format and could render markup found in the text; an address
    // has to appear exactly as it is.
    email->setTextFormat(Qt::PlainText);
    email->setObjectName(QStringLiteral("currentEmail"));
    email->setWordWrap(true);
    email->setFont(Fonts::system(14));
    QPalette emailPal = email->palette();
    emailPal.setColor(QPalette::WindowText, Palette::text());
    email->setPalette(emailPal);
    // The two labels form one chain from the header's top to its bottom: 15 + 20 + 15 = 50 of
    // spacing plus the height each text wraps to.
    AnchorLayout::make(tip).left(leftOf(header), 15).right(rightOf(header), -15).top(topOf(header), 15);
    AnchorLayout::make(email)
        .left(leftOf(header), 15)
        .right(rightOf(header), -15)
        .top(bottomOf(tip), 20)
        .bottom(bottomOf(header), -15);
}

void EmailVerifyViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Me_Edit_ChangeEmail")));
    // Room for the error line is reserved from the start, so showError in nextAction does not need
    // a taller row.
    orv_table()->setRowHeight(BaseHintOnBorderFieldCell::heightWithErrorLine());
    orv_table()->registerCell<BaseHintOnBorderFieldCell>();
    m_nextButton = addBottomButton(localized(QStringLiteral("Btn_Next")), [this] { nextAction(); });
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    QPointer<EmailVerifyViewController> self(this);
    // Must be filled before the table asks for its row, because cellForRow hands this model to the
    // cell. The guarded pointer lets the callback outlast the screen.
    m_model = BaseFieldCellModel{QString(), localized(QStringLiteral("Email_Edit_VerifyCodePlaceHolder")), std::nullopt,
                                 [self](const QString &) {
                                     if (self)
                                         self->updateNextButton();
                                 }};
    // One entry makes one row; cellForRow looks at neither the entry nor the index path.
    setOrv_datas({0});
    orv_table()->reloadData();
}

void EmailVerifyViewController::resizeEvent(QResizeEvent *event)
{
    BaseTableViewController::resizeEvent(event);
    if (isViewLoaded())
        layoutTableHeader();
}

TableViewCell *EmailVerifyViewController::cellForRow(TableView *table, IndexPath)
{
    // The same cell is returned on later requests, so a reload keeps the typed code and the code
    // button.
    if (m_codeCell)
        return m_codeCell;
    // The cast is unchecked and relies on viewDidLoad having registered this class under this
    // name.
    auto *cell = static_cast<BaseHintOnBorderFieldCell *>(
        table->dequeueReusableCell(QStringLiteral("BaseHintOnBorderFieldCell")));
    cell->setModel(m_model);
    cell->field()->setObjectName(QStringLiteral("codeField"));
    m_codeButton = cell->field()->addCodeButton();
    m_codeButton->setStyle(emailCodeButtonStyle(true));
    // The code goes to the address on record, never to one typed here.
    const QString email = currentEmail();
    if (!email.isEmpty())
        m_codeButton->model = CodeButton::Model{email, CommonVerifyCodeType::email};
    m_codeCell = cell;
    return cell; // Next starts enabled and follows the code from its first edit on
}

QString EmailVerifyViewController::codeText() const
{
    return m_codeCell ? m_codeCell->field()->text() : QString();
}

// Any text enables Next; the length is judged only at the tap. A single digit therefore enables
// the button and then gets the row error.
void EmailVerifyViewController::updateNextButton()
{
    if (m_nextButton)
        m_nextButton->setEnabled(!codeText().isEmpty());
}

void EmailVerifyViewController::nextAction()
{
    const QString email = currentEmail();
    if (email.isEmpty() || !m_codeCell)
        return;
    const QString code = codeText();
    // Refused here without a request: "123" shows the error, "1234" goes to the server.
    if (code.size() <= 3) {
        m_codeCell->showError(localized(QStringLiteral("Login_Msg_CodeLength_Min")));
        return;
    }
    ScreenLock::setLocked(this, true);
    setEnabled(false);
    // The screen may be gone when the reply arrives. The code is captured by value, so the edit
    // screen receives the one that was checked and not whatever the field holds by then.
    QPointer<EmailVerifyViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::checkCode(email, CommonVerifyCodeType::email, code),
        [self, code](const ResponseData<CommonResponse> &, qint64 reply, const QString &message) {
            if (!self)
                return;
            self->setEnabled(true);
            ScreenLock::setLocked(self, false);
            // Taken out before the general failure branch, which would otherwise show the message
            // a second time as a toast.
            if (reply == 630 || reply == 631) {
                // The request layer has shown the server's words; the row only marks itself.
                if (self->m_codeCell)
                    self->m_codeCell->showError(QString());
                return;
            }
            if (reply != CommonResponse::SuccessCode) {
                if (!message.isEmpty())
                    Toast::show(message, self, 2000, Toast::Position::center);
                return;
            }
            // Created without a parent, so if there is no navigation controller to push it onto it
            // has to be deleted here.
            auto *edit = new EmailEditViewController;
            edit->model = EmailEditViewController::Model{CommonEmailLocation::userInfoEdit, code};
            if (NavigationController *nav = self->navigationController())
                nav->pushViewController(edit, true);
            else
                delete edit;
        });
}
