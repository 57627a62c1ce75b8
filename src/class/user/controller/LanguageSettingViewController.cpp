/*
 * Lets the user pick the app language and save it. A tap only changes m_currentLanguage and moves
 * the mark; nothing is stored until Save. For a logged-in user the server must accept the choice
 * first, otherwise it is applied at once. Applying stores the language, updates the request
 * parameters and then rebuilds the interface.
 */
#include "LanguageSettingViewController.h"

#include "UserScreens.h"
#include "base/cell/setting/BaseTextSelectionCell.h"
#include "base/controller/NavigationItem.h"
#include "base/view/KitButton.h"
#include "base/view/ScreenLock.h"
#include "class/login/manager/UserManager.h"
#include "class/user/model/AppLanguage.h"
#include "class/user/view/UserRowStyle.h"
#include "extension/ui/Palette.h"
#include "network/CommonResponse.h"
#include "network/GeneralParameters.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "tool/session/UserSession.h"

#include <QLabel>
#include <QPointer>

LanguageSettingViewController::LanguageSettingViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("LanguageSettingViewController"));
    setHidesBottomBarWhenPushed(true);
    AppLanguage::appLanguages();
    m_currentLanguage = AppLanguage::storedAppLanguage(UserDefaults::standard());
}

void LanguageSettingViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Setting_Language")));
    orv_table()->setRowHeight(44);
    orv_table()->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    orv_table()->setSeparatorColor(Palette::line());
    orv_table()->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    orv_table()->registerCell<BaseTextSelectionCell>();
    // The button's callback holds the page weakly, so it does nothing once the page is gone.
    QPointer<LanguageSettingViewController> self(this);
    m_saveButton = addBottomButton(localized(QStringLiteral("Btn_Save")), [self] {
        if (self)
            self->saveLanguage();
    });
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    QVariantList rows;
    for (const AppLanguage::Entry &entry : AppLanguage::appLanguages())
        rows.append(entry.code);
    setOrv_datas(rows);
    orv_table()->reloadData();
}

int LanguageSettingViewController::numberOfRows(TableView *, int)
{
    return int(AppLanguage::appLanguages().size());
}

TableViewCell *LanguageSettingViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    auto *cell =
        static_cast<BaseTextSelectionCell *>(table->dequeueReusableCell(QStringLiteral("BaseTextSelectionCell")));
    const AppLanguage::Entry &entry = AppLanguage::appLanguages().at(indexPath.row);
    UserRowStyle::apply(cell);
    cell->titleLabel()->setText(entry.name);
    // The empty test matters because every string contains the empty one, so without it all rows
    // would be marked when no language is stored. The match is by part: a stored "en" would mark a
    // row whose code is "en-US".
    cell->setSelectFlag(!m_currentLanguage.isEmpty() && entry.code.contains(m_currentLanguage));
    return cell;
}

void LanguageSettingViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    // An index outside the list yields an empty entry here, where at() would assert. The reload
    // then moves the mark, which cellForRow() works out afresh.
    m_currentLanguage = AppLanguage::appLanguages().value(indexPath.row).code;
    orv_table()->reloadData();
}

void LanguageSettingViewController::saveLanguage()
{
    if (!UserSession::shared().isLoggedIn()) {
        applyLanguage();
        return;
    }
    // The closure shares the lock, so the screen stays locked until the answer arrives.
    auto lock = ScreenLock::hold(this);
    QPointer<LanguageSettingViewController> self(this);
    ORVNetworkProvider::request<CommonResponse>(
        ORVNetwork::updateUserInfo(m_currentLanguage, std::nullopt, std::nullopt),
        [self, lock](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
            // Released before the code is looked at, so a failed request unlocks the screen as
            // well, even when the page has gone. On failure the stored language stays as it was
            // and the picked row stays marked, so Save can be pressed again.
            lock->release();
            if (self && code == CommonResponse::SuccessCode)
                self->applyLanguage();
        });
}

void LanguageSettingViewController::applyLanguage()
{
    // The rebuild comes last, so the new interface is made after the language and the "locale"
    // parameter have been set.
    AppLanguage::setAppLanguage(UserDefaults::standard(), m_currentLanguage);
    GeneralParameters::setValue(QStringLiteral("locale"), m_currentLanguage);
    if (const auto &rebuild = UserScreens::hooks().rebuildInterface)
        rebuild();
}
