/*
 * Builds the Me tab: a collection of profile, cards, quick actions and menus, covered by a
 * separate view while nobody is logged in. loadData starts several requests at once, and each
 * stores its answer in a member; when the last has answered, reloadSections turns the members into
 * m_dataSource and reloads. The collection callbacks read only that list. A login starts a new
 * load, while a logout clears the user's figures and rebuilds at once. Taps leave through the
 * UserScreens hooks or the navigation controller.
 */
#include "UserViewController.h"

#include "IntroductionViewController.h"
#include "SettingViewController.h"
#include "UserScreens.h"
#include "base/KitScreen.h"
#include "base/controller/KeyWindow.h"
#include "base/controller/NavigationItem.h"
#include "base/layout/AnchorLayout.h"
#include "base/navigation/NavigationController.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/scroll/RefreshControl.h"
#include "class/deposit/view/first/UserTransferInfoCell.h"
#include "class/user/controller/userinfo/UserInfoViewController.h"
#include "class/user/view/UserCentreCells.h"
#include "class/user/view/UserInfoCardNormalCell.h"
#include "class/user/view/UserInfoViewCell.h"
#include "class/user/view/UserUnloginView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "network/CommonResponse.h"
#include "network/ORVNetworkProvider.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "tool/config/CommonFrontConfigType.h"
#include "tool/config/FrontConfigModel.h"
#include "tool/session/UserSession.h"

#include <QHBoxLayout>

#include <memory>

namespace {

KitButton *barButton(const QString &image, const QString &name, QWidget *parent)
{
    auto *b = new KitButton(parent);
    b->setObjectName(name);
    b->setImage(KitImage::named(image));
    b->setFixedSize(30, 44);
    return b;
}

void openAppURL(const QString &path)
{
    if (const auto &open = UserScreens::hooks().openAppURL)
        open(QStringLiteral("tallyvane://qmz/") + path);
}

// One load: its requests in flight; the last to answer runs the end.
struct LoadGroup
{
    // Each request must raise this before it is sent and lower it exactly once, on failure too; a
    // missed leave() would keep the loading page and the refresh spinner up.
    int pending = 0;
    std::function<void()> done;
    void enter() { ++pending; }
    void leave()
    {
        if (--pending == 0 && done)
            done();
    }
};

} // namespace

UserViewController::UserViewController(QWidget *parent)
    : BaseViewController(parent)
{
    setObjectName(QStringLiteral("UserViewController"));
}

UserViewController::~UserViewController()
{
    // Pairs with addListener in viewDidLoad. It also runs for a screen whose view has not been
    // loaded.
    MessageManager::shared().removeListener(this);
}

void UserViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setTitle(localized(QStringLiteral("Tab_Me")));
    m_serviceB = barButton(QStringLiteral("icon_mine_service_navc"), QStringLiteral("serviceButton"), this);
    m_settingB = barButton(QStringLiteral("icon_mine_setting"), QStringLiteral("settingButton"), this);
    m_messageB = barButton(QStringLiteral("icon_home_message"), QStringLiteral("messageButton"), this);
    // The message and service buttons are not shown when logged out, but settings is, so its
    // screen has to cope with both states.
    connect(m_serviceB, &KitButton::clicked, this, [] { openAppURL(QStringLiteral("app/service")); });
    connect(m_settingB, &KitButton::clicked, this, [this] {
        if (navigationController())
            navigationController()->pushViewController(new SettingViewController, true);
    });
    connect(m_messageB, &KitButton::clicked, this, [] {
        // Logged out, the login screen comes in front of the top screen; else the message route, as Home's button.
        if (!UserSession::shared().isLoggedIn()) {
            if (ViewController *top = KeyWindow::topViewController())
                top->pushLoginIfNeeded();
            return;
        }
        openAppURL(QStringLiteral("message/list"));
    });
    // Needs all three buttons to exist, since it hides each of them before choosing which to show.
    updateNavigationItems();

    m_collection = new CollectionView(this);
    m_collection->setObjectName(QStringLiteral("userCollection"));
    QPalette pal = m_collection->palette();
    pal.setColor(QPalette::Window, Palette::background());
    m_collection->setPalette(pal);
    m_collection->setAutoFillBackground(true);
    // With no spacing, the widths from sizeForItem add up to a full line: four quarters for the
    // actions or two halves for the menus.
    m_collection->minimumLineSpacing = 0;
    m_collection->minimumInteritemSpacing = 0;
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    // cellForItem asks for these classes by name and casts the result, so a new cell type must be
    // registered here and its name there must match.
    m_collection->registerClass<UserInfoViewCell>();
    m_collection->registerClass<UserVerticalItemCell>();
    m_collection->registerClass<UserHorizontalItemCell>();
    m_collection->registerClass<BaseCollectionViewCell>();
    m_collection->registerClass<UserSectionHeader>();
    m_collection->registerClass<UserInfoCardNormalCell>();
    m_collection->registerClass<UserTransferInfoCell>();
    m_collection->setContentInset(QMarginsF(0, 0, 0, 20));
    AnchorLayout::make(m_collection).edges(this);

    // Created after the collection as its sibling, so it lies on top and covers it whenever it is
    // visible.
    m_unloginView = new UserUnloginView(this);
    m_unloginView->setObjectName(QStringLiteral("unloginView"));
    AnchorLayout::make(m_unloginView).edges(this);
    m_unloginView->setVisible(!UserSession::shared().isLoggedIn());

    // A pull loads without the loading page, as the collection is already showing something; the
    // first load below has nothing to show yet and asks for it.
    addHeaderRefresh(m_collection, [this] { loadData(false); });
    loadData(true);

    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) { loginOrLogout(); });
    MessageManager &messages = MessageManager::shared();
    // The present total is shown at once; the listener then brings the later changes.
    updateMessageBadge(messages.unreadTotal());
    messages.addListener(this, this);
}

