/*
 * Shows the settings as a grouped table whose rows are rebuilt at each appearance. reloadRows
 * gathers the session, language, version and screen state, has SettingRows turn it into
 * m_sections, and reloads; the table callbacks then read that one list. A tap runs the row's own
 * block, which leads to openTarget and from there to a pushed screen or the version check, while a
 * switch row works through its own callback. The rounded bands around each section are made on
 * demand and kept by section number.
 */
#include "SettingViewController.h"

#include "AboutUsViewController.h"
#include "LanguageSettingViewController.h"
#include "NotifySettingViewController.h"
#include "UserScreens.h"
#include "base/KitScreen.h"
#include "base/cell/BaseTextSwitchCell.h"
#include "base/cell/setting/BaseTextContainerIndicatorCell.h"
#include "base/cell/setting/BaseTextSwitchContainerCell.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "class/login/manager/UserManager.h"
#include "class/quotation/controller/setting/QuotationSettingViewController.h"
#include "class/trade/setting/controller/TradeSettingScreens.h"
#include "class/user/controller/userinfo/UserInfoViewController.h"
#include "class/user/model/AppLanguage.h"
#include "class/user/model/SettingRows.h"
#include "class/user/view/UserRowStyle.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Bundle.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "tool/config/ScreenBrightManager.h"
#include "tool/session/UserSession.h"

#include <QLabel>
#include <QPointer>

namespace {

// Turns a row's target into an action. Screens known here are created directly, others come from
// the makeScreen hook by class name, and all of them go through pushOnTop, which takes ownership.
void openTarget(SettingRows::Target target)
{
    using T = SettingRows::Target;
    // Gives nullptr when the hook is not installed or has no such screen. The result goes to
    // pushOnTop unchecked, which is fine since that does nothing with a null screen.
    const auto make = [](const QString &name, const QVariantMap &fields = {}) -> QWidget * {
        const auto &factory = UserScreens::hooks().makeScreen;
        return factory ? factory(name, fields) : nullptr;
    };
    switch (target) {
    case T::userInfo:
        UserScreens::pushOnTop(new UserInfoViewController);
        return;
    case T::password:
        UserScreens::pushOnTop(make(QStringLiteral("EditPwdViewController")));
        return;
    case T::language:
        UserScreens::pushOnTop(new LanguageSettingViewController);
        return;
    case T::quotation:
        UserScreens::pushOnTop(new QuotationSettingViewController);
        return;
    case T::trade:
        UserScreens::pushOnTop(TradeSettingScreens::makeTradeSetting());
        return;
    case T::notify:
        UserScreens::pushOnTop(new NotifySettingViewController);
        return;
    case T::mt5:
        UserScreens::pushOnTop(make(QStringLiteral("MetaTrader5ViewController")));
        return;
    // The one target that opens no screen itself: it runs the check with true, which marks it as
    // started by hand.
    case T::version:
        if (const auto &check = UserScreens::hooks().checkVersionUpdate)
            check(true);
        return;
    case T::aboutUs:
        UserScreens::pushOnTop(new AboutUsViewController);
        return;
    // A target without a case is ignored, so a new one does nothing on a tap until it gets a case
    // here.
    default:
        return;
    }
}

} // namespace

SettingViewController::SettingViewController(QWidget *parent)
    : BaseTableViewController(parent)
{
    setObjectName(QStringLiteral("SettingViewController"));
    setHidesBottomBarWhenPushed(true);
}

// Fills the table header with the title and subtitle. The anchors form one chain from the header's
// top through both labels to 10 above its bottom, so a label added between them has to join that
// chain.
void SettingViewController::setupUI()
{
    BaseTableViewController::setupUI();
    QWidget *header = orv_tableHeader();
    QLabel *title = makeLabel(localized(QStringLiteral("Setting_Title")), Fonts::system(16, QFont::DemiBold),
                              Palette::text(), header);
    QLabel *subtitle =
        makeLabel(localized(QStringLiteral("Setting_Subtitle")), Fonts::system(14), Palette::subText(), header);
    AnchorLayout::make(title).left(leftOf(header), 15).right(rightOf(header), -15).top(topOf(header), 8);
    AnchorLayout::make(subtitle)
        .left(leftOf(header), 15)
        .right(rightOf(header), -15)
        .top(bottomOf(title), 4)
        .bottom(bottomOf(header), -10);
}

