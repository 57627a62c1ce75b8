#include "AlertOperations.h"
#include "app/AppSandbox.h"
#include "app/CommonClass.h"
#include "app/router/Router.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/switch/DisableHighlightedButton.h"
#include "base/view/switch/SwitchView.h"
#include "class/alert/controller/QuotationAddWarningViewController.h"
#include "class/alert/controller/QuotationAllWarningViewController.h"
#include "class/alert/controller/QuotationWarningViewController.h"
#include "class/alert/controller/WarningAlertViewController.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/quotation/manager/QuotationManager.h"
#include "class/quotation/model/detail/QuotationDetailViewModel.h"
#include "platform/Localization.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"

#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

// Price alerts in the running app against the in-process broker, driven with the mouse and the keyboard: the
// alerts route, a symbol's alerts, adding one, switching it, and deleting from all alerts.
namespace {

class AlertsInAppTest : public AppSandbox
{
protected:
    void SetUp() override
    {
        AppSandbox::SetUp();
        if (!alerts)
            alerts = std::make_unique<AlertOperations>(
                *server, sandbox->api,
                [](const QString &code) -> std::optional<std::pair<double, double>> {
                    if (code != QLatin1String("EURUSD"))
                        return std::nullopt;
                    return quote;
                },
                pushes.path());
        alerts->alerts(MarketOperations::demoUser()).clear();
        signIn();
        launch();
        bool loaded = false;
        QuotationManager::shared().requestWatchList([&loaded](bool) { loaded = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 5000));
        ASSERT_FALSE(QuotationManager::shared().watchList.isEmpty());
    }
    static void TearDownTestSuite()
    {
        alerts.reset();
        AppSandbox::TearDownTestSuite();
    }

    template <typename T> T *front() const { return qobject_cast<T *>(CommonClass::topViewController()); }
    template <typename T> T *waitFront() const
    {
        if (!QTest::qWaitFor([this] { return front<T>() != nullptr; }, 5000) || !settle())
            return nullptr;
        return front<T>();
    }
    void tap(QWidget *widget) const
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QRect(QPoint(), widget->size()).center());
        QCoreApplication::processEvents();
    }
    KitButton *button(QWidget *in, const QString &name) const { return in->findChild<KitButton *>(name); }
    AlertActionPopupView *shownAlert() const
    {
        for (auto *popup : wiring->window()->findChildren<AlertActionPopupView *>()) {
            if (popup->isVisible())
                return popup;
        }
        return nullptr;
    }
    KitButton *titled(QWidget *in, const QString &key) const
    {
        for (KitButton *b : in->findChildren<KitButton *>()) {
            if (b->title() == localized(key))
                return b;
        }
        return nullptr;
    }
    QStringList conditions(QWidget *screen) const
    {
        QStringList out;
        for (QLabel *label : screen->findChildren<QLabel *>(QStringLiteral("condition")))
            out.append(label->text());
        return out;
    }
    bool toastShown() const
    {
        for (QWidget *toast : wiring->window()->findChildren<QWidget *>(QStringLiteral("toast"))) {
            if (toast->isVisible())
                return true;
        }
        return false;
    }
    QList<AlertOperations::Alert> &stored() const { return alerts->alerts(MarketOperations::demoUser()); }

    // The alerts route, then the symbol's tile.
    QuotationWarningViewController *openSymbolAlerts(const QString &code)
    {
        Router::openURL(QStringLiteral("tallyvane://qmz/app/quotes/warn/all"));
        auto *picker = waitFront<WarningAlertViewController>();
        if (!picker)
            return nullptr;
        KitButton *tile = button(picker, code);
        if (!tile)
            return nullptr;
        Screenshots::save(wiring->window(), QStringLiteral("alerts-picker"));
        tap(tile);
        return waitFront<QuotationWarningViewController>();
    }

    // Adds an alert through the form: the ask benchmark, at or below, the price typed.
    void addAlert(QuotationWarningViewController *screen, const QString &price)
    {
        tap(button(screen, QStringLiteral("addAlert")));
        auto *form = waitFront<QuotationAddWarningViewController>();
        ASSERT_NE(form, nullptr);
        auto *field = form->findChild<QLineEdit *>(QStringLiteral("priceField"));
        ASSERT_NE(field, nullptr);
        const auto symbol = QuotationManager::shared().findSymbol(screen->symbol->symbolCode);
        EXPECT_FALSE(field->text().isEmpty()) << "a new alert starts at the bid";
        tap(form->findChild<QWidget *>(QStringLiteral("benchmark"))->findChild<QRadioButton *>(QStringLiteral("BUY")));
        EXPECT_EQ(field->text(), screen->symbol->ask) << "the ask benchmark puts the ask in the field";
        tap(form->findChild<QWidget *>(QStringLiteral("direction"))->findChild<QRadioButton *>(QStringLiteral("LE")));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, price);
        Screenshots::save(wiring->window(), QStringLiteral("alerts-form"));
        tap(button(form, QStringLiteral("saveAlert")));
    }

    static inline std::unique_ptr<AlertOperations> alerts;
    static inline QTemporaryDir pushes;
    static inline std::optional<std::pair<double, double>> quote;
};

