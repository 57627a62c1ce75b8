/*
 * Walks through the Me tab and the screens behind it by tapping real widgets, then checks what is
 * shown, what the shared managers hold and which links are handed to the system. A test launches
 * the app, signs in where it needs a user, opens the tab and goes on from screen to screen,
 * waiting for each one before touching it. Rows are addressed by section and position, so the
 * expected positions differ between the signed-in and the signed-out settings. Tests that replace
 * a global link handler put it back through a small local guard object.
 */
#include "MeTabInApp.h"
#include "app/AppSandbox.h"
#include "app/AppWindow.h"
#include "app/router/RouteScreens.h"
#include "base/cell/BaseTextCell.h"
#include "base/controller/BaseTableViewController.h"
#include "base/controller/NavigationItem.h"
#include "base/view/KitButton.h"
#include "base/view/OneLineLabel.h"
#include "base/view/ScreenLock.h"
#include "base/view/ViewExtensions.h"
#include "base/view/collection/CollectionView.h"
#include "base/view/image/ImageView.h"
#include "base/view/table/TableView.h"
#include "base/view/table/TableViewCell.h"
#include "base/view/textfield/CodeButton.h"
#include "class/login/manager/UserManager.h"
#include "class/quotation/controller/detail/QuotationDetailHorizontalViewController.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/user/controller/AboutUsViewController.h"
#include "class/user/controller/LanguageSettingViewController.h"
#include "class/user/controller/NotifySettingViewController.h"
#include "class/user/controller/SettingViewController.h"
#include "class/user/controller/UserViewController.h"
#include "class/user/controller/message/MessagePagingViewController.h"
#include "class/user/controller/setting/ServiceListViewController.h"
#include "class/user/controller/userinfo/UserInfoViewController.h"
#include "class/user/manager/MessageManager.h"
#include "class/user/view/UserCentreCells.h"
#include "class/user/view/UserInfoCardNormalCell.h"
#include "class/user/view/UserInfoViewCell.h"
#include "class/user/view/UserUnloginView.h"
#include "platform/AppConfig.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "platform/ui/SystemOpener.h"
#include "support/AppDriving.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "support/UrlCatcher.h"
#include "support/core/TestDesktop.h"
#include "tool/config/CommonSwitchManager.h"
#include "tool/pagehost/ui/EngineViewController.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWheelEvent>

// The Me tab in the running app against the in-process broker, driven by taps: the logged-out view, the name card
// into the user information and from there every profile screen, the settings and their rows, the photo, the
// language switch, customer service, the notification switches and logging out.
namespace {

// Signed out, the settings have one section of five rows and no logout button; the signed-in test
// expects two sections. The message and service buttons of the tab are hidden, and customer
// service is reached from the invitation view instead.
TEST_F(MeTabInAppTest, LoggedOutShowsTheInvitationAndTheShortSettings)
{
    launch();
    UserViewController *user = openMeTab();
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->unloginView()->isVisible());
    EXPECT_TRUE(user->settingButton()->isVisible());
    EXPECT_FALSE(user->messageButton()->isVisible());
    EXPECT_FALSE(user->serviceButton()->isVisible());
    Screenshots::save(wiring->window(), QStringLiteral("me-logged-out"));

    tap(user->settingButton());
    auto *settings = waitFront<SettingViewController>();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->sections().size(), 1u);
    EXPECT_EQ(settings->sections()[0].size(), 5u);
    EXPECT_EQ(settings->logoutButton(), nullptr);
    // The table's header names the screen once; the bar carries no second "Setting".
    int named = 0;
    // The search covers the whole window, including labels of screens that are covered, so only
    // visible ones are counted. A title in both the header and the bar would give 2.
    for (QLabel *label : wiring->window()->findChildren<QLabel *>())
        named += label->isVisible() && label->text() == QLatin1String("Setting") ? 1 : 0;
    EXPECT_EQ(named, 1);
    back();

    tap(user->unloginView()->serviceButton());
    auto *service = waitFront<ServiceListViewController>();
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->groups().size() == 2; }, 5000));
    EXPECT_EQ(service->groups()[0].first().info, QStringLiteral("+85212345678")) << "the phone gets its +";
    Screenshots::save(wiring->window(), QStringLiteral("me-service"));
}

