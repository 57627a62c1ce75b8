/*
 * Tests drive the app by route, taps, drags and typed keys, then compare what the widgets show,
 * what the screens and managers hold, and what the broker's alert list contains. The fixture signs
 * in, launches the app and waits for the watch list; its helpers then lead through the picker to a
 * symbol's alerts and on to all alerts. Answers arrive through the event loop, so checks after a
 * request wait on a condition with a time limit. Refusals are armed at the server before the tap
 * that sends the request. The alert server is shared by the suite, while its list is emptied
 * before a test begins.
 */
#include "AlertOperations.h"
#include "app/AppSandbox.h"
#include "app/CommonClass.h"
#include "app/router/Router.h"
#include "base/cell/BaseTextSwitchCell.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/ReconnectingHintView.h"
#include "base/view/ScreenLock.h"
#include "base/view/loading/PageLoadView.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "base/view/scroll/ScrollView.h"
#include "base/view/switch/DisableHighlightedButton.h"
#include "base/view/switch/SwitchView.h"
#include "class/alert/controller/QuotationAddWarningViewController.h"
#include "class/alert/controller/QuotationAllWarningViewController.h"
#include "class/alert/controller/QuotationWarningListViewController.h"
#include "class/alert/controller/QuotationWarningViewController.h"
#include "class/alert/controller/WarningAlertViewController.h"
#include "class/alert/view/NotificationOffTipView.h"
#include "class/alert/view/QuotationAddWarningGridView.h"
#include "class/alert/view/QuotationWarningAddView.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "extension/ui/Palette.h"
#include "extension/ui/RiseFallColor.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "platform/SingleInstance.h"
#include "support/AppDriving.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "tool/config/CommonSwitchManager.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"
#include <QPointer>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <unistd.h>

// Price alerts in the running app against the in-process broker, driven with the mouse and the keyboard: the
// alerts route, a symbol's alerts, adding one, switching it, and deleting from all alerts.
namespace {

// The fixture object is new for each test, but the alert server, the push directory and the quote
// are static and carry over. A test should set the quote it needs and not count on a fresh one.
class AlertsInAppTest : public AppDriving<AppSandbox>
{
protected:
    // The base goes first because the alert server is built on its server and sandbox. The alerts
    // are cleared before signing in and launching, so the app cannot load what an earlier test
    // left. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        AppSandbox::SetUp();
        // The first test builds the alert server and later ones reuse it, until the suite's
        // teardown lets it go.
        if (!alerts)
            alerts = std::make_unique<AlertOperations>(
                *server, sandbox->api,
                [](const QString &code) -> std::optional<std::pair<double, double>> {
                    // Only EURUSD can have a price. The static quote is read at the time of the
                    // call, so a test moves the market by assigning to it, and an unset quote also
                    // comes back as nullopt.
                    if (code != QLatin1String("EURUSD"))
                        return std::nullopt;
                    return quote;
                },
                pushes.path());
        alerts->alerts(MarketOperations::demoUser()).clear();
        signIn();
        launch();
        bool loaded = false;
        // The callback writes to a local by reference, so the wait must outlast it. It ignores its
        // bool argument: loaded means answered, and the check for a non-empty watch list below
        // tells whether symbols came.
        QuotationManager::shared().requestWatchList([&loaded](bool) { loaded = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 5000));
        ASSERT_FALSE(QuotationManager::shared().watchList.isEmpty());
    }
    static void TearDownTestSuite()
    {
        // Built from the base's server and API, the alert server goes before the base takes those
        // down.
        alerts.reset();
        AppSandbox::TearDownTestSuite();
    }

    // Looks up by object name at any depth below the given widget; null when there is no such
    // button.
    KitButton *button(QWidget *in, const QString &name) const { return in->findChild<KitButton *>(name); }
    // Finds a button by the text it shows, for popups whose buttons are told apart by title. The
    // key goes through localized(), so the match holds in whichever language the app runs. The
    // first match wins, and null means none.
    KitButton *titled(QWidget *in, const QString &key) const
    {
        for (KitButton *b : in->findChildren<KitButton *>()) {
            if (b->title() == localized(key))
                return b;
        }
        return nullptr;
    }
    // Collects the texts of the alert rows below a screen, which makes its size the number of rows
    // on show.
    QStringList conditions(QWidget *screen) const
    {
        QStringList out;
        // Rows being replaced are hidden until they go.
        for (QLabel *label : screen->findChildren<QLabel *>(QStringLiteral("condition"))) {
            // isVisibleTo looks only at the widgets between the label and the screen, so a page
            // that is itself covered or off to the side still reports its rows.
            if (label->isVisibleTo(screen))
                out.append(label->text());
        }
        return out;
    }
    // Searches the whole window, since a toast need not belong to the screen in front. A toast
    // that is hidden but not yet destroyed does not count.
    bool toastShown() const
    {
        for (QWidget *toast : wiring->window()->findChildren<QWidget *>(QStringLiteral("toast"))) {
            if (toast->isVisible())
                return true;
        }
        return false;
    }
    // Hands out the broker's own list, not a copy. Appending or changing an entry alters the
    // server's side only; the app learns of it at its next load.
    QList<AlertOperations::Alert> &stored() const { return alerts->alerts(MarketOperations::demoUser()); }

    // The alerts route, then the symbol's tile.
    QuotationWarningViewController *openSymbolAlerts(const QString &code)
    {
        Router::openURL(QStringLiteral("tallyvane://qmz/app/quotes/warn/all"));
        // Each step that finds nothing returns null, so the caller must check the result before
        // using the screen.
        auto *picker = waitFront<WarningAlertViewController>();
        if (!picker)
            return nullptr;
        // The tile's object name is the bare symbol code.
        KitButton *tile = button(picker, code);
        if (!tile)
            return nullptr;
        Screenshots::save(wiring->window(), QStringLiteral("alerts-picker"));
        tap(tile);
        return waitFront<QuotationWarningViewController>();
    }