TEST_F(AlertsInAppTest, AddSeeSwitchOffAndDeleteAnAlert)
{
    QuotationWarningViewController *screen = openSymbolAlerts(QStringLiteral("EURUSD"));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->symbol.has_value());
    EXPECT_TRUE(conditions(screen).isEmpty());

    // A zero price is refused on the form; nothing reaches the server.
    addAlert(screen, QStringLiteral("0"));
    auto *form = front<QuotationAddWarningViewController>();
    ASSERT_NE(form, nullptr) << "the form stays for a price of 0";
    EXPECT_TRUE(stored().isEmpty());
    auto *field = form->findChild<QLineEdit *>(QStringLiteral("priceField"));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("1.05"));
    tap(button(form, QStringLiteral("saveAlert")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored().size() == 1; }, 5000));
    EXPECT_EQ(stored()[0].direction, "BUY");
    EXPECT_EQ(stored()[0].compareOperator, "LE");
    EXPECT_EQ(stored()[0].price, "1.05");
    ASSERT_EQ(waitFront<QuotationWarningViewController>(), screen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return conditions(screen).size() == 1; }, 5000)) << "back on the list it shows";
    EXPECT_EQ(conditions(screen)[0], "When ask price drop to: 1.05");
    Screenshots::save(wiring->window(), QStringLiteral("alerts-symbol"));

    // Switching it off reaches the server.
    auto *toggle = screen->findChild<SwitchView *>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->isOn());
    tap(toggle->button());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stored()[0].switchFlag && screen->isEnabled(); }, 5000));
    EXPECT_FALSE(toggle->isOn());

    // A refused switch flips back to what the server holds.
    alerts->failNext(QStringLiteral("/market/alarm/updateSwitch"));
    tap(toggle->button());
    EXPECT_TRUE(toggle->isOn()) << "the switch moves at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toggle->isOn() && screen->isEnabled(); }, 5000));
    EXPECT_FALSE(stored()[0].switchFlag);
    EXPECT_FALSE(screen->rows()[0].switchFlag);

    // All alerts: manage, select all, asked before deleting; a refused delete brings the rows back.
    tap(button(screen->navigationController(), QStringLiteral("allAlerts")));
    auto *all = waitFront<QuotationAllWarningViewController>();
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return all->sections().size() == 1; }, 5000));
    EXPECT_NE(all->findChild<QLabel *>(QStringLiteral("closed")), nullptr) << "the switched-off alert is tagged Off";
    tap(button(all->navigationController(), QStringLiteral("manage")));
    ASSERT_TRUE(all->editFlag());
    tap(button(all, QStringLiteral("selectAll")));
    EXPECT_EQ(all->selectedCount(), 1);
    EXPECT_EQ(button(all, QStringLiteral("deleteSelected"))->title(), localized("Btn_Delete") + "(1)");
    Screenshots::save(wiring->window(), QStringLiteral("alerts-all-editing"));

    alerts->failNext(QStringLiteral("/market/alarm/del"));
    tap(button(all, QStringLiteral("deleteSelected")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() != nullptr; }, 3000)) << "deleting asks first";
    EXPECT_EQ(all->sections().size(), 1) << "nothing goes before the answer";
    QTest::qWait(400); // the popup fades in
    Screenshots::save(wiring->window(), QStringLiteral("alerts-delete-ask"));
    tap(titled(shownAlert(), QStringLiteral("Btn_Delete")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return all->sections().isEmpty(); }, 3000)) << "the rows go at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return all->isEnabled() && all->sections().size() == 1; }, 5000))
        << "a refused delete restores the rows";
    EXPECT_EQ(stored().size(), 1);

    // The server's message goes first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() == nullptr && !toastShown(); }, 5000));
    ASSERT_EQ(all->selectedCount(), 1);
    tap(button(all, QStringLiteral("deleteSelected")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() != nullptr; }, 3000));
    tap(titled(shownAlert(), QStringLiteral("Btn_Delete")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored().isEmpty() && all->isEnabled(); }, 5000));
    EXPECT_TRUE(all->sections().isEmpty());
    EXPECT_NE(all->findChild<QLabel *>(QStringLiteral("empty")), nullptr);
}