// Prepares the table but fills in no rows; these come with reloadRows in viewWillAppear. Both cell
// classes must be registered before that, because cellForRow asks for them by the row's cellId.
void SettingViewController::viewDidLoad()
{
    BaseTableViewController::viewDidLoad();
    orv_table()->setRowHeight(42);
    orv_table()->setBackgroundColor(Palette::lightBackground());
    orv_table()->registerCell<BaseTextContainerIndicatorCell>();
    orv_table()->registerCell<BaseTextSwitchContainerCell>();
    // Decided once, at load: reloadRows does not touch the footer. Without a login m_logoutButton
    // stays null, so users of logoutButton() must allow for that.
    if (UserSession::shared().isLoggedIn()) {
        auto *footer = new KitView;
        footer->setBackgroundColor(Palette::lightBackground());
        footer->resize(int(KitScreen::width()), 180);
        // The button's block holds a guarded pointer, which turns null when the screen is
        // destroyed, and not a bare this.
        QPointer<SettingViewController> self(this);
        m_logoutButton = themeButton(
            localized(QStringLiteral("Setting_Logout")), Fonts::system(16, QFont::DemiBold), Palette::red(),
            Palette::disabledTheme(),
            [self](KitButton *) {
                if (self)
                    self->logout();
            },
            20.5, footer);
        m_logoutButton->setObjectName(QStringLiteral("logoutButton"));
        // The button ends at 108 + 41 = 149 of the footer's 180, which leaves 31 below it. On a
        // screen 375 wide it is 345 wide, with 15 at each side.
        m_logoutButton->setGeometry(15, 108, int(KitScreen::width() - 30), 41);
        orv_table()->setTableFooterView(footer);
    }
}

void SettingViewController::viewWillAppear(bool animated)
{
    // Reloading here and not only at load lets a change made on a pushed screen, such as another
    // language name, show on the way back.
    BaseTableViewController::viewWillAppear(animated);
    reloadRows();
}

// Takes a fresh snapshot of the state and replaces m_sections as a whole. Model references and row
// positions from before the call no longer hold after it.
void SettingViewController::reloadRows()
{
    SettingRows::Context context;
    context.loggedIn = UserSession::shared().isLoggedIn();
    context.languageName = AppLanguage::currentLanguageName(UserDefaults::standard());
    context.shortVersion = Bundle::shortVersion().value_or(QString());
    context.screenAlwaysOn = ScreenBrightManager::isAlwaysOn();
    // Neither callback captures this screen, so the models do not depend on its lifetime:
    // openTarget is a free function and the switch block talks to the shared manager.
    m_sections = SettingRows::settingSections(context, &openTarget,
                                              [](bool on) { ScreenBrightManager::shared().setAlwaysOn(on); });
    // The base class gets one number per section, for example 0, 1, 2 for three sections, and not
    // the models. The rows themselves are always read from m_sections, which therefore has to be
    // set before the reload.
    QVariantList marks;
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        marks.append(int(i));
    setOrv_datas(marks);
    orv_table()->reloadData();
}

int SettingViewController::numberOfRows(TableView *, int section)
{
    // A section past the end counts as empty.
    return section < int(m_sections.size()) ? int(m_sections[std::size_t(section)].size()) : 0;
}

TableViewCell *SettingViewController::cellForRow(TableView *table, IndexPath indexPath)
{
    // There is no range check here: the index path must come from the counts of the current
    // m_sections.
    const BaseCellModelProtocol &row = m_sections[std::size_t(indexPath.section)][std::size_t(indexPath.row)];
    // A row holds either a switch model or a plain one, and each is cast to its own cell type. The
    // cellId in the model must name a registered cell of that type, since static_cast does not
    // check it.
    if (const auto *toggle = std::get_if<BaseCellSwitchModel>(&row)) {
        auto *cell = static_cast<BaseTextSwitchCell *>(table->dequeueReusableCell(toggle->cellId));
        cell->setModel(*toggle);
        return cell;
    }
    const auto &plain = std::get<BaseCellModel>(row);
    auto *cell = static_cast<BaseTextCell *>(table->dequeueReusableCell(plain.cellId));
    UserRowStyle::apply(cell);
    // Both texts are set at every fill, even when empty, so a reused cell does not keep those of
    // its former row.
    cell->titleLabel()->setText(plain.title);
    cell->contentLabel()->setText(plain.content);
    return cell;
}