    // All alerts, from the alerts of a symbol.
    QuotationAllWarningViewController *openAllAlerts(const QString &code)
    {
        QuotationWarningViewController *screen = openSymbolAlerts(code);
        if (!screen)
            return nullptr;
        // This button is looked up from the navigation controller, as are manage and alertButton,
        // whereas addAlert is looked up in the screen.
        tap(button(screen->navigationController(), QStringLiteral("allAlerts")));
        return waitFront<QuotationAllWarningViewController>();
    }

    // The price is typed into the line edit inside the form's plus/minus stepper; the stepper
    // itself is what shakes on a refused price.
    static QLineEdit *priceField(QuotationAddWarningViewController *form) { return form->form()->editView()->field(); }
    // Deletes from the end of the price field until it holds keep characters, as the user does with the keyboard.
    static void eraseTo(QLineEdit *field, int keep)
    {
        field->setFocus();
        // The cursor goes to the end without selecting, because a selection would be removed whole
        // by the first Backspace and could leave fewer than keep characters.
        field->end(false);
        while (field->text().size() > keep) {
            // If a Backspace removes nothing, the loop stops; otherwise it would spin forever on a
            // field that refuses the key.
            const qsizetype before = field->text().size();
            QTest::keyClick(field, Qt::Key_Backspace);
            if (field->text().size() == before)
                break;
        }
    }

    // Adds an alert through the form: the ask benchmark, at or below, a price typed after the "1." of the ask.
    void addAlert(QuotationWarningViewController *screen, const QString &decimals)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller
        // checks the screen or the stored alerts afterwards.
        tap(button(screen, QStringLiteral("addAlert")));
        auto *form = waitFront<QuotationAddWarningViewController>();
        ASSERT_NE(form, nullptr);
        QLineEdit *field = priceField(form);
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(field->text().isEmpty()) << "a new alert starts at the bid";
        EXPECT_TRUE(form->form()->benchmarkBid()->selectFlag());
        // The form's symbol follows ticks: the field holds the ask of the moment of the tap, before or after a
        // tick that may arrive while the tap is handled.
        const QString askBefore = form->viewModel->symbol->ask;
        tap(form->form()->benchmarkAsk());
        const QString askAfter = form->viewModel->symbol->ask;
        EXPECT_TRUE(field->text() == askBefore || field->text() == askAfter)
            << "the ask benchmark puts the symbol's ask in the field: " << field->text().toStdString();
        // Within a group the choices exclude each other: picking the ask drops the bid.
        EXPECT_FALSE(form->form()->benchmarkBid()->selectFlag());
        tap(form->form()->directionLess());
        EXPECT_TRUE(form->form()->benchmarkAsk()->selectFlag()) << "another group keeps its choice";
        // Keeping two characters turns an ask such as 1.08 into "1.", and the decimals "05" then
        // make 1.05. This relies on one digit before the point. With no decimals the field is
        // emptied, which gives the refused case.
        eraseTo(field, decimals.isEmpty() ? 0 : 2);
        QTest::keyClicks(field, decimals);
        Screenshots::save(wiring->window(), QStringLiteral("alerts-form"));
        // Nothing is awaited after the tap, as the form closes for a good price and stays for an
        // empty one. The caller knows which to expect.
        tap(button(form, QStringLiteral("saveAlert")));
    }

    // Taps the title of a page in a paging screen's category bar.
    void tapSegment(BaseNormalPagingViewController *screen, int index) const
    {
        // Index 0 is the watch list, so a category's index comes from categoryIndex(). The click
        // lands in the middle of the title's frame, and the events it posted are handled before
        // returning.
        SegmentedTitleBar *bar = screen->segmented();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemFrame(index).center().toPoint());
        QCoreApplication::processEvents();
    }
    // Gives the page index of a category: the entry at list position 2 is page 3. The categories
    // must have been loaded, and an unknown code gives -1, which callers can tell from a real page
    // because those start at 1.
    int categoryIndex(const QString &code) const
    {
        const auto &list = QuotationManager::shared().categorySymbolList;
        for (int i = 0; i < list.size(); ++i) {
            if (list[i].categoryCode == code)
                return i + 1; // after the watch list
        }
        return -1;
    }
    // Reads the app's own switch store, not the broker, so it changes only when the app itself has
    // recorded the new state.
    bool alertNoticesOn() const { return CommonSwitchManager::shared().isOn(CommonSwitchType::pushWarning); }

    static inline std::unique_ptr<AlertOperations> alerts;
    static inline QTemporaryDir pushes;
    // Empty until a test assigns it; until then no symbol has a price for the alert check.
    static inline std::optional<std::pair<double, double>> quote;
};