// Goes down the user information rows in order, returning to the list after each, and then reaches
// two of the same screens from the settings. The e-mail row is the long way round, since it needs
// a code before it leads on.
TEST_F(MeTabInAppTest, EveryProfileScreenIsReachedByTaps)
{
    launch();
    signInForReal();
    UserViewController *user = openMeTab();
    ASSERT_NE(user, nullptr);
    // The signed-in tab has to reach at least five sections, which shows that the user's own
    // content has come in and not just the first cell.
    ASSERT_TRUE(QTest::qWaitFor([&] { return user->pendingLoads() == 0 && user->dataSource().size() >= 5; }, 5000));
    EXPECT_FALSE(user->unloginView()->isVisible());
    EXPECT_TRUE(user->messageButton()->isVisible());
    auto *card = qobject_cast<UserInfoViewCell *>(user->collection()->cellForItem({0, 0}));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleLabel()->text(), QStringLiteral("Demo Trader"));
    Screenshots::save(wiring->window(), QStringLiteral("me-logged-in"));

    tap(card);
    auto *info = waitFront<UserInfoViewController>();
    ASSERT_NE(info, nullptr);
    // The rows are filled in after the screen appears, and the loop below taps rows 0 to 4, so all
    // six have to be there first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return info->rows().size() == 6u; }, 5000));
    Screenshots::save(wiring->window(), QStringLiteral("me-user-info"));
    // Pairs a row with the object name of the screen it has to open, which is what tapRow
    // compares.
    const struct
    {
        int row;
        const char *screen;
    } entries[] = {{0, "NickNameViewController"},
                   {1, "BindMobileViewController"},
                   {2, "BindEmailViewController"},
                   {3, "EmailVerifyViewController"},
                   {4, "RegionViewController"}};
    for (const auto &entry : entries) {
        // A pass must start from the list, so this catches a wrong number of steps back in the
        // pass before it.
        ASSERT_NE(front<UserInfoViewController>(), nullptr) << entry.screen;
        QWidget *shown = tapRow(info, info->orv_table(), 0, entry.row, entry.screen);
        ASSERT_NE(shown, nullptr) << entry.screen;
        if (QLatin1String(entry.screen) != QLatin1String("EmailVerifyViewController")) {
            back();
            continue;
        }
        // Verification leads on to the edit screen with the code the current address received.
        tap(shown->findChild<CodeButton *>());
        // Filled by the wait below, which asks the in-process user store for the last code issued
        // to the demo address until there is one.
        std::optional<QString> code;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return (code = sandbox->api.users().lastCode(QLatin1String(ApiOperations::DemoEmail),
                                                             QStringLiteral("EMAIL")))
                    .has_value();
            },
            5000));
        auto *field = shown->findChild<QLineEdit *>(QStringLiteral("codeField"));
        ASSERT_NE(field, nullptr);
        // The code is typed key by key, so the field's own input handling runs as it would for a
        // user.
        QTest::keyClicks(field, *code);
        tap(shown->findChild<QWidget *>(QStringLiteral("nextButton")));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return front<ViewController>()->objectName() == QLatin1String("EmailEditViewController"); }, 5000));
        ASSERT_TRUE(settle());
        // Two screens were opened from the list here, the verification and the edit screen, so two
        // steps back are needed, where the other rows need one.
        back();
        back();
    }
    back();

    // The settings' profile rows: the user information again and the password change.
    tap(user->settingButton());
    auto *settings = waitFront<SettingViewController>();
    ASSERT_NE(settings, nullptr);
    // Two sections when signed in. In the first, row 0 is the user information and row 1 the
    // password change.
    ASSERT_EQ(settings->sections().size(), 2u);
    Screenshots::save(wiring->window(), QStringLiteral("me-settings"));
    ASSERT_NE(tapRow(settings, settings->orv_table(), 0, 1, "EditPwdViewController"), nullptr);
    back();
    ASSERT_NE(tapRow(settings, settings->orv_table(), 0, 0, "UserInfoViewController"), nullptr);
}

// Covers three outcomes of a photo change in turn: one that is stored, one that is refused and
// undone, and one whose screen is gone before the reply. The stored address from the first is the
// reference value for the other two.
TEST_F(MeTabInAppTest, PhotoChangeIsStoredAndAFailedOneIsUndone)
{
    launch();
    signInForReal();
    openMeTab();
    auto *user = front<UserViewController>();
    ASSERT_NE(user, nullptr);
    tap(user->collection()->cellForItem({0, 0}));
    auto *info = waitFront<UserInfoViewController>();
    ASSERT_NE(info, nullptr);
    QImage picture(64, 64, QImage::Format_RGB32);
    // A QImage made from a size has undefined pixels until it is filled.
    picture.fill(Qt::darkCyan);
    // The picture is handed over directly, in place of one chosen in a picker.
    info->uploadAvatar({picture});
    // Checked before the event loop runs again, so the picture seen here cannot have come from the
    // server's reply.
    EXPECT_FALSE(info->avatarImageView()->image().isNull()) << "the picked picture shows at once";
    ASSERT_TRUE(QTest::qWaitFor([] { return !UserManager::shared().userModel()->profilePhoto.isEmpty(); }, 5000));
    // A copy, because the user model is compared with it after the later attempts.
    const QString stored = UserManager::shared().userModel()->profilePhoto;
    EXPECT_TRUE(stored.startsWith(server->baseUrl())) << stored.toStdString();
    // The name card follows the stored photo.
    auto *card = qobject_cast<UserInfoViewCell *>(user->collection()->cellForItem({0, 0}));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->imageView()->imageUrl(), stored);

    // A picture the upload refuses (an empty one) leaves the stored photo and puts it back in the header.
    info->uploadAvatar({QImage()});
    // The header has to go back to the stored address after showing the refused picture, which
    // takes until the upload has failed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return info->avatarImageView()->imageUrl() == stored; }, 5000));
    EXPECT_EQ(UserManager::shared().userModel()->profilePhoto, stored);
    EXPECT_FALSE(ScreenLock::isLocked(info)) << "the screen takes touches again";

    // Backed out of while the save is on its way: its reply finds no screen and stores nothing.
    info->saveAvatar(server->baseUrl() + QStringLiteral("/pictures/left-behind.jpg"));
    // Popping may already destroy the screen. The QPointer then turns null and deleting null does
    // nothing; otherwise the delete destroys it here. Either way the screen is gone before the
    // reply can be handled.
    QPointer<UserInfoViewController> gone(info);
    info->navigationController()->popViewController(false);
    delete gone.data();
    // A change that must not happen gives nothing to wait for, so the reply gets a fixed 800 ms in
    // which to arrive.
    QTest::qWait(800);
    EXPECT_EQ(UserManager::shared().userModel()->profilePhoto, stored);
}