// Puts the buttons for the current login state in a new holder and makes that the bar item. The
// three buttons themselves are kept and move from holder to holder.
void UserViewController::updateNavigationItems()
{
    const bool loggedIn = UserSession::shared().isLoggedIn();
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (KitButton *b : {m_serviceB, m_settingB, m_messageB})
        b->hide();
    // Right to left: messages, settings, service.
    const QList<KitButton *> shown =
        loggedIn ? QList<KitButton *>{m_serviceB, m_settingB, m_messageB} : QList<KitButton *>{m_settingB};
    for (KitButton *b : shown) {
        // Adding a button to the row also makes the holder its parent, which takes it out of the
        // previous holder.
        row->addWidget(b);
        b->show();
    }
    holder->adjustSize();
    QWidget *old = navigationItem()->rightBarButtonItem();
    navigationItem()->setRightBarButtonItem(holder);
    if (old) {
        for (KitButton *b : {m_serviceB, m_settingB, m_messageB}) {
            // After a logout the service and message buttons are still children of the old holder
            // and would be deleted with it. They are handed back to this screen first, so the next
            // login can show them again.
            if (b->parent() == old)
                b->setParent(this);
        }
        old->deleteLater();
    }
}

// The count decides only whether the dot shows: 1 and 50 look the same. With nothing unread an
// existing dot is hidden, and none is made just to be hidden.
void UserViewController::updateMessageBadge(int count)
{
    if (count <= 0) {
        if (QWidget *dot = badgeView(m_messageB))
            dot->hide();
        return;
    }
    showBadge(m_messageB, Palette::red(), 8, 2, -2);
}

void UserViewController::unreadCountChanged(int count)
{
    updateMessageBadge(count);
}

// A login keeps the present sections until the new load ends. A logout starts no request and
// rebuilds from what is left; the menus stay, since they are loaded without a login as well.
void UserViewController::loginOrLogout()
{
    const bool loggedIn = UserSession::shared().isLoggedIn();
    m_unloginView->setVisible(!loggedIn);
    updateNavigationItems();
    if (loggedIn) {
        loadData(false);
        return;
    }
    // The figures of the user who left are not shown to the next one while the next one's load is on its way or
    // fails.
    m_transferInfo.reset();
    m_hasIntroducer = false;
    reloadSections();
}

void UserViewController::rootViewDidAppear()
{}

void UserViewController::rootViewWillDisappear()
{}