// One alert lives through the whole test, from a refused entry to its deletion, so each block
// starts from the state the one before it left.
TEST_F(AlertsInAppTest, AddSeeSwitchOffAndDeleteAnAlert)
{
    QuotationWarningViewController *screen = openSymbolAlerts(QStringLiteral("EURUSD"));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->symbol.has_value());
    EXPECT_TRUE(conditions(screen).isEmpty());

    // An emptied price is refused on the form, with the stepper shaking; nothing reaches the server.
    addAlert(screen, QString());
    // The form is read without waiting: it must still be in front right after the refused save.
    auto *form = front<QuotationAddWarningViewController>();
    ASSERT_NE(form, nullptr) << "the form stays for an empty price";
    EXPECT_TRUE(stored().isEmpty());
    AmountAddOrMinusView *stepper = form->form()->editView();
    const QPoint rest = stepper->pos();
    // Two waits are needed, first for the stepper to leave its place and then for its return.
    // Waiting only for the resting position would pass before the shake had begun.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stepper->pos() != rest; }, 1000)) << "the stepper shakes";
    ASSERT_TRUE(QTest::qWaitFor([&] { return stepper->pos() == rest; }, 2000)) << "and comes back";
    EXPECT_TRUE(toastShown());
    QLineEdit *field = priceField(form);
    // The ask is put back directly, and only the editing after it goes through the keyboard: the
    // field is cut to "1." and "05" is typed.
    field->setText(form->viewModel->symbol->ask);
    eraseTo(field, 2);
    QTest::keyClicks(field, QStringLiteral("05"));
    EXPECT_EQ(field->text(), "1.05");
    tap(button(form, QStringLiteral("saveAlert")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored().size() == 1; }, 5000));
    // The ask benchmark is stored as BUY and "at or below" as LE; the row's text further down is
    // made from the same pair.
    EXPECT_EQ(stored()[0].direction, "BUY");
    EXPECT_EQ(stored()[0].compareOperator, "LE");
    EXPECT_EQ(stored()[0].price.toString(), "1.05");
    // Comparing the pointers shows that saving returned to the screen that was left, not to a new
    // one.
    ASSERT_EQ(waitFront<QuotationWarningViewController>(), screen);
    // Coming back does not load the list again; a pull to refresh shows the new alert.
    QTest::qWait(500);
    // The half second before this gives an unwanted reload time to show itself.
    EXPECT_TRUE(conditions(screen).isEmpty());
    screen->listScrollView()->simulateDrag(150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return conditions(screen).size() == 1; }, 5000));
    EXPECT_EQ(conditions(screen)[0], "When ask price drop to: 1.05");
    Screenshots::save(wiring->window(), QStringLiteral("alerts-symbol"));

    // Switching it off reaches the server.
    auto *toggle = screen->findChild<SwitchView *>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->isOn());
    tap(toggle->button());
    // The broker's flag changes before the app has handled the answer. Waiting for the lock to go
    // as well means the answer is in, so the toggle can be read and tapped again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stored()[0].switchFlag && !ScreenLock::isLocked(screen); }, 5000));
    EXPECT_FALSE(toggle->isOn());

    // A refused switch flips back to what the server holds.
    alerts->failNext(QStringLiteral("/market/alarm/updateSwitch"));
    tap(toggle->button());
    // Read straight after the tap, before any wait for the refusal that was armed above.
    EXPECT_TRUE(toggle->isOn()) << "the switch moves at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toggle->isOn() && !ScreenLock::isLocked(screen); }, 5000));
    // The broker, the switch and the row's data must agree again; a screen that turned back only
    // the switch would fail on the row.
    EXPECT_FALSE(stored()[0].switchFlag);
    EXPECT_FALSE(screen->rows()[0].switchFlag);

    // A pull to refresh shows what the broker holds now.
    stored()[0].switchFlag = true;
    // The flag was changed behind the app's back, so only a reload can bring it to the rows. The
    // check on an empty list guards the index.
    screen->listScrollView()->simulateDrag(150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->rows().isEmpty() && screen->rows()[0].switchFlag; }, 5000));
    stored()[0].switchFlag = false;
    screen->listScrollView()->simulateDrag(150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->rows()[0].switchFlag; }, 5000));
    // The switch is looked up again because a reload replaces the rows, and the old pointer may
    // belong to a widget that is gone.
    toggle = screen->findChild<SwitchView *>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isOn());

    // All alerts: manage, select all, delete with no question; a refused delete brings the rows back.
    tap(button(screen->navigationController(), QStringLiteral("allAlerts")));
    auto *all = waitFront<QuotationAllWarningViewController>();
    ASSERT_NE(all, nullptr);
    QuotationWarningListViewController *page = all->currentPage();
    ASSERT_NE(page, nullptr);
    // Alerts are grouped into a section per symbol, so the single EURUSD alert makes one section.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->sections().size() == 1; }, 5000));
    EXPECT_NE(page->findChild<QLabel *>(QStringLiteral("closed")), nullptr) << "the switched-off alert is tagged Off";
    tap(button(all->navigationController(), QStringLiteral("manage")));
    ASSERT_TRUE(all->editFlag());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->editFlag(); }, 2000)) << "the pages follow once the bar is in";
    tap(button(all, QStringLiteral("selectAll")));
    EXPECT_EQ(page->selectedCount(), 1);
    // The title carries the count in brackets only while something is selected; with nothing
    // selected it is the bare word, as checked below.
    EXPECT_EQ(button(all, QStringLiteral("deleteSelected"))->title(), localized("Btn_Delete") + "(1)");
    // Delete is red in every rise/fall scheme.
    EXPECT_EQ(button(all, QStringLiteral("deleteSelected"))->backgroundColor(), Palette::red());
    // A symbol's check shows its own state; the rows are not built again under it.
    QPointer<KitButton> check;
    // The QPointer turns null if its button is destroyed, so finding it still set after the taps
    // proves that the row was not rebuilt. Hidden buttons are passed over.
    for (KitButton *b : page->findChildren<KitButton *>(QStringLiteral("select")))
        if (b->isVisible())
            check = b;
    ASSERT_TRUE(check && check->isSelected());
    tap(check);
    EXPECT_EQ(page->selectedCount(), 0);
    EXPECT_EQ(button(all, QStringLiteral("deleteSelected"))->title(), localized("Btn_Delete"));
    // A rebuild queued by the tap would get its chance to run here, before the button is checked
    // again.
    QCoreApplication::processEvents();
    ASSERT_TRUE(check && check->isVisible() && !check->isSelected());
    tap(check);
    EXPECT_EQ(page->selectedCount(), 1);
    Screenshots::save(wiring->window(), QStringLiteral("alerts-all-editing"));

    // Select all reached every loaded page holding the symbol; each sends its own request, all refused here.
    for (QuotationWarningListViewController *p : all->pages())
        if (p->selectedCount() > 0)
            alerts->failNext(QStringLiteral("/market/alarm/del"));
    // One refusal is armed for each request. With two pages selected and only one refusal, the
    // second request would go through and the broker would lose the alert.
    tap(button(all, QStringLiteral("deleteSelected")));
    EXPECT_EQ(shownAlert(), nullptr) << "deleting asks nothing";
    // The empty list is awaited before its return. Checking only for one section would pass at
    // once, on the rows that had not yet gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->sections().isEmpty(); }, 3000)) << "the rows go at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ScreenLock::isLocked(page) && page->sections().size() == 1; }, 5000))
        << "a refused delete restores the rows";
    EXPECT_EQ(stored().size(), 1);

    // The server's message goes first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() == nullptr && !toastShown(); }, 5000));
    // The restored row is still selected, so the second delete needs no new choice.
    ASSERT_EQ(page->selectedCount(), 1);
    tap(button(all, QStringLiteral("deleteSelected")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored().isEmpty() && !ScreenLock::isLocked(page); }, 5000));
    // This time no refusal is armed: the section stays away and the page shows its empty label.
    EXPECT_TRUE(page->sections().isEmpty());
    EXPECT_NE(page->findChild<QLabel *>(QStringLiteral("empty")), nullptr);
}