// Draws the rounded top or bottom end of a section's card, inset by 15 at each side. At the top, a
// gap of 5 plus a piece of 13.5 makes the header height of 18.5; at the bottom the piece comes
// first and the gap of 5 is left below.
QWidget *SettingViewController::band(bool top)
{
    auto *strip = new KitView;
    strip->setBackgroundColor(Palette::lightBackground());
    auto *piece = new KitView(strip);
    piece->setBackgroundColor(Palette::background());
    piece->setCornerRadius(10,
                           top ? (KitView::TopLeft | KitView::TopRight) : (KitView::BottomLeft | KitView::BottomRight));
    if (top)
        AnchorLayout::make(piece).left(leftOf(strip), 15).right(rightOf(strip), -15).top(topOf(strip), 5).height(13.5);
    else
        AnchorLayout::make(piece).left(leftOf(strip), 15).right(rightOf(strip), -15).top(topOf(strip)).height(13.5);
    return strip;
}

QWidget *SettingViewController::viewForHeader(TableView *, int section)
{
    // The list grows to reach the section asked for. With an empty list, section 2 makes it three
    // long with the first two entries null, to be filled when they are asked for.
    if (m_headers.size() <= std::size_t(section))
        m_headers.resize(std::size_t(section) + 1, nullptr);
    if (!m_headers[std::size_t(section)])
        m_headers[std::size_t(section)] = band(true);
    // The same view is returned at every call, so a reload reuses it. It holds nothing of the
    // section's content and stays right when the rows change.
    return m_headers[std::size_t(section)];
}

// Works as viewForHeader does, with a list of its own, since a section needs both bands at once.
QWidget *SettingViewController::viewForFooter(TableView *, int section)
{
    if (m_footers.size() <= std::size_t(section))
        m_footers.resize(std::size_t(section) + 1, nullptr);
    if (!m_footers[std::size_t(section)])
        m_footers[std::size_t(section)] = band(false);
    return m_footers[std::size_t(section)];
}

// Out-of-range positions are ignored, and so are switch rows, because only a plain model has a
// block to run. A plain row with an empty block does nothing.
void SettingViewController::didSelectRow(TableView *, IndexPath indexPath)
{
    if (indexPath.section >= int(m_sections.size()))
        return;
    const auto &rows = m_sections[std::size_t(indexPath.section)];
    if (indexPath.row >= int(rows.size()))
        return;
    if (const auto *plain = std::get_if<BaseCellModel>(&rows[std::size_t(indexPath.row)])) {
        if (plain->selectBlock)
            plain->selectBlock();
    }
}

// Only asks; the session ends in the confirm action. The cancel action has an empty block.
void SettingViewController::logout()
{
    QPointer<SettingViewController> self(this);
    std::vector<AlertActionModel> actions{
        {localized(QStringLiteral("Btn_Cancel")), AlertActionType::cancel, {}},
        {localized(QStringLiteral("Setting_Logout_Alert_Btn_Confirm")), AlertActionType::sure, [self] {
             // The logout comes first and does not depend on this screen. The pointer is tested
             // after it, so if the screen has gone by then, only the pop is left out.
             UserManager::shared().logout();
             if (self && self->navigationController())
                 self->navigationController()->popViewController(true);
         }}};
    auto *alert = new AlertActionPopupView(localized(QStringLiteral("Setting_Logout_Alert_Title")),
                                           AttributedString(localized(QStringLiteral("Setting_Logout_Alert_Conent")),
                                                            AlertActionPopupView::defaultContentAttributes()),
                                           actions);
    alert->setObjectName(QStringLiteral("logoutAlert"));
    alert->showInQueue();
}
