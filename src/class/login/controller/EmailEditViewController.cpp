/*
 * Binds or changes an e-mail address with a two-row form whose second field carries a button that
 * requests a code. Each edit runs updateNextButton(), which also refreshes the address held by
 * that button. Next runs nextAction(), which checks both fields, disables the screen and sends the
 * request; a success reloads the user and closes the screen. The location in model decides the
 * title, where the code goes and whether an old code is sent along, so it has to be set before the
 * view loads.
 */
#include "EmailEditViewController.h"

#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/controller/NavigationItem.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitAnimation.h"
#include "base/view/KitButton.h"
#include "base/view/Toast.h"
#include "base/view/textfield/CocoaTextField.h"
#include "base/view/textfield/CodeButton.h"
#include "class/login/manager/UserManager.h"
#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

// Only userInfoEdit has a title of its own; the other three locations share the binding title.
QString emailLocationTitleKey(CommonEmailLocation location)
{
    return location == CommonEmailLocation::userInfoEdit ? QStringLiteral("Me_Edit_ChangeEmail")
                                                         : QStringLiteral("Market_Analysize_Subscribe_Bind_Mail");
}

CodeButton::Style emailCodeButtonStyle(bool countsAfterAnyReply)
{
    CodeButton::Style style;
    style.titleKey = QStringLiteral("Pwd_Forget_Btn_RequestCode");
    style.countSuffix = QStringLiteral(" s");
    style.fontSize = 12;
    style.subTextWhenDisabled = true;
    style.countsAfterAnyReply = countsAfterAnyReply;
    // "0 s" stays a full second: ready again 60 seconds after the answer.
    style.end = CodeButton::CountdownEnd::afterZero;
    style.leadingSeparator = true;
    return style;
}

EmailEditViewController::EmailEditViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("EmailEditViewController"));
    setHidesBottomBarWhenPushed(true);
}

void EmailEditViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    // Read once: a model assigned after this point no longer changes the title. Without a model
    // the title is empty.
    navigationItem()->setTitle(model ? localized(emailLocationTitleKey(model->location)) : QString());
    orv_table()->setRowHeight(BaseHintOnBorderFieldCell::heightWithErrorLine());
    orv_table()->registerCell<BaseHintOnBorderFieldCell>();
    m_nextButton = addBottomButton(localized(QStringLiteral("Btn_Next")), [this] { nextAction(); });
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    QPointer<EmailEditViewController> self(this);
    // One callback serves both rows, because the state of Next depends on the two texts together.
    // It ignores the text it is given and lets updateNextButton() read the fields.
    const auto changed = [self](const QString &) {
        if (self)
            self->updateNextButton();
    };
    m_models[0] = BaseFieldCellModel{QString(), localized(QStringLiteral("Email")), std::nullopt, changed};
    m_models[1] = BaseFieldCellModel{QString(), localized(QStringLiteral("Email_Edit_VerifyCodePlaceHolder")),
                                     std::nullopt, changed};
    setOrv_datas({0, 1});
    orv_table()->reloadData();
}

// Cells are kept per row, so a reload returns the same field with its text, and the code button is
// added once for each cell built for row 1.
TableViewCell *EmailEditViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    const int row = indexPath.row;
    if (m_cells[row])
        return m_cells[row];
    auto *cell = static_cast<BaseHintOnBorderFieldCell *>(
        table->dequeueReusableCell(QStringLiteral("BaseHintOnBorderFieldCell")));
    cell->setModel(m_models[row]);
    cell->field()->setObjectName(row == 0 ? QStringLiteral("emailField") : QStringLiteral("codeField"));
    if (row == 1) {
        m_codeButton = cell->field()->addCodeButton();
        m_codeButton->setObjectName(QStringLiteral("codeButton"));
        m_codeButton->setStyle(emailCodeButtonStyle(false));
    }
    // Stored before updateCodeDestination(), which reads the address through m_cells. While row 1
    // has no cell there is no button and that call does nothing; building row 1 then fills the
    // button in.
    m_cells[row] = cell;
    // Next starts enabled and follows the fields from their first edit on.
    updateCodeDestination();
    return cell;
}

QString EmailEditViewController::rowText(int row) const
{
    return m_cells[row] ? m_cells[row]->field()->text() : QString();
}

// With userInfoEdit the typed address is ignored and the stored user's is taken, or an empty text
// if there is no user. In the other cases, also without a model, it is the text of row 0.
QString EmailEditViewController::codeDestination() const
{
    if (model && model->location == CommonEmailLocation::userInfoEdit) {
        const auto &user = UserManager::shared().userModel();
        return user ? user->email : QString();
    }
    return rowText(0);
}

void EmailEditViewController::updateNextButton()
{
    if (m_nextButton)
        m_nextButton->setEnabled(!rowText(0).isEmpty() && !rowText(1).isEmpty());
    updateCodeDestination();
}

// Gives the button a new copy of the address. As the copy doesn't follow the field by itself, this
// has to run after every edit.
void EmailEditViewController::updateCodeDestination()
{
    // The code button asks for the address as it stands when tapped.
    if (m_codeButton)
        m_codeButton->model = CodeButton::Model{codeDestination(), CommonVerifyCodeType::email};
}

void EmailEditViewController::nextAction()
{
    if (!m_cells[0])
        return;
    const QString email = rowText(0);
    // A rough check that looks for "@" and nothing more: "abc" stops here, while "a@" goes on to
    // the server.
    if (!email.contains(QLatin1Char('@'))) {
        m_cells[0]->showError(localized(QStringLiteral("Email_Msg_Invalid")));
        return;
    }
    const QString code = rowText(1);
    // At least four characters are needed: "123" is refused, "1234" passes.
    if (code.size() <= 3) {
        if (m_cells[1])
            m_cells[1]->showError(localized(QStringLiteral("Login_Msg_CodeLength_Min")));
        return;
    }
    // Changing the address carries the code that verified the current one besides the new address's code.
    const QString oldCode = model && model->location == CommonEmailLocation::userInfoEdit ? model->code : QString();
    // Disabling the widget disables its children too, so neither field nor button reacts until the
    // reply. The reply enables the screen before it looks at the result, so a failure leaves the
    // form usable.
    setEnabled(false);
    QPointer<EmailEditViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::updateEmail(email, code, oldCode, QString()),
        [self](const ResponseData<CommonResponse> &, qint64 code, const QString &message) {
            if (!self)
                return;
            self->setEnabled(true);
            if (code != CommonResponse::SuccessCode) {
                if (!message.isEmpty())
                    Toast::show(message, self, 2000, Toast::Position::center);
                return;
            }
            UserManager::shared().loadUserInfo();
            // The toast is set for 2000 ms but the screen is popped after 250, so it is placed on
            // the window instead of on the screen. The failure toast above can use the screen,
            // which stays.
            Toast::show(localized(QStringLiteral("Msg_Successful")), self->window(), 2000, Toast::Position::center);
            KitAnimation::after(self, 250, [self] {
                if (self && self->navigationController())
                    self->navigationController()->popViewController(true);
            });
        });
}
