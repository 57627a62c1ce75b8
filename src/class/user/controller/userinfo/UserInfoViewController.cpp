/*
 * Shows the user's profile: a header with the avatar and a table of rows that lead to the editing
 * screens. The rows are rebuilt from the shared UserManager when the view loads and after each
 * user refresh. A new avatar goes through four steps: pick, preview, upload, then save of the
 * returned address. m_shownAddress holds the last accepted photo, and a failed upload or save puts
 * that one back.
 */
#include "UserInfoViewController.h"

#include "base/cell/BaseTextCell.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/popup/PhotoPicker.h"
#include "base/view/KitImage.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "class/login/manager/UserManager.h"
#include "class/user/controller/UserScreens.h"
#include "class/user/model/SettingRows.h"
#include "class/user/view/UserRowStyle.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "tool/bridge/ui/BridgeImageUpload.h"

#include <QLabel>
#include <QPointer>

namespace {

void openProfileScreen(SettingRows::Target target)
{
    using T = SettingRows::Target;
    // Without the makeScreen hook no target can be opened, so the function leaves before the
    // switch. Targets not named there do nothing.
    const auto &make = UserScreens::hooks().makeScreen;
    if (!make)
        return;
    switch (target) {
    case T::nickname:
        UserScreens::pushOnTop(make(QStringLiteral("NickNameViewController"), {}));
        return;
    case T::bindMobile:
        UserScreens::pushOnTop(make(QStringLiteral("BindMobileViewController"), {}));
        return;
    case T::bindEmail:
        UserScreens::pushOnTop(make(QStringLiteral("BindEmailViewController"), {}));
        return;
    case T::changeEmail:
        UserScreens::pushOnTop(make(QStringLiteral("EmailVerifyViewController"), {}));
        return;
    case T::region:
        UserScreens::pushOnTop(make(QStringLiteral("RegionViewController"), {}));
        return;
    default:
        return;
    }
}

} // namespace

UserInfoViewController::UserInfoViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("UserInfoViewController"));
    setHidesBottomBarWhenPushed(true);
}

void UserInfoViewController::setupUI()
{
    BaseTableViewController::setupUI();
    QWidget *header = orv_tableHeader();
    QLabel *label = makeLabel(localized(QStringLiteral("Me_Edit_Avatar")), Fonts::system(14), Palette::text(), header);
    m_avatarImageView = new ImageView(header);
    m_avatarImageView->setObjectName(QStringLiteral("avatarImageView"));
    m_avatarImageView->setBackgroundColor(Palette::placeholderGray());
    // Half of the 57 side, which makes the picture a circle.
    m_avatarImageView->setCornerRadius(28.5);
    m_avatarImageView->setContentMode(ImageView::ContentMode::scaleAspectFill);
    const auto &user = UserManager::shared().userModel();
    // Also the address restoreAvatar() returns to, so it is set before any change can start. It is
    // empty when there is no user model, and the placeholder is passed along with it.
    m_shownAddress = user ? user->profilePhoto : QString();
    m_avatarImageView->setImageUrl(m_shownAddress, KitImage::named(QStringLiteral("icon_avatar_placeholder")));
    addTapAction(m_avatarImageView, [this](QWidget *) { changeAvatar(); });
    // Pinned to the top and the bottom of the header, the avatar fixes its height: 10 + 57 + 13 =
    // 80. Changing one of these numbers resizes the header.
    AnchorLayout::make(m_avatarImageView)
        .right(rightOf(header), -15)
        .top(topOf(header), 10)
        .size(57, 57)
        .bottom(bottomOf(header), -13);
    AnchorLayout::make(label).left(leftOf(header), 15).centerY(centerYOf(m_avatarImageView));
}

void UserInfoViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Me_Edit_Title")));
    orv_table()->setRowHeight(42);
    orv_table()->registerCell<BaseTextCell>();
    // Shows the stored user at once; viewWillAppear() brings the refreshed data later.
    reloadRows();
}