// Saving a language replaces the window's root controller. The test follows that change and checks
// that the user ends up on the same tab and the same screen, with the choice stored in both places
// that are read.
TEST_F(MeTabInAppTest, LanguageSwitchRebuildsTheWindowOnTheMeTab)
{
    launch();
    signInForReal();
    openMeTab();
    auto *user = front<UserViewController>();
    tap(user->settingButton());
    auto *settings = waitFront<SettingViewController>();
    ASSERT_NE(settings, nullptr);
    auto *language = qobject_cast<LanguageSettingViewController *>(
        tapRow(settings, settings->orv_table(), 1, 0, "LanguageSettingViewController"));
    ASSERT_NE(language, nullptr);
    tap(row(language->orv_table(), 0, 5)); // Deutsch
    // Tapping a row only marks the language; the window is rebuilt by the save button.
    EXPECT_EQ(language->currentLanguage(), QStringLiteral("de"));
    // Kept for comparing addresses only. The old root must not be used once the window has
    // replaced it.
    ViewController *oldRoot = wiring->window()->rootViewController();
    tap(language->saveButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wiring->window()->rootViewController() != oldRoot; }, 5000));
    // The fixture's tabs pointer still refers to the old root, so it is moved to the new one
    // before it is used again, here or by a helper.
    tabs = qobject_cast<BaseTabBarController *>(wiring->window()->rootViewController());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->selectedIndex(), 4);
    // The language screen is in front again in the new window, so the user is not thrown back to
    // the root of the tab.
    ASSERT_NE(waitFront<LanguageSettingViewController>(), nullptr);
    EXPECT_EQ(UserDefaults::standard().stringValue(QStringLiteral("kAppLanguageKey")), QStringLiteral("de"));
    EXPECT_EQ(RequestContext::shared().storedAppLanguage(), QStringLiteral("de"));
    Screenshots::save(wiring->window(), QStringLiteral("me-language-de"));
}

// The same Me screen is used before and after: logging out changes what it shows and does not
// replace it.
TEST_F(MeTabInAppTest, LogoutAsksThenShowsTheLoggedOutView)
{
    launch();
    signInForReal();
    UserViewController *user = openMeTab();
    ASSERT_NE(user, nullptr);
    logOutInTheSettings(user);
    EXPECT_FALSE(UserManager::shared().isLoggedIn());
    EXPECT_TRUE(user->unloginView()->isVisible());
    EXPECT_FALSE(user->messageButton()->isVisible());
}

