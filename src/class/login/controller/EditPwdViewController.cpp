/*
 * Runs a three-field password form for two kinds of account, with isMt5() choosing the texts, the
 * rules, the request and the ending. Field edits reach updateSaveButton() through the models'
 * callbacks, and Save runs savePassword(), which checks the new password locally, locks the screen
 * and sends the request. The reply comes back to finished(), which unlocks the screen first and
 * then leaves it or reports the failure. The cells cached in m_cells are the one source of the
 * typed text, read through rowText().
 */
#include "EditPwdViewController.h"

#include "tool/session/UserSession.h"

#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitAnimation.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "base/view/Toast.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/login/manager/UserManager.h"
#include "class/login/profile/ProfileRules.h"
#include "class/login/view/SignInKit.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {
// Compared in finished() for the app account alone: the MT5 branch returns before reaching it.
constexpr qint64 WrongOldPasswordCode = 604;
const char *const fieldNames[3] = {"oldPwdField", "newPwdField", "repeatPwdField"};
} // namespace

// Whether the id is present decides the mode, not its content: an empty string still means MT5,
// and only nullopt means the app account.
EditPwdViewController::EditPwdViewController(std::optional<QString> mt5AccountId, QWidget *parent)
    : BaseTableViewController(parent)
    , m_mt5AccountId(std::move(mt5AccountId))
{
    setObjectName(QStringLiteral("EditPwdViewController"));
    setHidesBottomBarWhenPushed(true);
}

void EditPwdViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(isMt5() ? QStringLiteral("MT5_EditPwd") : QStringLiteral("Pwd_Edit_Title")));
    orv_table()->setRowHeight(BaseHintOnBorderFieldCell::heightWithErrorLine());
    orv_table()->registerCell<BaseHintOnBorderFieldCell>();
    m_saveButton = addBottomButton(localized(QStringLiteral("Btn_Save")), [this] { savePassword(); });
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    // The order must match fieldNames and the row numbers used in savePassword(): 0 old, 1 new, 2
    // repeated.
    const QString keys[3] = {QStringLiteral("Pwd_Edit_Old_PlaceHolder"), QStringLiteral("Pwd_Edit_New_PlaceHolder"),
                             QStringLiteral("Pwd_Edit_Confirm_PlaceHolder")};
    // The models keep these callbacks, so they hold a guarded pointer and do nothing once the
    // screen is gone.
    QPointer<EditPwdViewController> self(this);
    for (int i = 0; i < 3; ++i)
        m_models[i] = BaseFieldCellModel{QString(), localized(keys[i]), std::nullopt, [self](const QString &) {
                                             if (self)
                                                 self->updateSaveButton();
                                         }};
    // The models must be filled before the reload, because cellForRow() copies them into the cells
    // it builds.
    setOrv_datas({0, 1, 2});
    orv_table()->reloadData();
}

void EditPwdViewController::setupUI()
{
    BaseTableViewController::setupUI();
    SignInKit::addRuleTip(orv_tableHeader(), localized(isMt5() ? QStringLiteral("MT5_Pwd_Edit_RuleTip")
                                                               : QStringLiteral("Pwd_Edit_RuleTip")));
}

void EditPwdViewController::resizeEvent(QResizeEvent *event)
{
    BaseTableViewController::resizeEvent(event);
    // A resize can arrive before the view is loaded, when there is no header to fit yet.
    if (isViewLoaded())
        layoutTableHeader();
}

// Builds a row's cell once and returns the same one on later reloads, so the typed text stays in
// its field. The QPointer turns null if a cell is destroyed, and the row is then built again.
TableViewCell *EditPwdViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    const int row = indexPath.row;
    if (m_cells[row])
        return m_cells[row];
    auto *cell = static_cast<BaseHintOnBorderFieldCell *>(
        table->dequeueReusableCell(QStringLiteral("BaseHintOnBorderFieldCell")));
    cell->setModel(m_models[row]);
    cell->field()->setObjectName(QLatin1String(fieldNames[row]));
    cell->field()->setEchoMode(QLineEdit::Password);
    m_cells[row] = cell;
    return cell;
}

QString EditPwdViewController::rowText(int row) const
{
    return m_cells[row] ? m_cells[row]->field()->text() : QString();
}

// A row without a cell reads as empty text. With "a", "b" and nothing in the third field, Save
// stays disabled.
void EditPwdViewController::updateSaveButton()
{
    m_saveButton->setEnabled(!rowText(0).isEmpty() && !rowText(1).isEmpty() && !rowText(2).isEmpty());
}

void EditPwdViewController::savePassword()
{
    const QString oldPassword = rowText(0);
    const QString newPassword = rowText(1);
    // The old password is not passed to the local check; the server judges it. A failure goes to
    // row 2 when it concerns the repetition and to row 1 otherwise, and nothing is sent.
    if (const auto failure = ProfileRules::checkPasswordChange(isMt5(), newPassword, rowText(2))) {
        const int row = failure->row == ProfileRules::PasswordRow::repeatPassword ? 2 : 1;
        if (m_cells[row])
            m_cells[row]->showError(failure->messageKey.isEmpty() ? QString() : localized(failure->messageKey));
        return;
    }
    // Locked until the reply, so that the form can't be sent twice. finished() is the place that
    // unlocks it, for success and failure alike.
    ScreenLock::setLocked(this, true);
    QPointer<EditPwdViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        isMt5() ? ORVNetwork::changeMTAccountPwd(*m_mt5AccountId, oldPassword, newPassword)
                : ORVNetwork::modifyPwd(oldPassword, newPassword),
        [self](const ResponseData<CommonResponse> &, qint64 code, const QString &message) {
            if (self)
                self->finished(code, message);
        });
}

void EditPwdViewController::finished(qint64 code, const QString &message)
{
    ScreenLock::setLocked(this, false);
    QPointer<EditPwdViewController> self(this);
    if (isMt5()) {
        // For MT5 the server's message is shown on success too, and the screen closes 250 ms
        // later. The delayed step checks self again, since the screen may have gone in the
        // meantime.
        if (!message.isEmpty())
            Toast::show(message, this, 2000, Toast::Position::center);
        if (code == CommonResponse::SuccessCode)
            KitAnimation::after(this, 250, [self] {
                if (self && self->navigationController())
                    self->navigationController()->popViewController(true);
            });
        return;
    }
    if (code == CommonResponse::SuccessCode) {
        // Fetched before logout(), so that the pop doesn't have to ask this screen for its stack
        // afterwards.
        NavigationController *nav = navigationController();
        UserSession::shared().logout();
        if (nav)
            nav->popToRootViewController(true);
        return;
    }
    // The field is marked without a text of its own; the server's message follows in the toast
    // below.
    if (code == WrongOldPasswordCode && m_cells[0])
        m_cells[0]->showError(QString());
    if (!message.isEmpty())
        Toast::show(message, this, 2000, Toast::Position::center);
}