// The alert is an every-time one, a kind for which the form shows no choice, which makes it a good
// probe for values being lost when the form opens.
TEST_F(AlertsInAppTest, ChangingAnAlertFromAllAlertsKeepsItsStoredChoices)
{
    // Seeded before a screen opens, so the first load finds it. After the leading string come the
    // symbol, the alarm type, the compare operator, the direction, the price and the switch.
    stored().append({QStringLiteral("77"), QStringLiteral("EURUSD"), QStringLiteral("EVERY_ONCE"), QStringLiteral("GE"),
                     QStringLiteral("BUY"), Decimal::fromString(u"1.2"), true});
    auto *all = openAllAlerts(QStringLiteral("EURUSD"));
    ASSERT_NE(all, nullptr);
    QuotationWarningListViewController *page = all->currentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !conditions(page).isEmpty(); }, 5000));
    tap(page->findChildren<QLabel *>(QStringLiteral("condition")).at(0));
    auto *form = waitFront<QuotationAddWarningViewController>();
    ASSERT_NE(form, nullptr);
    // The form is the one used for adding; this flag marks that it holds an existing alert, and
    // its button is then named modifyAlert instead of saveAlert.
    EXPECT_TRUE(form->changeFlag);
    EXPECT_EQ(priceField(form)->text(), "1.2") << "the stored price, not the ask";
    EXPECT_TRUE(form->form()->benchmarkAsk()->selectFlag());
    EXPECT_FALSE(form->form()->remindOnce()->selectFlag() || form->form()->remindPerDay()->selectFlag())
        << "the hidden option holds an every-time alert";
    Screenshots::save(wiring->window(), QStringLiteral("alerts-change"));
    tap(form->form()->remindPerDay());
    tap(button(form, QStringLiteral("modifyAlert")));
    // Only the reminder choice was touched, so the alarm type changes while the price and the
    // switch, checked next, keep their stored values.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored()[0].alarmType == QLatin1String("DAY_ONCE"); }, 5000));
    EXPECT_EQ(stored()[0].price.toString(), "1.2");
    EXPECT_TRUE(stored()[0].switchFlag);
    ASSERT_EQ(waitFront<QuotationAllWarningViewController>(), all);

    // Swiping a row to the left reveals its delete; a refused delete brings the row back, a taken one removes it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ScreenLock::isLocked(page) && conditions(page).size() == 1; }, 5000));
    // The row is looked up at each call, since the refused delete in between takes it away and
    // brings it back. An ASSERT failing in here leaves only the lambda.
    const auto swipeAndDelete = [&] {
        // The row that takes the swipe is two levels above its condition label.
        QWidget *row = page->findChildren<QLabel *>(QStringLiteral("condition")).at(0)->parentWidget()->parentWidget();
        // The centre is worked out in the row's own coordinates, which is what the mouse events
        // expect; its geometry would be relative to its parent.
        const QPoint from = QRect(QPoint(), row->size()).center();
        QTest::mousePress(row, Qt::LeftButton, {}, from);
        // A drag of 60 to the left is enough to uncover the button, and the checks below make sure
        // it was not taken for a page turn.
        QTest::mouseMove(row, from - QPoint(60, 0));
        QTest::mouseRelease(row, Qt::LeftButton, {}, from - QPoint(60, 0));
        KitButton *remove = row->findChild<KitButton *>(QStringLiteral("swipeDelete"));
        ASSERT_NE(remove, nullptr);
        ASSERT_TRUE(remove->isVisible());
        EXPECT_EQ(all->currentPage(), page) << "the row's swipe does not turn the page";
        Screenshots::save(wiring->window(), QStringLiteral("alerts-swipe"));
        tap(remove);
    };
    alerts->failNext(QStringLiteral("/market/alarm/del"));
    swipeAndDelete();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ScreenLock::isLocked(page) && page->sections().size() == 1; }, 5000));
    EXPECT_EQ(stored().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toastShown(); }, 5000));
    swipeAndDelete();
    // The second delete meets no armed refusal, so the alert leaves the broker.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored().isEmpty() && !ScreenLock::isLocked(page); }, 5000));
    EXPECT_TRUE(page->sections().isEmpty()) << "the symbol goes with its last alert";
}