// After a logout and the next login the Me tab opens at its top: the name card in sight under the bar.
TEST_F(MeTabInAppTest, AfterALogoutAndALoginTheTabOpensAtItsTop)
{
    launch();
    signInForReal();
    UserViewController *user = openMeTab();
    ASSERT_NE(user, nullptr);
    // The second pass starts from a tab that has already been through a logout and a login, so a
    // scroll position that survives only then is caught too.
    for (int walk = 0; walk < 2; ++walk) {
        SCOPED_TRACE(walk);
        // The user reads further down, then signs out from the settings.
        CollectionView *collection = user->collection();
        const QPointF at = QPointF(collection->rect().center());
        // The angle delta is in eighths of a degree, 120 for one notch of a common wheel. So -240
        // is two notches towards the user, which scrolls down the list.
        QWheelEvent wheel(at, collection->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(collection, &wheel);
        // The offset must really have left zero, or the check for the top at the end of the pass
        // would hold without proving anything.
        ASSERT_TRUE(QTest::qWaitFor([&] { return collection->contentOffset().y() > 0; }, 3000))
            << collection->contentOffset().y() << " of " << collection->maxOffsetY();
        logOutInTheSettings(user);
        ASSERT_TRUE(settle());
        // Signing in happens with another tab in front, so opening the Me tab afterwards is a real
        // change of tab.
        tabs->setSelectedIndex(0);
        signInForReal();
        user = openMeTab();
        ASSERT_NE(user, nullptr);
        ASSERT_TRUE(settle());
        // Gives a late layout or scroll time to move the list, so that the offset is read once it
        // has come to rest.
        QTest::qWait(300);
        EXPECT_EQ(user->collection()->contentOffset().y(), 0);
        QWidget *card = user->collection()->cellForItem({0, 0});
        ASSERT_NE(card, nullptr);
        // The card's top in the screen's coordinates. If the list were still scrolled by more than
        // the card's distance from the top, this would be negative.
        EXPECT_GE(card->mapTo(user, QPoint(0, 0)).y(), 0) << "the name card is under the bar";
    }
}

// Follows the settings to the push notifications and compares the row titles in order, then checks
// that the last two rows are tied to the right switches. Those two are the ones whose titles do
// not give away the switch type behind them.
TEST_F(MeTabInAppTest, NotificationRowsSwitchTheirOwnReminder)
{
    launch();
    signInForReal();
    openMeTab();
    tap(front<UserViewController>()->settingButton());
    auto *settings = waitFront<SettingViewController>();
    ASSERT_NE(settings, nullptr);
    auto *notify = qobject_cast<NotifySettingViewController *>(
        tapRow(settings, settings->orv_table(), 1, 4, "NotifySettingViewController"));
    ASSERT_NE(notify, nullptr);
    auto *push = qobject_cast<NotifySettingBaseViewController *>(
        tapRow(notify, notify->orv_table(), 0, 0, "NotifySettingPushViewController"));
    ASSERT_NE(push, nullptr);
    QStringList titles;
    // The sections are flattened into one list, so the comparison covers both the texts and their
    // order across sections.
    for (const auto &section : push->sections())
        for (const auto &r : section.datas)
            titles.append(cellTitle(r));
    EXPECT_EQ(titles,
              (QStringList{"Market alert notification", "Market Volatility", "Live streaming", "Market analysis",
                           "Master's order notification", "Coupons reminder", "Unclaimed bonuses reminder"}));
    // The fourth section holds the last two titles of the list above, in the same order: coupons
    // first, unclaimed bonuses second.
    const auto coupons = NotifySettingBaseViewController::pushSections()[3].rows;
    EXPECT_EQ(coupons[0].type, CommonSwitchType::pushRedpackage) << "coupons reminder: the red packages";
    EXPECT_EQ(coupons[1].type, CommonSwitchType::pushCashback) << "unclaimed bonuses: the cashback";
    Screenshots::save(wiring->window(), QStringLiteral("me-notify-push"));
}

// Follows the unread state from the dot on the button to the single message. The button's own
// route is tried first and left again, then the native list is pushed and its first announcement
// is opened.
TEST_F(MeTabInAppTest, ReadingAMessageOpensItsLinkAndClearsItsDot)
{
    launch();
    signInForReal();
    UserViewController *user = openMeTab();
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return MessageManager::shared().unreadTotal() == 3; }, 5000))
        << "two notices and unread messages";
    // The badge may not exist before the count arrives, so the predicate tests the pointer before
    // asking whether it is visible.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return badgeView(user->messageButton()) && badgeView(user->messageButton())->isVisible(); }, 3000));
    // The button opens the message route, which is the embedded message centre, as Home's does.
    AppConfig::shared().setValue(QStringLiteral("pagemodule/path"), QStringLiteral(ORV_PAGE_MODULE));
    tap(user->messageButton());
    auto *page = waitFront<EngineViewController>();
    ASSERT_NE(page, nullptr) << "the messages button opened no message centre";
    // The embedded page is left before the native centre is pushed, so that one goes on top of the
    // Me screen.
    page->navigationController()->popViewController(false);
    ASSERT_TRUE(settle());

    // The native centre, as a caller pushes it.
    user->navigationController()->pushViewController(new MessagePagingViewController, false);
    auto *centre = waitFront<MessagePagingViewController>();
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return centre->lists().size() == 3; }, 5000))
        << "announcements, SYSTEM and CASH_BONUS; the unknown category adds nothing";
    MessageListViewController *announcements = centre->lists().first();
    // The lists come first and their messages later, so the first list needs a wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return announcements->messages().size() == 3; }, 5000));
    // Each card is as tall as its text: the long notice shows every line of it.
    TableView *rows = announcements->orv_table();
    // Once the second row is laid out, the loop and the height comparison can use rows 0 and 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows->cellForRow({0, 1}) != nullptr; }, 3000));
    for (int r : {0, 1}) {
        SCOPED_TRACE(r);
        auto *text = rows->cellForRow({0, r})->findChild<QLabel *>(QStringLiteral("messageContent"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), announcements->messages().at(r).content);
        // heightForWidth gives the height the wrapped text needs at the label's present width. A
        // label lower than that would hide its last lines.
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the text is cut off";
    }
    const QList<MessageListModel> shown = announcements->messages();
    // Picks the row with the longer text, whichever comes first, and 1 - longer is then the other
    // row. If row 1 is longer, the cells compared are 1 and 0.
    const int longer = shown.at(0).content.size() > shown.at(1).content.size() ? 0 : 1;
    EXPECT_GT(rows->cellForRow({0, longer})->height(), rows->cellForRow({0, 1 - longer})->height());
    Screenshots::save(wiring->window(), QStringLiteral("me-messages"));
    // Taken before the tap, as the same id is looked up again after the message has been read. The
    // second argument of isRead selects the announcements when true.
    const QString id = announcements->messages().first().id;
    EXPECT_FALSE(MessageManager::shared().isRead(id, true));
    tap(announcements->orv_table()->cellForRow({0, 0}));
    // Compared by class name, because the link decides which screen opens. The message is checked
    // as read only after that screen has come to the front.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QLatin1String(front<ViewController>()->metaObject()->className()) ==
                   QLatin1String("QuotationDetailViewController");
        },
        5000))
        << "the message's link opens";
    EXPECT_TRUE(MessageManager::shared().isRead(id, true));
    EXPECT_FALSE(MessageManager::shared().isRead(id, false)) << "announcements and messages are kept apart";
}

