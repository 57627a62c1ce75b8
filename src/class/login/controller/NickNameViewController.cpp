/*
 * Edits the nickname in a one-row table and saves it. The field starts with the stored name, and
 * its edits reach updateSaveButton() through the model's callback. Save runs saveNickname(), which
 * lets ProfileRules judge the text, locks the screen and sends the name. On success the local user
 * is updated and the stack returns to its root; on failure the screen stays open with the server's
 * message.
 */
#include "NickNameViewController.h"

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

NickNameViewController::NickNameViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("NickNameViewController"));
    setHidesBottomBarWhenPushed(true);
}

void NickNameViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("UserName_Edit_Title")));
    orv_table()->setRowHeight(BaseHintOnBorderFieldCell::heightWithErrorLine());
    orv_table()->registerCell<BaseHintOnBorderFieldCell>();
    m_saveButton = addBottomButton(localized(QStringLiteral("Btn_Save")), [this] { saveNickname(); });
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    // Without a stored user the field starts empty.
    const auto &user = UserManager::shared().userModel();
    BaseFieldCellModel model{
        user ? user->nickname : QString(), localized(QStringLiteral("UserName_Edit_PlaceHolder")), std::nullopt, {}};
    // The model and its copies may be held longer than the screen lives, hence the guarded pointer
    // in the callback.
    QPointer<NickNameViewController> self(this);
    model.textChangedBlock = [self](const QString &text) {
        if (self)
            self->updateSaveButton(text);
    };
    m_model = model;
    // The table has a single row, and m_model has to be complete before the reload because
    // cellForRow() hands it to the cell.
    setOrv_datas({0});
    orv_table()->reloadData();
}

void NickNameViewController::setupUI()
{
    BaseTableViewController::setupUI();
    SignInKit::addRuleTip(orv_tableHeader(), localized(QStringLiteral("UserName_Edit_RuleTip")));
}

void NickNameViewController::resizeEvent(QResizeEvent *event)
{
    BaseTableViewController::resizeEvent(event);
    // Skips resizes that come before the view is loaded, when the header isn't there yet.
    if (isViewLoaded())
        layoutTableHeader();
}

TableViewCell *NickNameViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    // The same cell is returned on each reload, which keeps the typed text and lets saveNickname()
    // read it. The row number doesn't matter, as there is one row.
    if (m_nickNameCell)
        return m_nickNameCell;
    auto *cell = static_cast<BaseHintOnBorderFieldCell *>(
        table->dequeueReusableCell(QStringLiteral("BaseHintOnBorderFieldCell")));
    Q_UNUSED(indexPath);
    cell->setModel(m_model);
    cell->field()->setObjectName(QStringLiteral("nickNameField"));
    m_nickNameCell = cell;
    return cell;
}

// Checks the length alone. Forbidden characters and an unchanged name are found later, in
// saveNickname(), so an enabled button doesn't mean that the name will be sent.
void NickNameViewController::updateSaveButton(const QString &text)
{
    m_saveButton->setEnabled(ProfileRules::nicknameLengthAllowed(text));
}

void NickNameViewController::saveNickname()
{
    if (!m_nickNameCell)
        return;
    const QString text = m_nickNameCell->field()->text();
    const auto &user = UserManager::shared().userModel();
    // The stored name is passed for comparison, or nullopt when there is no user. An empty or
    // unchanged name marks the field without a text, a forbidden one explains itself, and in these
    // cases nothing is sent.
    switch (ProfileRules::checkNickname(text, user ? std::optional<QString>(user->nickname) : std::nullopt)) {
    case ProfileRules::NicknameVerdict::empty:
    case ProfileRules::NicknameVerdict::unchanged:
        m_nickNameCell->showError(QString());
        return;
    case ProfileRules::NicknameVerdict::forbidden:
        m_nickNameCell->showError(localized(QStringLiteral("UserName_Edit_Special_Characters_Tip")));
        return;
    case ProfileRules::NicknameVerdict::send:
        break;
    }
    // Locked only after the checks, so the early returns above have nothing to unlock.
    ScreenLock::setLocked(this, true);
    QPointer<NickNameViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::updateUserInfo(std::nullopt, text, std::nullopt),
        [self, text](const ResponseData<CommonResponse> &, qint64 code, const QString &message) {
            if (!self)
                return;
            ScreenLock::setLocked(self, false);
            if (code != CommonResponse::SuccessCode) {
                if (!message.isEmpty())
                    Toast::show(message, self, 2000, Toast::Position::center);
                return;
            }
            // The accepted name is put into the local user here, without another request. If the
            // user has gone in the meantime, this step is skipped.
            if (auto user = UserManager::shared().userModel()) {
                user->nickname = text;
                UserManager::shared().updateUser(user);
            }
            // Returns to the root of the stack, not just one screen back. The guarded pointer is
            // tested again because the screen may be destroyed within the 250 ms.
            KitAnimation::after(self, 250, [self] {
                if (self && self->navigationController())
                    self->navigationController()->popToRootViewController(true);
            });
        });
}