TEST_F(AlertsInAppTest, AFiredAlertPushFromASecondLaunchShowsTheNoticeAndLeadsToTheSymbol)
{
    // The app listens for later launches as main() makes it.
    QTemporaryDir runtime;
    // A private directory keeps the socket apart from that of an app the same user may have
    // running.
    ASSERT_TRUE(runtime.isValid());
    // The name must be the one the second process works out from its runtime directory and the
    // user id, or it would not find this listener.
    SingleInstance instance(QDir(runtime.path()).filePath(QStringLiteral("orvantis-%1.socket").arg(::getuid())));
    ASSERT_TRUE(instance.listen());
    wiring->installDesktopEntries(instance, std::nullopt);

    stored().append({QStringLiteral("90"), QStringLiteral("EURUSD"), QStringLiteral("ONLY_ONCE"), QStringLiteral("GE"),
                     QStringLiteral("SELL"), Decimal::fromString(u"1.005"), true});
    // At 0.9 and 0.95 both prices lie below 1.005, so nothing fires. At 1.01 and 1.02 both lie
    // above it, and the "at or above" alert is met.
    quote = std::make_pair(0.9, 0.95);
    EXPECT_TRUE(alerts->check(0).isEmpty());
    quote = std::make_pair(1.01, 1.02);
    const QStringList fired = alerts->check(86400000);
    // The one entry is the path of the push's file, which is passed to the second process.
    ASSERT_EQ(fired.size(), 1);

    // `orvantis --push FILE` hands the broker's push to the running app and ends.
    QProcess later;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The second process gets the same runtime directory, which is how it finds the socket. Its
    // home points there too, so files it keeps under its home land in the temporary directory.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("HOME"), runtime.path());
    // The offscreen platform lets the process start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    later.setProcessEnvironment(env);
    later.start(QStringLiteral(ORV_PROGRAM), {QStringLiteral("--push"), fired[0]});
    ASSERT_TRUE(later.waitForStarted(5000));
    // A blocking waitForFinished would stop this process's event loop, and the app under test
    // could not take the push from the socket. Waiting with qWaitFor keeps both sides running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, 15000));
    EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();

    // In the foreground the notice shows at once, with the live prices and the alert's condition.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() != nullptr; }, 3000));
    AlertActionPopupView *notice = shownAlert();
    QStringList texts;
    for (QLabel *label : notice->findChildren<QLabel *>())
        texts.append(label->text());
    // The content breaks at any character: drop the break marks to read it.
    const QString all = texts.join(QLatin1Char('|')).remove(QChar(0x200B));
    EXPECT_TRUE(all.contains(QStringLiteral("EURUSD"))) << all.toStdString();
    // The "at or above" operator appears as a sign directly before the stored price.
    EXPECT_TRUE(all.contains(QString::fromUtf8("Early Alert≥1.005"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Bid:"))) << all.toStdString();
    QTest::qWait(400); // the popup fades in
    Screenshots::save(wiring->window(), QStringLiteral("alerts-notice"));

    // "Check detail" opens the symbol; its alert button leads back to the symbol's alerts.
    tap(titled(notice, QStringLiteral("Message_SeaDetail")));
    auto *detail = waitFront<QuotationDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->symbolCode, "EURUSD");
    // The detail screen is in front before its symbol has loaded, so both the view model and the
    // symbol are awaited before its alert button is used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->viewModel() && detail->viewModel()->symbol; }, 5000));
    tap(button(detail->navigationController(), QStringLiteral("alertButton")));
    auto *alertsScreen = waitFront<QuotationWarningViewController>();
    ASSERT_NE(alertsScreen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return conditions(alertsScreen).size() == 1; }, 5000));
    EXPECT_FALSE(alertsScreen->rows()[0].switchFlag) << "a once-only alert is off after firing";
}

TEST_F(AlertsInAppTest, HeadersFollowTheirSymbolsTicksAndTheBarShowsWhileNotificationsAreOff)
{
    QuotationWarningViewController *screen = openSymbolAlerts(QStringLiteral("EURUSD"));
    ASSERT_NE(screen, nullptr);

    // A tick of the symbol colours its prices by their change; another symbol's tick changes nothing. Ticks are
    // handed over synchronously, so the simulator's own cannot come in between.
    QLabel *prices = screen->header()->priceL();
    // Which colour means a rise depends on the scheme in use, so the expected colours are taken
    // from it and not written out.
    const RiseFallColor &scheme = RiseFallColor::current();
    // The values lie far from any real EURUSD price, so one tick gives both cases: a bid of
    // 9.00001 must count as a rise and an ask of 0.50001 as a fall, whatever came before.
    QuotationSocket::shared().onQuotation(QStringLiteral(R"({"s":"EURUSD","t":1,"a":"0.50001","b":"9.00001"})"));
    EXPECT_TRUE(prices->text().contains(QStringLiteral("color:%1\">Bid: 9.00001").arg(scheme.increase.name())))
        << prices->text().toStdString();
    EXPECT_TRUE(prices->text().contains(QStringLiteral("color:%1\">Ask: 0.50001").arg(scheme.decrease.name())))
        << prices->text().toStdString();
    EXPECT_EQ(screen->symbol->bid, "9.00001") << "a new alert starts from the live price";
    const QString before = prices->text();
    QuotationSocket::shared().onQuotation(QStringLiteral(R"({"s":"GBPUSD","t":1,"a":"3.00001","b":"3.00000"})"));
    EXPECT_EQ(prices->text(), before);

    // A dropped channel greys the prices under the reconnecting hint until the symbol's next tick.
    sandbox->simulator.stop();
    // The simulator was stopped first, so no new tick can follow the reconnection and clear the
    // grey before it is checked.
    sandbox->broker.dropAllConnections();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->header()->reconnectingHint()->isReconnecting(); }, 5000));
    EXPECT_TRUE(prices->text().contains(QStringLiteral("color:%1").arg(Palette::staleText().name())))
        << prices->text().toStdString();
    Screenshots::save(wiring->window(), QStringLiteral("alerts-reconnecting"));
    sandbox->simulator.start(15, 1000);
    // The symbol stays stale until a tick of its own arrives, so this waits for the restarted
    // simulator and then reads the header without another wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QuotationSocket::shared().isStale(QStringLiteral("EURUSD")); }, 10000));
    EXPECT_FALSE(screen->header()->reconnectingHint()->isReconnecting());
    EXPECT_FALSE(prices->text().contains(QStringLiteral("color:%1").arg(Palette::staleText().name())));

    // The bar shows above the list while the system keeps notifications off, and goes when they are back on.
    bool enabled = false;
    // The test's flag takes the place of the system's answer, so assigning to it turns
    // notifications on or off.
    NotificationOffTipView::setNotificationCheck([&enabled] { return enabled; });
    // Changing the flag alone tells the screen nothing. Going to all alerts and back makes it
    // appear again, and the bar then follows the new answer.
    const auto comeBack = [&] {
        tap(button(screen->navigationController(), QStringLiteral("allAlerts")));
        ASSERT_NE(waitFront<QuotationAllWarningViewController>(), nullptr);
        screen->navigationController()->popViewController(false);
        ASSERT_EQ(waitFront<QuotationWarningViewController>(), screen);
    };
    comeBack();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return screen->tipView()->height() == screen->tipView()->fittedHeight(); }, 2000));
    // The wait above would also pass if the bar and its fitted height were both 0; this rules that
    // out.
    EXPECT_GT(screen->tipView()->height(), 0);
    Screenshots::save(wiring->window(), QStringLiteral("alerts-notifications-off"));
    enabled = true;
    comeBack();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->tipView()->height() == 0; }, 2000));
}