void UserInfoViewController::viewWillAppear(bool animated)
{
    BaseTableViewController::viewWillAppear(animated);
    QPointer<UserInfoViewController> self(this);
    // Asked on each appearance, so a change made on a pushed screen shows up on return. The
    // callback ignores its arguments, since reloadRows() reads the user from UserManager again,
    // whatever the outcome.
    UserManager::shared().loadUserInfo([self](const std::optional<UserModel> &, bool) {
        if (self)
            self->reloadRows();
    });
}

void UserInfoViewController::reloadRows()
{
    // The rows get openProfileScreen() as their handler for targets. m_rows is the real content;
    // the marks are its indexes, giving the base class one entry per row.
    m_rows = SettingRows::userInfoRows(UserManager::shared().userModel(), &openProfileScreen);
    QVariantList marks;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        marks.append(int(i));
    setOrv_datas(marks);
    orv_table()->reloadData();
}

TableViewCell *UserInfoViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextCell")));
    if (indexPath.row < int(m_rows.size())) {
        const BaseCellModel &row = m_rows[std::size_t(indexPath.row)];
        UserRowStyle::apply(cell);
        cell->titleLabel()->setText(row.title);
        cell->contentLabel()->setText(row.content);
    }
    return cell;
}

void UserInfoViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    // A row may carry no action, and calling an empty selectBlock would fail, so it is tested
    // along with the bound.
    if (indexPath.row < int(m_rows.size()) && m_rows[std::size_t(indexPath.row)].selectBlock)
        m_rows[std::size_t(indexPath.row)].selectBlock();
}

void UserInfoViewController::changeAvatar()
{
    QPointer<UserInfoViewController> self(this);
    PhotoPicker::showPhotoPicker(this, 1, [self](const std::vector<QImage> &images) {
        if (self)
            self->uploadAvatar(images);
    });
}

void UserInfoViewController::uploadAvatar(const std::vector<QImage> &images)
{
    // No picked image means nothing to do: the avatar stays and no upload starts.
    if (images.empty())
        return;
    // The picture is shown before the upload ends; this is a preview until saveAvatar() succeeds,
    // and m_shownAddress still names the old photo.
    m_avatarImageView->setImage(images.front());
    QPointer<UserInfoViewController> self(this);
    BridgeImageUpload::upload(images.front(), QStringLiteral("AVATAR"), this,
                              [self](const std::optional<QString> &address) {
                                  if (!self)
                                      return;
                                  // No address means the upload failed, so the preview is taken
                                  // back and the profile is not touched.
                                  if (!address) {
                                      self->restoreAvatar();
                                      return;
                                  }
                                  self->saveAvatar(*address);
                              });
}

void UserInfoViewController::saveAvatar(const QString &address)
{
    // Held for the length of the request; the reply handler captures it so that it can release it.
    auto lock = ScreenLock::hold(this);
    QPointer<UserInfoViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::updateUserInfo(std::nullopt, std::nullopt, address),
        [self, lock, address](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
            // Released first, ahead of the checks on the code and on self, so the lock ends even
            // when the request failed or this screen has gone.
            lock->release();
            if (code != CommonResponse::SuccessCode) {
                if (self)
                    self->restoreAvatar();
                return;
            }
            // A reply for a screen that has gone is dropped, the stored photo with it.
            if (!self)
                return;
            if (auto user = UserManager::shared().userModel()) {
                // The stored user is changed only after the server accepted the address, and
                // updateUser() hands the result back to UserManager.
                user->profilePhoto = address;
                UserManager::shared().updateUser(user);
            }
            // Moves the point of return forward: after photo B replaced A, a failed change to C
            // goes back to B and not to A.
            self->m_shownAddress = address;
        });
}

void UserInfoViewController::restoreAvatar()
{
    m_avatarImageView->setImageUrl(m_shownAddress, KitImage::named(QStringLiteral("icon_avatar_placeholder")));
}
