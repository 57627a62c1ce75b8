/*
 * Shows the application's icon, name and version above a short list of actions. The actions are
 * built here as closures, SettingRows turns them into rows according to the login state, and the
 * table then draws and triggers those rows by index. Links and new screens go through the
 * UserScreens hooks, which are looked up at the moment of the tap; a hook that is not installed
 * makes its row do nothing.
 */
#include "AboutUsViewController.h"

#include "UserScreens.h"
#include "base/cell/BaseTextCell.h"
#include "base/cell/setting/BaseTextIndicatorCell.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/image/ImageView.h"
#include "class/login/manager/UserManager.h"
#include "class/user/model/SettingRows.h"
#include "class/user/view/UserRowStyle.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/H5Url.h"
#include "platform/AppConfig.h"
#include "platform/Bundle.h"
#include "platform/Localization.h"
#include "tool/session/UserSession.h"

#include <QLabel>

namespace {

// Collects what each row does when tapped. The closures capture nothing, so they do not depend on
// the life of the page that shows the rows.
SettingRows::AboutUsActions aboutUsActions()
{
    SettingRows::AboutUsActions a;
    a.rating = [] {
        // The host and the app id are read at the tap, each with its own fallback, so a changed
        // configuration counts without rebuilding the rows.
        const AppConfig &config = AppConfig::shared();
        const QString host =
            config.value(QStringLiteral("web/appStoreHost"), QStringLiteral("apps.apple.com")).toString();
        const QString id = config.value(QStringLiteral("sdk/appStoreId"), QStringLiteral("0000000000")).toString();
        if (const auto &open = UserScreens::hooks().openExternalURL)
            open(QStringLiteral("tms-apps://") + host + QStringLiteral("/app/id") + id +
                 QStringLiteral("?mt=8&action=write-review"));
    };
    a.agreement = [] {
        const auto url = H5Url(H5Url::Case::privacyAndCookie).url();
        // Both the address and the hook may be missing, and both are tested before the address is
        // dereferenced.
        if (url && UserScreens::hooks().openWebPage)
            UserScreens::hooks().openWebPage(url->toString());
    };
    a.disclaimer = [] {
        const auto &make = UserScreens::hooks().makeScreen;
        if (!make)
            return;
        // Only the translated text is escaped, so an ampersand or a less-than sign in it appears
        // as typed. The font wrapper is added afterwards and keeps working as markup.
        const QString html = QStringLiteral("<font size=\"13\" color=\"black\">") +
                             localized(QStringLiteral("AboutUs_Statement_Content_iOS")).toHtmlEscaped() +
                             QStringLiteral("</font>");
        UserScreens::pushOnTop(make(QStringLiteral("WebViewController"),
                                    {{QStringLiteral("html"), html},
                                     {QStringLiteral("title"), localized(QStringLiteral("AboutUs_Statement_iOS"))}}));
    };
    // The app has no cancellation pages: customer service closes accounts, so the row says so and leads there.
    // Nothing is locked while the question is open.
    a.deleteAccount = [] {
        // Cancel carries an empty handler; only the second button leads anywhere, to the customer
        // service list.
        std::vector<AlertActionModel> actions{
            {localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
            {localized(QStringLiteral("Setting_Write_Off_Contact")), AlertActionType::sure, [] {
                 if (const auto &make = UserScreens::hooks().makeScreen)
                     UserScreens::pushOnTop(make(QStringLiteral("ServiceListViewController"), {}));
             }}};
        auto *alert = new AlertActionPopupView(localized(QStringLiteral("Setting_Write_Off")),
                                               AttributedString(localized(QStringLiteral("Setting_Write_Off_Content")),
                                                                AlertActionPopupView::defaultContentAttributes()),
                                               actions);
        alert->setObjectName(QStringLiteral("deleteAccountAlert"));
        alert->showInQueue();
    };
    return a;
}

} // namespace

AboutUsViewController::AboutUsViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("AboutUsViewController"));
    setHidesBottomBarWhenPushed(true);
}

// Either part can be missing from the bundle and then takes its own fallback. Version 2.3.0 with
// build 45 reads "Version: v2.3.0 Build: 45"; with neither known it reads "Version: v1.0.0 Build:
// 0".
QString AboutUsViewController::versionText()
{
    return QStringLiteral("Version: v") + Bundle::shortVersion().value_or(QStringLiteral("1.0.0")) +
           QStringLiteral(" Build: ") + Bundle::buildVersion().value_or(QStringLiteral("0"));
}

void AboutUsViewController::setupUI()
{
    BaseTableViewController::setupUI();
    QWidget *header = orv_tableHeader();
    auto *logo = new ImageView(header);
    logo->setObjectName(QStringLiteral("appLogo"));
    logo->setBackgroundColor(Palette::lightBackground());
    logo->setCornerRadius(10);
    logo->setContentMode(ImageView::ContentMode::scaleAspectFill);
    // The square shows the application's own icon.
    logo->setImage(KitImage::named(Bundle::appIcon().value_or(QStringLiteral("AppIcon"))).toImage());
    QLabel *name =
        makeLabel(Bundle::displayName().value_or(QString()), Fonts::system(16, QFont::Medium), Palette::text(), header);
    name->setObjectName(QStringLiteral("appName"));
    QLabel *version = makeLabel(versionText(), Fonts::din(12), Palette::subText(), header);
    version->setObjectName(QStringLiteral("versionLabel"));
    // The three items form one chain from the header's top to its bottom: 30 + 60 + 5 + name + 5 +
    // version + 30, that is 130 plus the heights of the two labels. Anything inserted must be
    // linked into this chain, or it will overlap its neighbours.
    AnchorLayout::make(logo).centerX(centerXOf(header)).top(topOf(header), 30).size(60, 60);
    AnchorLayout::make(name).centerX(centerXOf(header)).top(bottomOf(logo), 5);
    AnchorLayout::make(version).centerX(centerXOf(header)).top(bottomOf(name), 5).bottom(bottomOf(header), -30);
}

void AboutUsViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("AboutUs_Title")));
    orv_table()->setRowHeight(42);
    // Both cell classes are registered because each row names its own through cellId. A new kind
    // of row needs its class registered here too.
    orv_table()->registerCell<BaseTextCell>();
    orv_table()->registerCell<BaseTextIndicatorCell>();
    // The rows must be in place before reloadData(), since the row count, the cells and the taps
    // all read m_rows.
    m_rows = SettingRows::aboutUsRows(UserSession::shared().isLoggedIn(), aboutUsActions());
    QVariantList marks;
    // The base class gets one plain number per row; the real content stays in m_rows.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        marks.append(int(i));
    setOrv_datas(marks);
    orv_table()->reloadData();
}

TableViewCell *AboutUsViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    const BaseCellModel &row = m_rows[std::size_t(indexPath.row)];
    // The cast holds only while every cellId in m_rows names BaseTextCell or a class derived from
    // it.
    auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(row.cellId));
    cell->titleLabel()->setText(row.title);
    // The colour is set for ordinary rows too, because a reused cell may still be red from an
    // earlier row. Only a "color" setting of "1" gives red.
    UserRowStyle::apply(cell, row.settings.value(QStringLiteral("color")) == QLatin1String("1") ? Palette::red()
                                                                                                : Palette::text());
    cell->contentLabel()->setText(row.content);
    return cell;
}

void AboutUsViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    // A row may come without an action, and calling an empty one would fail, so it is tested
    // first.
    if (indexPath.row < int(m_rows.size()) && m_rows[std::size_t(indexPath.row)].selectBlock)
        m_rows[std::size_t(indexPath.row)].selectBlock();
}