TEST_F(AlertsInAppTest, WithAlertNoticesOffAlertsAreNeitherAddedNorOpenedUntilSwitchedOn)
{
    stored().append({QStringLiteral("55"), QStringLiteral("EURUSD"), QStringLiteral("ONLY_ONCE"), QStringLiteral("GE"),
                     QStringLiteral("SELL"), Decimal::fromString(u"1.2"), true});
    QuotationWarningViewController *screen = openSymbolAlerts(QStringLiteral("EURUSD"));
    ASSERT_NE(screen, nullptr);
    // The switches come from the server after launch, so the starting state is awaited before it
    // is turned over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertNoticesOn(); }, 5000));

    // The switch row of all alerts turns the notices off at the broker.
    tap(button(screen->navigationController(), QStringLiteral("allAlerts")));
    auto *all = waitFront<QuotationAllWarningViewController>();
    ASSERT_NE(all, nullptr);
    auto *row = all->findChild<BaseTextSwitchCell *>();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->switchView()->isOn());
    tap(row->switchView()->button());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alertNoticesOn(); }, 5000));

    // Tapping an alert explains instead of opening it.
    QuotationWarningListViewController *page = all->currentPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return conditions(page).size() == 1; }, 5000));
    tap(page->findChildren<QLabel *>(QStringLiteral("condition")).at(0));
    // The popup takes the place of the form, hence the check right after it that no form is in
    // front.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() != nullptr; }, 3000));
    EXPECT_EQ(front<QuotationAddWarningViewController>(), nullptr);
    QStringList texts;
    for (QLabel *label : shownAlert()->findChildren<QLabel *>())
        texts.append(label->text().remove(QChar(0x200B)));
    EXPECT_TRUE(texts.join(u'|').contains(localized(QStringLiteral("Deal_Warning_Notification_Tip"))))
        << texts.join(u'|').toStdString();
    QTest::qWait(400); // the popup fades in
    Screenshots::save(wiring->window(), QStringLiteral("alerts-notices-off"));
    // Cancelling must leave the notices as they were, off.
    tap(titled(shownAlert(), QStringLiteral("Btn_Cancel")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() == nullptr; }, 3000));
    EXPECT_FALSE(alertNoticesOn());

    // The add button asks the same; "On" switches the notices on, and the next tap opens the form.
    screen->navigationController()->popViewController(false);
    ASSERT_EQ(waitFront<QuotationWarningViewController>(), screen);
    tap(button(screen, QStringLiteral("addAlert")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() != nullptr; }, 3000));
    EXPECT_EQ(front<QuotationAddWarningViewController>(), nullptr);
    QTest::qWait(400);
    tap(titled(shownAlert(), QStringLiteral("Deal_Warning_Open")));
    // The app must have recorded the switch and unlocked the screen, or the next tap on the add
    // button would be lost or ask again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertNoticesOn() && !ScreenLock::isLocked(screen); }, 5000));
    EXPECT_EQ(front<QuotationAddWarningViewController>(), nullptr) << "the user taps again";
    tap(button(screen, QStringLiteral("addAlert")));
    EXPECT_NE(waitFront<QuotationAddWarningViewController>(), nullptr);
}