// The developer's screen, made by its class name as nothing in the app opens it: each entry leads to its screen.
TEST_F(MeTabInAppTest, DeveloperScreenEntriesOpenTheirScreens)
{
    launch();
    signInForReal();
    UserViewController *user = openMeTab();
    ASSERT_NE(user, nullptr);
    // The screen is created by name and comes back as a general object, so the cast can give null
    // and is checked before the push.
    auto *test = qobject_cast<ViewController *>(RouteScreens::shared().create(QStringLiteral("TestViewController")));
    ASSERT_NE(test, nullptr);
    user->navigationController()->pushViewController(test, false);
    ASSERT_EQ(waitFront<ViewController>(), test);
    EXPECT_EQ(test->navigationItem()->title(), QStringLiteral("TEST"));
    TableView *table = qobject_cast<BaseTableViewController *>(test)->orv_table();
    // In row order: vouchers, points mall, quote detail and landscape quote detail. The first two
    // lead to the same screen.
    const QStringList entries{"代金券", "积分商城", "行情详情", "行情详情横屏"};
    // Row 3 is the last one, so its cell shows that the table has been filled and laid out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(table, 0, 3) != nullptr; }, 3000));
    for (int r = 0; r < int(entries.size()); ++r) {
        ASSERT_NE(row(table, 0, r), nullptr) << r;
        EXPECT_EQ(static_cast<TableViewCell *>(row(table, 0, r))->textLabel()->text(), entries.at(r));
    }
    for (int r : {0, 1}) {
        SCOPED_TRACE(r);
        ASSERT_NE(tapRow(test, table, 0, r, "IntegralMallViewController"), nullptr);
        back();
        // Back on the very same screen object, so the table pointer taken from it is still good
        // for the next tap.
        ASSERT_EQ(front<ViewController>(), test);
    }
    tap(row(table, 0, 2));
    auto *detail = waitFront<QuotationDetailViewController>();
    ASSERT_NE(detail, nullptr) << "the symbol detail route";
    EXPECT_EQ(detail->symbolCode, "AUDUSD");
    back();
    ASSERT_EQ(front<ViewController>(), test);
    tap(row(table, 0, 3));
    // The landscape chart is presented over the navigation stack and not pushed onto it, so it is
    // looked up as the presented controller instead of through the front screen.
    auto *landscape = qobject_cast<QuotationDetailHorizontalViewController *>(
        test->navigationController()->presentedViewController());
    ASSERT_NE(landscape, nullptr) << "the landscape chart is presented";
    EXPECT_EQ(landscape->symbolCode, "AUDUSD");
}

// The VIP state is set before the launch so that the first user load already carries it. The
// notice must come up once, and loading the same state again must stay silent. The second half
// turns to the account card, whose eye button hides and shows the amounts.
TEST_F(MeTabInAppTest, VipNoticeOnceAndTheCardsEye)
{
    me->setVip(true, false, 0);
    // Removed before the launch, so that a value left in the defaults cannot keep the notice from
    // showing.
    UserDefaults::standard().remove(QStringLiteral("kVipKey_100238"));
    launch();
    signInForReal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() != nullptr; }, 5000)) << "the first VIP state is told";
    EXPECT_EQ(shownAlert()->objectName(), QStringLiteral("vipTip"));
    tap(shownAlert()->actionButtons().front());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() == nullptr; }, 3000));
    // Set by the callback once the second load has ended. It is captured by reference, which holds
    // because the test waits for it right here.
    bool loaded = false;
    UserManager::shared().loadUserInfo([&loaded](const std::optional<UserModel> &, bool) { loaded = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 5000));
    // A notice raised just after the callback still has time to appear before its absence is
    // checked.
    QTest::qWait(50);
    EXPECT_EQ(shownAlert(), nullptr) << "the same state is not told twice";
    // The operations object outlives this test, so the VIP state is put back for the tests that
    // follow.
    me->setVip(false, false, 0);

    UserViewController *user = openMeTab();
    ASSERT_NE(user, nullptr);
    auto *name = qobject_cast<UserInfoViewCell *>(user->collection()->cellForItem({0, 0}));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->vipImageName(), QStringLiteral("icon_mine_vip"));
    auto *card = qobject_cast<UserInfoCardNormalCell *>(user->collection()->cellForItem({1, 0}));
    ASSERT_NE(card, nullptr);
    // The amounts come in after the card; a leading dollar sign shows that the first one has been
    // filled in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->figureTexts()[0].startsWith(QLatin1Char('$')); }, 5000));
    tap(card->eyeButton());
    // One tap masks all four figures at once, and the second tap must bring the amounts back.
    EXPECT_EQ(card->figureTexts(), (std::array<QString, 4>{"****", "****", "****", "****"}));
    tap(card->eyeButton());
    EXPECT_TRUE(card->figureTexts()[0].startsWith(QLatin1Char('$')));
}