TEST_F(AlertsInAppTest, ChangingAnAlertFromAllAlertsKeepsItsStoredChoices)
{
    stored().append({QStringLiteral("77"), QStringLiteral("EURUSD"), QStringLiteral("EVERY_ONCE"), QStringLiteral("GE"),
                     QStringLiteral("BUY"), QStringLiteral("1.2"), true});
    QuotationWarningViewController *screen = openSymbolAlerts(QStringLiteral("EURUSD"));
    ASSERT_NE(screen, nullptr);
    tap(button(screen->navigationController(), QStringLiteral("allAlerts")));
    auto *all = waitFront<QuotationAllWarningViewController>();
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !conditions(all).isEmpty(); }, 5000));
    tap(all->findChildren<QLabel *>(QStringLiteral("condition")).at(0));
    auto *form = waitFront<QuotationAddWarningViewController>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->changeFlag);
    EXPECT_EQ(form->findChild<QLineEdit *>(QStringLiteral("priceField"))->text(), "1.2")
        << "the stored price, not the ask";
    EXPECT_TRUE(form->findChild<QWidget *>(QStringLiteral("benchmark"))->findChild<QRadioButton *>("BUY")->isChecked());
    Screenshots::save(wiring->window(), QStringLiteral("alerts-change"));
    tap(form->findChild<QWidget *>(QStringLiteral("frequency"))->findChild<QRadioButton *>("DAY_ONCE"));
    tap(button(form, QStringLiteral("modifyAlert")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored()[0].alarmType == QLatin1String("DAY_ONCE"); }, 5000));
    EXPECT_EQ(stored()[0].price, "1.2");
    EXPECT_TRUE(stored()[0].switchFlag);
    ASSERT_EQ(waitFront<QuotationAllWarningViewController>(), all);

    // Swiping a row to the left reveals its delete; a refused delete brings the row back, a taken one removes it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return all->isEnabled() && conditions(all).size() == 1; }, 5000));
    const auto swipeAndDelete = [&] {
        QWidget *row = all->findChildren<QLabel *>(QStringLiteral("condition")).at(0)->parentWidget()->parentWidget();
        const QPoint from = QRect(QPoint(), row->size()).center();
        QTest::mousePress(row, Qt::LeftButton, {}, from);
        QTest::mouseMove(row, from - QPoint(60, 0));
        QTest::mouseRelease(row, Qt::LeftButton, {}, from - QPoint(60, 0));
        KitButton *remove = row->findChild<KitButton *>(QStringLiteral("swipeDelete"));
        ASSERT_NE(remove, nullptr);
        ASSERT_TRUE(remove->isVisible());
        Screenshots::save(wiring->window(), QStringLiteral("alerts-swipe"));
        tap(remove);
    };
    alerts->failNext(QStringLiteral("/market/alarm/del"));
    swipeAndDelete();
    ASSERT_TRUE(QTest::qWaitFor([&] { return all->isEnabled() && all->sections().size() == 1; }, 5000));
    EXPECT_EQ(stored().size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toastShown(); }, 5000));
    swipeAndDelete();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored().isEmpty() && all->isEnabled(); }, 5000));
    EXPECT_TRUE(all->sections().isEmpty()) << "the symbol goes with its last alert";
}

TEST_F(AlertsInAppTest, AFiredAlertPushShowsTheNoticeAndLeadsToTheSymbol)
{
    stored().append({QStringLiteral("90"), QStringLiteral("EURUSD"), QStringLiteral("ONLY_ONCE"), QStringLiteral("GE"),
                     QStringLiteral("SELL"), QStringLiteral("1.0"), true});
    quote = std::make_pair(0.9, 0.95);
    EXPECT_TRUE(alerts->check(0).isEmpty());
    quote = std::make_pair(1.01, 1.02);
    const QStringList fired = alerts->check(86400000);
    ASSERT_EQ(fired.size(), 1);
    QFile file(fired[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject push = QJsonDocument::fromJson(file.readAll()).object();

    // In the foreground the notice shows at once, with the live prices and the alert's condition.
    wiring->delegate().presentForegroundNotification(push);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownAlert() != nullptr; }, 3000));
    AlertActionPopupView *notice = shownAlert();
    QStringList texts;
    for (QLabel *label : notice->findChildren<QLabel *>())
        texts.append(label->text());
    // The content breaks at any character: drop the break marks to read it.
    const QString all = texts.join(QLatin1Char('|')).remove(QChar(0x200B));
    EXPECT_TRUE(all.contains(QStringLiteral("EURUSD"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QString::fromUtf8("Early Alert≥1.0"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Bid:"))) << all.toStdString();
    QTest::qWait(400); // the popup fades in
    Screenshots::save(wiring->window(), QStringLiteral("alerts-notice"));

    // "Check detail" opens the symbol; its alert button leads back to the symbol's alerts.
    tap(titled(notice, QStringLiteral("Message_SeaDetail")));
    auto *detail = waitFront<QuotationDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->symbolCode, "EURUSD");
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->viewModel() && detail->viewModel()->symbol; }, 5000));
    tap(button(detail->navigationController(), QStringLiteral("alertButton")));
    auto *alertsScreen = waitFront<QuotationWarningViewController>();
    ASSERT_NE(alertsScreen, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return conditions(alertsScreen).size() == 1; }, 5000));
    EXPECT_FALSE(alertsScreen->rows()[0].switchFlag) << "a once-only alert is off after firing";
}

} // namespace