// The two alerts belong to symbols of different categories, while the watch list holds both
// symbols. The same XAUUSD alert therefore shows on two pages, which tells per-page behaviour from
// shared behaviour.
TEST_F(AlertsInAppTest, PickerAndAllAlertsHaveAPagePerCategoryAfterTheWatchList)
{
    stored().append({QStringLiteral("61"), QStringLiteral("EURUSD"), QStringLiteral("ONLY_ONCE"), QStringLiteral("GE"),
                     QStringLiteral("SELL"), Decimal::fromString(u"1.2"), true});
    stored().append({QStringLiteral("62"), QStringLiteral("XAUUSD"), QStringLiteral("DAY_ONCE"), QStringLiteral("LE"),
                     QStringLiteral("BUY"), Decimal::fromString(u"1900"), true});
    bool loaded = false;
    // Page numbers are worked out from this list, so it has to be loaded before categoryIndex() is
    // asked.
    QuotationManager::shared().requestCategorySymbolList([&loaded](bool) { loaded = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 5000));
    const auto &categories = QuotationManager::shared().categorySymbolList;
    ASSERT_FALSE(categories.isEmpty());
    const int metals = categoryIndex(QStringLiteral("METAL"));
    ASSERT_GT(metals, 0);

    // The picker: the watch list first, then each category; a category's tile opens that symbol's alerts.
    Router::openURL(QStringLiteral("tallyvane://qmz/app/quotes/warn/all"));
    auto *picker = waitFront<WarningAlertViewController>();
    ASSERT_NE(picker, nullptr);
    // One page per category plus the watch list; with 3 categories there would be 4 pages.
    ASSERT_EQ(picker->pages().size(), categories.size() + 1);
    EXPECT_EQ(picker->titles.first(), localized(QStringLiteral("Market_WatchList")));
    tapSegment(picker, metals);
    WarningAlertListViewController *metalsPage = picker->pages()[metals];
    QStringList codes;
    for (const QuotationSymbolModel &s : metalsPage->symbols())
        codes.append(s.symbolCode);
    EXPECT_TRUE(codes.contains(QStringLiteral("XAUUSD"))) << codes.join(u',').toStdString();
    QTest::qWait(400); // the pages slide
    Screenshots::save(wiring->window(), QStringLiteral("alerts-picker-category"));
    tap(button(metalsPage, QStringLiteral("XAUUSD")));
    auto *screen = waitFront<QuotationWarningViewController>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->symbol->symbolCode, "XAUUSD");
    ASSERT_TRUE(QTest::qWaitFor([&] { return conditions(screen).size() == 1; }, 5000));

    // All alerts: the page of a category lists only its own symbols; select-all and delete act on that page.
    tap(button(screen->navigationController(), QStringLiteral("allAlerts")));
    auto *all = waitFront<QuotationAllWarningViewController>();
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->pages().size(), categories.size() + 1);
    QuotationWarningListViewController *watch = all->currentPage();
    // The watch list page shows a section for each of the two seeded symbols.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch->sections().size() == 2; }, 5000));
    tapSegment(all, metals);
    ASSERT_EQ(all->currentPage(), all->pages()[metals]);
    QuotationWarningListViewController *page = all->currentPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->isLoaded(); }, 5000)) << "a page loads when first shown";
    // Only XAUUSD belongs to this category, so the EURUSD alert must not appear.
    ASSERT_EQ(page->sections().size(), 1);
    EXPECT_EQ(page->sections()[0].marketAlarmList[0].symbolCode, "XAUUSD");
    QTest::qWait(400);
    Screenshots::save(wiring->window(), QStringLiteral("alerts-all-category"));

    tap(button(all->navigationController(), QStringLiteral("manage")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->editFlag(); }, 2000));
    tap(button(all, QStringLiteral("selectAll")));
    // Three rows are now selected over the two pages, 1 here and 2 on the watch list, yet the
    // title says (1), the count of the page in front.
    EXPECT_EQ(page->selectedCount(), 1);
    EXPECT_EQ(watch->selectedCount(), 2) << "select-all acts on every page";
    EXPECT_EQ(button(all, QStringLiteral("deleteSelected"))->title(), localized("Btn_Delete") + "(1)")
        << "the bar speaks for the page on show";

    // Leaving the editing mode and coming back keeps the selection; a pull to refresh clears it.
    tap(button(all->navigationController(), QStringLiteral("manage")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->editFlag(); }, 2000));
    tap(button(all->navigationController(), QStringLiteral("manage")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->editFlag(); }, 2000));
    EXPECT_EQ(page->selectedCount(), 1);
    // The pull reloads this page alone, so its own selection goes while the watch list's stays.
    page->listScrollView()->simulateDrag(150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->selectedCount() == 0; }, 5000)) << "the page reloads";
    EXPECT_EQ(page->sections().size(), 1);
    EXPECT_EQ(watch->selectedCount(), 2) << "the other page keeps its selection";
    // Delete acts on every page with a selection, without a question: here the watch list's two symbols.
    tap(button(all, QStringLiteral("deleteSelected")));
    EXPECT_EQ(shownAlert(), nullptr);
    // The page in front has nothing selected, so it is the watch list's request that empties the
    // broker's list and the watch list's lock that is awaited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored().isEmpty() && !ScreenLock::isLocked(watch); }, 5000));
    EXPECT_TRUE(watch->sections().isEmpty());
    // This page did not reload, so it still shows its row although the broker no longer holds the
    // alert.
    EXPECT_EQ(page->sections().size(), 1) << "a page with no selection keeps its rows";
}