// Starts one round of requests that run side by side. Logged out there are two, the menus; a login
// adds the transfer figures and, when its hook is installed, the guide, which makes four.
void UserViewController::loadData(bool showLoading)
{
    if (showLoading)
        showPageLoad(this, PageLoadConfig::loading(), Palette::background());
    // Every answer's callback shares the group, so it lives until the last of them is gone, even
    // if the screen is destroyed earlier.
    auto group = std::make_shared<LoadGroup>();
    QPointer<UserViewController> self(this);
    // Runs whether the requests succeeded or not. A failed one leaves its member as it was, so the
    // rebuilt sections show the last good answer.
    group->done = [self, showLoading] {
        if (!self)
            return;
        if (showLoading)
            hidePageLoad(self);
        endRefreshing(self->m_collection);
        self->reloadSections();
    };
    // m_pendingLoads adds up the requests of all rounds, while a group counts only its own. Two
    // overlapping rounds when logged out bring it to 4, yet each round ends after its own two.
    const auto track = [self](int delta) {
        if (self)
            self->m_pendingLoads += delta;
    };
    if (UserSession::shared().isLoggedIn()) {
        group->enter();
        track(1);
        ORVNetworkProvider::request<TransferInfoModel>(
            ORVNetwork::transferInfo(),
            [self, group, track](const ResponseData<TransferInfoModel> &data, qint64 code, const QString &) {
                // The code alone is not enough: a successful answer without a model would
                // otherwise wipe the figures already held.
                if (self && code == CommonResponse::SuccessCode && data.model)
                    self->m_transferInfo = data.model;
                track(-1);
                group->leave();
            });
        // The bonus figures load on their own; the card reads the last good ones.
        if (const auto &touch = UserScreens::hooks().touchBonusInfo)
            touch();
        // The group is entered only when the hook is there, because without it nothing would call
        // leave().
        if (const auto &update = UserScreens::hooks().updateIntroducer) {
            group->enter();
            track(1);
            update([self, group, track](bool hasStep) {
                if (self)
                    self->m_hasIntroducer = hasStep;
                track(-1);
                group->leave();
            });
        }
    }
    // Requested in either login state, so every round has something to wait for and reaches its
    // end. false asks for MINE and fills m_menus; true asks for MINE_SERVICE and fills
    // m_serviceMenus.
    for (const bool service : {false, true}) {
        group->enter();
        track(1);
        ORVNetworkProvider::request<MenuModel>(
            ORVNetwork::menu(service ? QStringLiteral("MINE_SERVICE") : QStringLiteral("MINE")),
            [self, group, track, service](const ResponseData<MenuModel> &data, qint64 code, const QString &) {
                // An answer of another kind is ignored like a failure. An empty list is accepted
                // and clears the menu.
                if (self && code == CommonResponse::SuccessCode && data.kind == ResponseData<MenuModel>::Kind::List)
                    (service ? self->m_serviceMenus : self->m_menus) = data.list;
                track(-1);
                group->leave();
            });
    }
}

// Each tile carries the block that didSelectItem runs. Hooks are looked up at the tap and not when
// the list is built, so one installed later still works.
UserViewContollerSectionModel UserViewController::quickActions() const
{
    const auto page = [](OrvantelPage p) {
        return [p] {
            if (const auto &open = UserScreens::hooks().openPage)
                open(p);
        };
    };
    return {QString(),
            {{localized(QStringLiteral("Capital_Deposit")), QStringLiteral("icon_mine_deposit"),
              [] { openAppURL(QStringLiteral("account/recharge")); }},
             {localized(QStringLiteral("Capital_Withdrawal")), QStringLiteral("icon_mine_withdrawal"),
              [] { openAppURL(QStringLiteral("account/withdrawal")); }},
             {localized(QStringLiteral("Bonus_CashBack")), QStringLiteral("icon_mine_integral"),
              page(OrvantelPage::cashbackDetailPage)},
             {localized(QStringLiteral("Me_Coupons")), QStringLiteral("icon_mine_vouchers"),
              page(OrvantelPage::redpackage)},
             {localized(QStringLiteral("Me_Invite_Friends")), QStringLiteral("icon_mine_invite"), [] {
                  if (const auto &open = UserScreens::hooks().openInvite)
                      open();
              }}}};
}

QList<UserViewContollerItemModel> UserViewController::recordEntries() const
{
    const auto push = [](const char *className) {
        // Only the pointer to the name is captured. That holds because the callers pass string
        // literals, which live as long as the program; a temporary string would not do.
        return [className] {
            const auto &make = UserScreens::hooks().makeScreen;
            // A screen that cannot be made leaves the tap without effect. One that is made goes to
            // pushOnTop, which owns it from then on.
            if (QWidget *screen = make ? make(QLatin1String(className), {}) : nullptr)
                UserScreens::pushOnTop(screen);
        };
    };
    return {{localized(QStringLiteral("Me_Points_Records")), QStringLiteral("icon_task_integral"),
             push("IntegralRecordViewController")},
            {localized(QStringLiteral("Me_Bonus_Records")), QStringLiteral("icon_mine_deposit"),
             push("CashBonusViewController")},
            {localized(QStringLiteral("Bonus_History_Title")), QStringLiteral("icon_mine_integral"),
             push("CashBackRecordsViewController")}};
}