// The reward record screens close the "My Service" group, after the server's menus, and each tap opens its screen.
TEST_F(MeTabInAppTest, RecordEntriesOpenTheirScreens)
{
    launch();
    signInForReal();
    UserViewController *user = openMeTab();
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return user->pendingLoads() == 0; }, 5000));
    // The group is the last section, found from the size because the number of sections before it
    // depends on what has loaded.
    const int section = int(user->dataSource().size()) - 1;
    const UserViewControllerSectionType &group = user->dataSource().back();
    ASSERT_EQ(group.entries.size(), 3);
    // The cells of the group are numbered through, menus first and entries after them. With four
    // menus, for example, the three entries would be items 4, 5 and 6.
    const int first = int(group.menus.size());
    const char *expected[] = {"IntegralRecordViewController", "CashBonusViewController",
                              "CashBackRecordsViewController"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i]);
        CollectionView *list = user->collection();
        // Scrolled to the end on each pass, so the last section is in view, and the events are
        // processed so that its cells are laid out before one is asked for.
        list->setContentOffset(QPointF(0, list->maxOffsetY()));
        QCoreApplication::processEvents();
        QWidget *cell = list->cellForItem({section, first + i});
        ASSERT_NE(cell, nullptr);
        // The title is compared before the tap, which ties the position worked out above to the
        // entry that is meant.
        EXPECT_EQ(static_cast<UserHorizontalItemCell *>(cell)->titleLabel()->text(), group.entries[i].title);
        tap(cell);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return RouteScreens::className(front<ViewController>()) == QLatin1String(expected[i]); }, 5000));
        ASSERT_TRUE(settle());
        if (i == 1)
            Screenshots::save(wiring->window(), QStringLiteral("me-bonus-records"));
        // The next pass looks for its cell on the Me tab, so the record screen has to be left
        // first.
        back();
    }
}

// "Delete Account" leaves nothing locked: it says that customer service closes accounts and leads there.
TEST_F(MeTabInAppTest, DeleteAccountLeadsToCustomerService)
{
    launch();
    signInForReal();
    UserViewController *user = openMeTab();
    ASSERT_NE(user, nullptr);
    tap(user->settingButton());
    auto *settings = waitFront<SettingViewController>();
    ASSERT_NE(settings, nullptr);
    // About us is the last row of the last section. Working it out from the sizes avoids fixed
    // positions, which differ between the signed-in and the signed-out settings.
    const int section = int(settings->sections().size()) - 1;
    const int last = int(settings->sections().back().size()) - 1;
    auto *about = qobject_cast<AboutUsViewController *>(
        tapRow(settings, settings->orv_table(), section, last, "AboutUsViewController"));
    ASSERT_NE(about, nullptr);
    ASSERT_EQ(about->rows().back().title, QStringLiteral("Delete Account"));
    // The row's position is taken from the same list whose last title was just checked.
    tap(row(about->orv_table(), 0, int(about->rows().size()) - 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() != nullptr; }, 3000));
    // Checked while the alert is up: the screen beneath must still take touches.
    EXPECT_FALSE(ScreenLock::isLocked(about));
    ASSERT_TRUE(settle());
    Screenshots::save(wiring->window(), QStringLiteral("me-delete-account"));
    const auto &buttons = shownAlert()->actionButtons();
    ASSERT_EQ(buttons.size(), 2u);
    // The last of the two buttons is the one that leads on to customer service.
    tap(buttons.back());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return RouteScreens::className(front<ViewController>()) == QLatin1String("ServiceListViewController"); },
        5000));
}