// All alerts is a plain list with a header per symbol: the header of the symbol on screen stays at the top, opaque,
// while its alerts are dragged up under it, until the next symbol's header takes its place.
TEST_F(AlertsInAppTest, ASymbolsHeaderStaysAtTheTopWhileItsAlertsScrollUnderIt)
{
    // Twelve alerts per symbol, priced 1 to 12, make the list long enough to scroll. The leading
    // number grows with the list, from 100 to 123, so no two alerts share one.
    for (const char *code : {"EURUSD", "XAUUSD"}) {
        for (int i = 0; i < 12; ++i)
            stored().append({QString::number(stored().size() + 100), QLatin1String(code), QStringLiteral("ONLY_ONCE"),
                             QStringLiteral("GE"), QStringLiteral("SELL"), Decimal(1 + i), true});
    }
    auto *all = openAllAlerts(QStringLiteral("EURUSD"));
    ASSERT_NE(all, nullptr);
    QuotationWarningListViewController *page = all->currentPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->sections().size() == 2; }, 5000));
    ScrollView *table = page->listScrollView();
    // The drag waits until the first load's refresh is over, so the offsets measured below come
    // from the drag alone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !table->refreshHeader()->isRefreshing(); }, 5000));
    // The headers are named after their position, section0 and section1.
    const auto header = [&](int section) {
        return page->findChild<QWidget *>(QStringLiteral("section%1").arg(section));
    };
    ASSERT_TRUE(header(0) && header(1));

    // The events go to the window, not to a widget, so Qt picks the receiver under the pointer as
    // it does for a real mouse. The start point is therefore mapped from the table to the window.
    QWindow *window = wiring->window()->windowHandle();
    const QPoint from = table->mapTo(wiring->window(), QPoint(120, table->height() - 60));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // Ten steps of 30 move the pointer up by 300 in all. The check afterwards asks only for more
    // than 200, leaving room for what is used up before scrolling starts.
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(window, from - QPoint(0, 30 * i));
        QTest::qWait(10);
    }
    ASSERT_GT(table->contentOffset().y(), 200);
    Screenshots::save(wiring->window(), QStringLiteral("alerts-all-scrolled"));
    // Positions are taken relative to the table, so 0 means the header sits exactly at its upper
    // edge while the mouse button is still down.
    EXPECT_EQ(header(0)->mapTo(table, QPoint()).y(), 0) << "the symbol's header scrolled away with its alerts";
    // childAt gives the topmost widget at the point, which may be a child of the header and not
    // the header itself; both count.
    QWidget *onTop = table->childAt(QPoint(200, 25));
    EXPECT_TRUE(onTop == header(0) || header(0)->isAncestorOf(onTop)) << "the header hangs over the rows";
    // The strip is painted as the user sees it. One row of it must have the line colour across the
    // full width, as a row showing through the header would change a pixel.
    const QImage shot = table->grab(QRect(0, 0, table->width(), 4)).toImage();
    for (int x = 0; x < shot.width(); ++x)
        ASSERT_EQ(shot.pixelColor(x, 2), Palette::line()) << "at x " << x;
    // The release point is the last point of the drag, 10 times 30 above the start, so the release
    // adds no movement.
    QTest::mouseRelease(window, Qt::LeftButton, {}, from - QPoint(0, 300));
    for (KitButton *remove : page->findChildren<KitButton *>(QStringLiteral("swipeDelete")))
        EXPECT_FALSE(remove->isVisible()) << "an upward drag is no swipe to delete";

    // The next symbol's header takes the top.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !table->isDecelerating(); }, 5000));
    // A header of 50 and 12 rows of 56 make the first section 722 high. Adding 100 gives 822, well
    // inside the second section.
    table->setContentOffset(QPointF(0, 50 + 12 * 56 + 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(header(1)->mapTo(table, QPoint()).y(), 0);
    // The lower edge of the first header must be at 0 or above, so that no part of it remains in
    // view.
    EXPECT_LT(header(0)->mapTo(table, QPoint()).y() + header(0)->height(), 1);
}

TEST_F(AlertsInAppTest, ThePickerShowsLoadingUntilTheCategoriesArrive)
{
    // The manager is shared and may still hold categories, in which case the picker would have its
    // pages at once and show no loading.
    QuotationManager::shared().categorySymbolList.clear();
    Router::openURL(QStringLiteral("tallyvane://qmz/app/quotes/warn/all"));
    // The screen is built at once; the categories' answer needs the event loop.
    auto *picker = front<WarningAlertViewController>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->pages().isEmpty());
    // The placeholder is looked up by the picker it covers; once the pages are in, the same lookup
    // must give null.
    PageLoadView *placeholder = PageLoadView::pageLoadView(picker);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->isIndicatorAnimating()) << "loading, not empty";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picker->pages().isEmpty(); }, 5000));
    EXPECT_EQ(picker->pages().size(), QuotationManager::shared().categorySymbolList.size() + 1);
    EXPECT_EQ(PageLoadView::pageLoadView(picker), nullptr);
    EXPECT_FALSE(picker->pages().first()->symbols().isEmpty()) << "the watch list comes first";
}

TEST_F(AlertsInAppTest, TheAllAlertsSwitchFlipsBackWhenTheServerRefuses)
{
    // Until the switches have been set the stored state may be only a default, and the value
    // remembered as before would be wrong.
    ASSERT_TRUE(QTest::qWaitFor([] { return CommonSwitchManager::shared().issetted(); }, 5000));
    const bool before = alertNoticesOn();
    QuotationWarningViewController *screen = openSymbolAlerts(QStringLiteral("EURUSD"));
    ASSERT_NE(screen, nullptr);
    tap(button(screen->navigationController(), QStringLiteral("allAlerts")));
    auto *all = waitFront<QuotationAllWarningViewController>();
    ASSERT_NE(all, nullptr);
    auto *row = all->findChild<QuotationWarningAllSwitchView *>()->findChild<BaseTextSwitchCell *>();
    ASSERT_NE(row, nullptr);
    SwitchView *toggle = row->switchView();
    // The later checks are written against before, so the test works whether the notices start on
    // or off; this makes sure the switch agrees to begin with.
    ASSERT_EQ(toggle->isOn(), before);

    sandbox->shell.setRefuseSwitchUpdates(true);
    tap(toggle->button());
    EXPECT_EQ(toggle->isOn(), !before) << "the switch moves at once";
    EXPECT_TRUE(ScreenLock::isLocked(row)) << "no second flip before the answer";
    // Both conditions are awaited together: the switch is back and the row accepts taps again, so
    // the toast and the stored state can be read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return toggle->isOn() == before && !ScreenLock::isLocked(row); }, 5000))
        << "a refusal flips it back";
    EXPECT_TRUE(toastShown()) << "and the server's reason is shown";
    // The refused value must never remain in the app's store, which other screens ask before
    // opening the form.
    EXPECT_EQ(alertNoticesOn(), before);
    Screenshots::save(wiring->window(), QStringLiteral("alerts-all-switch-refused"));

    // With the refusal lifted, the same tap must now change the switch, the store and the row's
    // data together.
    sandbox->shell.setRefuseSwitchUpdates(false);
    tap(toggle->button());
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertNoticesOn() != before && !ScreenLock::isLocked(row); }, 5000));
    EXPECT_EQ(toggle->isOn(), !before);
    EXPECT_EQ(row->model()->on, !before) << "the row keeps what the server took";

    // A last flip covers the other direction and leaves the notices as the test found them.
    tap(toggle->button());
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertNoticesOn() == before && !ScreenLock::isLocked(row); }, 5000));
}

} // namespace