// Collects everything the sections depend on, builds them anew and reloads. Code that changes one
// of these members has to call this before the change shows.
void UserViewController::reloadSections()
{
    UserCentreSections::Input input;
    input.transferInfo = m_transferInfo;
    // Both conditions are needed: cellForItem calls makeIntroducerView without testing it, relying
    // on the guide section being absent when the hook is.
    input.hasAssemble = m_hasIntroducer && UserScreens::hooks().makeIntroducerView;
    input.actions = quickActions();
    input.serviceMenus = m_serviceMenus;
    input.menus = m_menus;
    input.serviceMenusTitle = localized(QStringLiteral("Market_Instruments"));
    input.menusTitle = localized(QStringLiteral("Mine_Service"));
    input.recordEntries = recordEntries();
    m_dataSource = UserCentreSections::build(input);
    m_collection->reloadData();
}

int UserViewController::numberOfSections(CollectionView *)
{
    return int(m_dataSource.size());
}

int UserViewController::numberOfItems(CollectionView *, int section)
{
    // value() gives an empty section for an index out of range, where operator[] would need a
    // valid one.
    return m_dataSource.value(section).itemCount();
}

BaseCollectionViewCell *UserViewController::cellForItem(CollectionView *view, IndexPath indexPath)
{
    using Kind = UserViewControllerSectionType::Kind;
    // Indexes directly, so the path must belong to the current m_dataSource, and each kind must be
    // matched with the cell class it is cast to.
    const UserViewControllerSectionType &section = m_dataSource[indexPath.section];
    switch (section.kind) {
    case Kind::userInfo:
        return view->dequeueReusableCell(QStringLiteral("UserInfoViewCell"), indexPath);
    case Kind::card: {
        auto *cell = static_cast<UserInfoCardNormalCell *>(
            view->dequeueReusableCell(QStringLiteral("UserInfoCardNormalCell"), indexPath));
        const auto &finished = UserScreens::hooks().finishFirstDeposit;
        // Until the bonus figures are loaded the hook gives no value, and this counts as false,
        // the same as having no hook at all.
        cell->setFirstDeposit(finished ? finished().value_or(false) : false);
        // The cell keeps this callback, so it holds a guarded pointer to the screen. It is set
        // again at every fill.
        QPointer<UserViewController> self(this);
        cell->showCashBonusRule = [self](bool tables) {
            if (self)
                self->showCashBonusRule(tables);
        };
        return cell;
    }
    case Kind::transfer: {
        auto *cell = static_cast<UserTransferInfoCell *>(
            view->dequeueReusableCell(QStringLiteral("UserTransferInfoCell"), indexPath));
        cell->setModel(section.transfer);
        return cell;
    }
    case Kind::assemble: {
        // A new guide bar at every fill, centred in the cell.
        BaseCollectionViewCell *cell = view->dequeueReusableCell(QStringLiteral("BaseCollectionViewCell"), indexPath);
        // A reused cell still holds the bar of its last fill; without this the bars would pile up
        // on each other.
        qDeleteAll(cell->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
        if (QWidget *bar = UserScreens::hooks().makeIntroducerView()) {
            bar->setParent(cell);
            AnchorLayout::make(bar).centerX(centerXOf(cell)).centerY(centerYOf(cell)).size(bar->size());
            // Qt hides a widget when its parent changes, so the bar has to be shown explicitly.
            bar->show();
        }
        return cell;
    }
    case Kind::action: {
        auto *cell = static_cast<UserVerticalItemCell *>(
            view->dequeueReusableCell(QStringLiteral("UserVerticalItemCell"), indexPath));
        cell->setModel(section.action.list.value(indexPath.row));
        return cell;
    }
    case Kind::menu: {
        auto *cell = static_cast<UserHorizontalItemCell *>(
            view->dequeueReusableCell(QStringLiteral("UserHorizontalItemCell"), indexPath));
        // Server menus come first and the built-in entries follow in the same section. With 4
        // menus, row 5 is entry 1, while row 2 gives -2 and is therefore a menu.
        const int entry = indexPath.row - int(section.menus.size());
        if (entry >= 0 && entry < section.entries.size())
            cell->setEntry(section.entries[entry]);
        else
            cell->setModel(section.menus.value(indexPath.row));
        return cell;
    }
    }
    return nullptr;
}

BaseCollectionReusabelView *UserViewController::viewForSupplementaryElement(CollectionView *view, const QString &kind,
                                                                            IndexPath indexPath)
{
    auto *header = static_cast<UserSectionHeader *>(
        view->dequeueReusableSupplementaryView(kind, QStringLiteral("UserSectionHeader"), indexPath));
    header->setTitle(m_dataSource.value(indexPath.section).title());
    return header;
}

// Sizes depend on the section's kind and on the full width W, not on the cells, so a change in a
// cell's layout may need a matching change here.
QSizeF UserViewController::sizeForItem(CollectionView *, IndexPath indexPath)
{
    using Kind = UserViewControllerSectionType::Kind;
    const double W = KitScreen::width();
    const UserViewControllerSectionType &section = m_dataSource[indexPath.section];
    switch (section.kind) {
    case Kind::userInfo:
        return {W, UserInfoViewCell::heightFor(W)};
    case Kind::card:
        return {W, 188};
    case Kind::transfer: {
        const QString tip = section.transfer ? section.transfer->transferTip() : QString();
        // Measures the tip wrapped at W - 50, so 325 on a screen 375 wide. The 10000 only gives
        // the text room to grow downwards, and 10 is added to the measured height. The font and
        // width must match what the cell draws, or lines would be cut off.
        const QRect text =
            QFontMetrics(Fonts::system(10)).boundingRect(QRect(0, 0, int(W - 50), 10000), Qt::TextWordWrap, tip);
        return {W, text.height() + 10.0};
    }
    case Kind::assemble:
        return {W, 80};
    case Kind::action: {
        QStringList titles;
        for (const UserViewContollerItemModel &item : section.action.list)
            titles << item.title;
        // The height comes from the titles of the whole section, not just this row's, so all tiles
        // are equally high. With W at 400 each is 100 wide.
        return {W / 4, UserVerticalItemCell::heightFor(titles, W / 4)};
    }
    case Kind::menu:
        return {W / 2, UserHorizontalItemCell::height()};
    }
    return {};
}

// A section without a title takes no header space, though viewForSupplementaryElement would still
// fill one.
double UserViewController::heightForHeader(CollectionView *, int section)
{
    return m_dataSource.value(section).title().isEmpty() ? 0 : 44;
}

void UserViewController::didSelectItem(CollectionView *, IndexPath indexPath)
{
    using Kind = UserViewControllerSectionType::Kind;
    // Works on a copy, so the block being run stays alive even if it leads to a reload that
    // replaces m_dataSource.
    const UserViewControllerSectionType section = m_dataSource.value(indexPath.section);
    switch (section.kind) {
    case Kind::userInfo:
        // The profile opens only when pushLoginIfNeeded returns true.
        if (pushLoginIfNeeded() && navigationController())
            navigationController()->pushViewController(new UserInfoViewController, true);
        return;
    // Leads to the same place as the deposit tile in quickActions.
    case Kind::transfer:
        openAppURL(QStringLiteral("account/recharge"));
        return;
    case Kind::action:
        if (indexPath.row < section.action.list.size() && section.action.list[indexPath.row].block)
            section.action.list[indexPath.row].block();
        return;
    case Kind::menu: {
        // A menu row ends here even without the hook; it must not fall through to the entries
        // below.
        if (indexPath.row < section.menus.size()) {
            if (const auto &open = UserScreens::hooks().openURL)
                open(section.menus[indexPath.row].link);
            return;
        }
        // Not negative here, since rows below menus.size() have returned: with 3 menus, row 3 is
        // entry 0.
        const int entry = indexPath.row - int(section.menus.size());
        if (entry < section.entries.size() && section.entries[entry].block)
            section.entries[entry].block();
        return;
    }
    // These two do not react to a tap on the cell as a whole; the card reports through its
    // showCashBonusRule callback.
    case Kind::card:
    case Kind::assemble:
        return;
    }
}

void UserViewController::showCashBonusRule(bool showTables)
{
    // The callback captures only the flag and not the screen, so an answer that arrives after the
    // screen has gone does no harm. The text is passed on as it comes, even when there is none.
    FrontConfigModel::lookup(CommonFrontConfigType::cashBonusTransferRule,
                             [showTables](const std::optional<QString> &text) {
                                 IntroductionViewController::pushIntroductionPage(text, showTables);
                             });
}