// The system's handler is asked for every customer-service channel and for the store's review page; where it has
// none, a phone or an e-mail says so and a messenger goes to its web page.
TEST_F(MeTabInAppTest, CustomerServiceAndRatingAskTheSystem)
{
    QStringList asked;
    bool systemOpens = true;
    // The opener records the link and answers with the flag, so a case can play a system with or
    // without a program for it. Both variables are captured by reference and are changed between
    // the cases.
    SystemOpener::setOpener([&](const QUrl &url) {
        asked.append(url.toString());
        return systemOpens;
    });
    // Declared after the variables the opener refers to, so it is destroyed before them. The
    // opener is thus taken out while they still exist, even when a failed assertion ends the test
    // early.
    struct Restore
    {
        ~Restore() { SystemOpener::setOpener({}); }
    } restore;

    launch();
    UserViewController *user = openMeTab();
    ASSERT_NE(user, nullptr);
    ServiceListViewController *service = openServiceList(user);
    ASSERT_NE(service, nullptr);

    // One tap on a row: what the system answers, which links it must have been asked for and in
    // what order, and the alert that follows.
    struct Case
    {
        const char *label;
        int section;
        int row;
        bool systemOpens;
        QStringList asked;
        QString alert; // the content of the "Tips" alert, empty for none
    };
    const QString wa = QStringLiteral("whatsapp://send?phone=85212345678");
    // With the messenger missing, the app link is asked for first and refused, then the web link
    // for the same number follows, which makes two entries. The phone and e-mail rows have no
    // second link to try, so they end with an alert.
    const Case cases[] = {
        {"phone", 0, 0, true, {QStringLiteral("tel:+85212345678")}, {}},
        {"no dialler",
         0,
         0,
         false,
         {QStringLiteral("tel:+85212345678")},
         QStringLiteral("Phone service is not supported")},
        {"e-mail", 0, 1, true, {QStringLiteral("mailto:support@veltra.test")}, {}},
        {"no mail client",
         0,
         1,
         false,
         {QStringLiteral("mailto:support@veltra.test")},
         QStringLiteral("Email service is not supported")},
        {"messenger app", 1, 1, true, {wa}, {}},
        // The web link is not an allow-listed page, so it is the system browser's.
        {"messenger not installed", 1, 1, false, {wa, QStringLiteral("https://wa.me/85212345678")}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Emptied before the tap, so the comparison sees the links of this case alone.
        asked.clear();
        systemOpens = c.systemOpens;
        QWidget *cell = row(service->orv_table(), c.section, c.row);
        ASSERT_NE(cell, nullptr);
        tap(cell);
        ASSERT_TRUE(settle());
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(front<ViewController>(), service) << "nothing is pushed";
        // Also closes the alert, which would otherwise cover the rows for the next case.
        closeTipsAlert(c.alert, "me-service-unsupported");
    }
    back();

    // About us' rating hands the store's review page to the system; without a store nothing else happens.
    tap(user->settingButton());
    auto *settings = waitFront<SettingViewController>();
    ASSERT_NE(settings, nullptr);
    const int section = int(settings->sections().size()) - 1;
    const int last = int(settings->sections().back().size()) - 1;
    auto *about = qobject_cast<AboutUsViewController *>(
        tapRow(settings, settings->orv_table(), section, last, "AboutUsViewController"));
    ASSERT_NE(about, nullptr);
    // The same single link is expected both times: when the system refuses it, no second link is
    // tried, no alert comes up and no screen is pushed.
    for (bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "store" : "no store");
        asked.clear();
        systemOpens = opens;
        tap(row(about->orv_table(), 0, 0));
        ASSERT_TRUE(settle());
        EXPECT_EQ(asked,
                  QStringList{QStringLiteral("tms-apps://apps.apple.com/app/id0000000000?mt=8&action=write-review")});
        EXPECT_EQ(front<ViewController>(), about);
        EXPECT_EQ(shownAlert(), nullptr);
    }
}

// With the desktop's own opener, its registered handlers answer: where none would take a phone number or an e-mail
// address, the row says so and nothing is started; a messenger without one goes to its web page in the browser.
TEST_F(MeTabInAppTest, CustomerServiceAsksTheDesktopsRegisteredHandlers)
{
    // Takes the links that would otherwise start a program. QDesktopServices calls the named slot
    // on this object, so it has to live for as long as the handlers are registered.
    UrlCatcher catcher;
    const QStringList schemes{QStringLiteral("tel"), QStringLiteral("mailto"), QStringLiteral("whatsapp"),
                              QStringLiteral("https")};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    // Declared after the catcher and the list of schemes, and therefore destroyed before both: the
    // handlers are unregistered while the object they point to still exists.
    struct Restore
    {
        const QStringList &schemes;
        ~Restore()
        {
            for (const QString &scheme : schemes)
                QDesktopServices::unsetUrlHandler(scheme);
        }
    } restore{schemes};

    launch();
    UserViewController *user = openMeTab();
    ASSERT_NE(user, nullptr);
    ServiceListViewController *service = openServiceList(user);
    ASSERT_NE(service, nullptr);

    // Here the answer comes from the applications registered on a test desktop, not from a flag,
    // so a case names the application that is installed.
    struct Case
    {
        const char *label;
        const char *handles; // the MimeType line of the desktop's one application, or none
        int section;
        int row;
        QStringList opened;
        QString alert; // the content of the "Tips" alert, empty for none
    };
    const QString wa = QStringLiteral("whatsapp://send?phone=85212345678");
    // The browser-only case shows that a handler for one scheme does not count for another: with
    // https registered, the phone row still ends with its alert. With no messenger registered the
    // web link alone is opened, since the app link is not started.
    const Case cases[] = {
        {"no dialler", nullptr, 0, 0, {}, QStringLiteral("Phone service is not supported")},
        {"no mail program", nullptr, 0, 1, {}, QStringLiteral("Email service is not supported")},
        {"no messenger", nullptr, 1, 1, {QStringLiteral("https://wa.me/85212345678")}, {}},
        {"a browser only", "x-scheme-handler/https;", 0, 0, {}, QStringLiteral("Phone service is not supported")},
        {"a dialler", "x-scheme-handler/tel;", 0, 0, {QStringLiteral("tel:+85212345678")}, {}},
        {"a mail program", "x-scheme-handler/mailto;", 0, 1, {QStringLiteral("mailto:support@veltra.test")}, {}},
        {"a messenger", "x-scheme-handler/whatsapp;", 1, 1, {wa}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Made anew for each case, so an application registered for one case is not found in the
        // next.
        const TestDesktop desktop(true);
        // The entry names the scheme it handles, for example MimeType=x-scheme-handler/tel; for a
        // dialler. A null pointer leaves the desktop without any application.
        if (c.handles)
            desktop.application(QStringLiteral("share/applications/handler.desktop"),
                                QByteArray("MimeType=") + c.handles + '\n');
        catcher.urls.clear();
        QWidget *cell = row(service->orv_table(), c.section, c.row);
        ASSERT_NE(cell, nullptr);
        tap(cell);
        ASSERT_TRUE(settle());
        QStringList opened;
        for (const QUrl &url : std::as_const(catcher.urls))
            opened.append(url.toString());
        // An empty expected list is a check as well: for a phone or an e-mail without a program,
        // nothing may have been opened.
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(front<ViewController>(), service) << "nothing is pushed";
        closeTipsAlert(c.alert, "me-service-no-handler");
    }
}

// About us shows the application's icon, and its two pages open titled: the broker's agreement page by its own
// title, the disclaimer text by the row's, laid out as a phone browser lays out a page without a viewport.
TEST_F(MeTabInAppTest, AboutUsShowsTheLogoAndItsPagesUnderTheirTitles)
{
    launch();
    UserViewController *user = openMeTab();
    ASSERT_NE(user, nullptr);
    tap(user->settingButton());
    auto *settings = waitFront<SettingViewController>();
    ASSERT_NE(settings, nullptr);
    const int section = int(settings->sections().size()) - 1;
    const int last = int(settings->sections().back().size()) - 1;
    auto *about = qobject_cast<AboutUsViewController *>(
        tapRow(settings, settings->orv_table(), section, last, "AboutUsViewController"));
    ASSERT_NE(about, nullptr);
    auto *logo = about->findChild<ImageView *>(QStringLiteral("appLogo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->image().isNull());
    Screenshots::save(wiring->window(), QStringLiteral("me-about-us"));

    // The flag tells whether the page is expected to be shrunk to the width of the phone, which is
    // true for the disclaimer text only.
    struct Case
    {
        int row;
        const char *title;
        const char *page;
        bool fitsPhoneWidth;
    } cases[] = {
        {1, "Privacy and cookie policy", "about-agreement", false},
        {2, "Disclaimer", "about-disclaimer", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        tap(row(about->orv_table(), 0, c.row));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return RouteScreens::className(front<ViewController>()) == QLatin1String("WebViewController"); },
            5000));
        ASSERT_TRUE(settle());
        ViewController *page = front<ViewController>();
        QWidget *web = nullptr;
        // The web view is found by its class name, so no web engine header is needed here. If
        // there were several, the last one found would be used.
        for (QWidget *w : page->findChildren<QWidget *>())
            web = w->inherits("QWebEngineView") ? w : web;
        ASSERT_NE(web, nullptr);
        // Only a QWidget pointer is at hand, so the signal is named as text and looked up when the
        // test runs.
        QSignalSpy loaded(web, SIGNAL(loadFinished(bool)));
        ASSERT_TRUE(loaded.wait(10000));
        QTest::qWait(300); // a title the engine reports after the load
        // The front screen is read again after the load, and its title is checked only then,
        // because the page may supply the title itself.
        auto *screen = front<ViewController>();
        EXPECT_EQ(screen->navigationItem()->title(), QLatin1String(c.title));
        // The factor is read as a property for the same reason. A layout more than twice as wide
        // as the view gives less than 0.5: 1000 pixels shown in 400 would be 0.4. The comparison
        // has to agree with the flag in both directions.
        EXPECT_EQ(web->property("zoomFactor").toDouble() < 0.5, c.fitsPhoneWidth);
        Screenshots::save(wiring->window(), QLatin1String(c.page));
        back();
        // About us must be in front again before its next row is tapped.
        ASSERT_TRUE(QTest::qWaitFor([&] { return front<ViewController>() == about; }, 5000));
        ASSERT_TRUE(settle());
    }
}

} // namespace
