#include "DepositOperations.h"
#include "OfflineOrderOperations.h"
#include "app/AppSandbox.h"
#include "app/CommonClass.h"
#include "app/router/RouteScreens.h"
#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/textfield/BaseTipTextField.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/capital/controller/CapitalRecordViewController.h"
#include "class/capital/controller/DepositAuditResultViewController.h"
#include "class/capital/controller/DepositRecordsViewController.h"
#include "class/capital/controller/RemitInfoViewController.h"
#include "class/capital/controller/RemitUserInfoViewController.h"
#include "class/capital/model/OfflineOrderRules.h"
#include "class/capital/view/DepositInfoCardView.h"
#include "class/capital/view/USDTUserInfoFooterView.h"
#include "class/deposit/controller/DepositViewController.h"
#include "class/deposit/view/deposit/DepositCustomAmountCell.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "tool/bridge/ui/BridgeServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPainter>

// The remittance road in the running app against the in-process broker, driven as a user: the order made on the
// deposit page, its page with the card and account, the report with a screenshot, the timeline to success and the
// records.
namespace {

using S = DepositSectionType;

class OfflineOrdersInAppTest : public AppSandbox
{
protected:
    void SetUp() override
    {
        AppSandbox::SetUp();
        if (!deposits) {
            deposits = std::make_unique<DepositOperations>(*server, sandbox->api);
            offline = std::make_unique<OfflineOrderOperations>(*server, sandbox->api, deposits.get());
        }
        deposits->reset();
        offline->reset();
        signIn();
        launch();
        // The photo picker answers with a made-up screenshot.
        BridgeServices::shared().pickPhoto = [](QWidget *, std::function<void(std::optional<QImage>)> done) {
            QImage shot(120, 240, QImage::Format_RGB32);
            shot.fill(Qt::darkGreen);
            QPainter(&shot).fillRect(10, 10, 100, 40, Qt::white);
            done(shot);
        };
    }
    static void TearDownTestSuite()
    {
        offline.reset();
        deposits.reset();
        AppSandbox::TearDownTestSuite();
    }

    NavigationController *home() const { return tabs->viewControllers().at(0); }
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
    AlertActionPopupView *shownAlert() const
    {
        for (auto *popup : wiring->window()->findChildren<AlertActionPopupView *>()) {
            if (popup->isVisible())
                return popup;
        }
        return nullptr;
    }
    KitButton *button(QWidget *in, const QString &name) const { return in->findChild<KitButton *>(name); }
    void shot(const QString &name) const
    {
        QTest::qWait(50);
        Screenshots::save(wiring->window(), name);
        wiring->window()->grab().save(QStringLiteral("/work/notes/offline-png/") + name + QStringLiteral(".png"));
    }
    void post(const QString &path) const
    {
        QNetworkRequest request(QUrl(server->baseUrl() + path));
        QNetworkReply *reply = ORVNetworkProvider::manager().post(request, QByteArray());
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000));
        reply->deleteLater();
    }

    // The deposit page with the bank remittance chosen and 100 typed.
    RemitInfoViewController *createRemitOrder()
    {
        auto *page = qobject_cast<DepositViewController *>(RouteScreens::shared().create("DepositViewController"));
        home()->pushViewController(page, false);
        if (!settle() || !QTest::qWaitFor([page] { return !page->channelList().isEmpty(); }, 5000))
            return nullptr;
        TableView *t = page->orv_table();
        const IndexPath remitRow{int(page->sections().indexOf(S::channel)), 3};
        t->setContentOffset(QPointF(0, std::max(0.0, t->rectForRow(remitRow).top() - 100)));
        QCoreApplication::processEvents();
        QTest::mouseClick(t->cellForRow(remitRow), Qt::LeftButton, {}, QPoint(40, 20));
        if (!QTest::qWaitFor([page] { return page->isEnabled() && page->currentChannel(); }, 5000))
            return nullptr;
        t->setContentOffset(QPointF(0, 0));
        QCoreApplication::processEvents();
        QLineEdit *field = page->customAmountCell()->fieldView()->field();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("250"));
        field->clearFocus();
        if (!QTest::qWaitFor([page] { return page->depositButton()->isEnabled(); }, 5000))
            return nullptr;
        tap(page->depositButton());
        return waitFront<RemitInfoViewController>();
    }

    static inline std::unique_ptr<DepositOperations> deposits;
    static inline std::unique_ptr<OfflineOrderOperations> offline;
};

TEST_F(OfflineOrdersInAppTest, RemittanceIsOrderedReportedAndFollowedToSuccess)
{
    RemitInfoViewController *orderPage = createRemitOrder();
    ASSERT_NE(orderPage, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([orderPage] { return orderPage->bottomView() != nullptr; }, 5000));
    const auto remit = orderPage->model->remit;
    EXPECT_EQ(remit->orderRecharge, QStringLiteral("250"));
    EXPECT_EQ(remit->remittanceStatus, QStringLiteral("ORDER"));
    auto *card = orderPage->findChild<DepositInfoCardView *>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isCounting());
    EXPECT_TRUE(card->timeLabel()->text().startsWith(QStringLiteral("29:"))) << card->timeLabel()->text().toStdString();
    ASSERT_NE(button(orderPage->bottomView(), QStringLiteral("recordsLink")), nullptr)
        << "opened from the deposit page";
    tap(button(card, QStringLiteral("orderCopyButton")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), remit->orderNo);
    shot(QStringLiteral("offline-remit-order"));

    // "Confirm" asks first; "Have been paid" opens the report.
    tap(button(orderPage->bottomView(), QStringLiteral("paidButton")));
    AlertActionPopupView *alert = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = shownAlert()) != nullptr; }, 5000));
    KitButton *paid = nullptr;
    for (KitButton *b : alert->findChildren<KitButton *>())
        if (b->title() == QLatin1String("Have been paid"))
            paid = b;
    ASSERT_NE(paid, nullptr);
    tap(paid);
    auto *form = waitFront<RemitUserInfoViewController>();
    ASSERT_NE(form, nullptr);
    QTest::qWait(50);
    ASSERT_NE(form->fieldCell(0), nullptr);
    EXPECT_EQ(form->fieldCell(0)->field()->text(), remit->orderMoney) << "the amount starts at what was ordered";

    // With no name, account or screenshot nothing is sent; then the user fills the form in.
    tap(form->submitButton());
    EXPECT_EQ(remit->remittanceStatus, QStringLiteral("ORDER"));
    const auto typeInto = [](BaseHintOnBorderFieldCell *cell, const QString &text) {
        cell->field()->setFocus();
        QTest::keyClicks(cell->field(), text);
    };
    typeInto(form->fieldCell(1), QStringLiteral("DE89370400440532013000"));
    typeInto(form->fieldCell(2), QStringLiteral("Demo Trader"));
    EXPECT_EQ(remit->userName, QStringLiteral("Demo Trader"));
    EXPECT_EQ(remit->orderRecharge, QStringLiteral("250")) << "the report never changes the order";
    auto *footer = form->findChild<USDTUserInfoFooterView *>();
    ASSERT_NE(footer, nullptr);
    tap(footer);
    ASSERT_TRUE(QTest::qWaitFor([remit] { return !remit->pictureVoucher.isEmpty(); }, 5000));
    EXPECT_TRUE(remit->pictureVoucher.contains(QStringLiteral("/files/upload-")));
    shot(QStringLiteral("offline-remit-form"));
    tap(form->submitButton());

    auto *audit = waitFront<DepositAuditResultViewController>();
    ASSERT_NE(audit, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([audit] { return audit->info().has_value(); }, 5000));
    EXPECT_EQ(audit->info()->orderStatus, QStringLiteral("WAIT"));
    EXPECT_EQ(audit->steps().at(1).title, QStringLiteral("Transaction is processing"));
    EXPECT_EQ(audit->steps().at(1).content, QStringLiteral("It is expected to arrive in 3Working day (s)"));
    shot(QStringLiteral("offline-audit-wait"));
    EXPECT_EQ(OfflineOrderRules::RemitterMemory::read(QStringLiteral("1001")).name, QStringLiteral("Demo Trader"));

    // The broker approves it; a fresh look at the timeline shows the success.
    post(QStringLiteral("/sandbox/offline/status?orderNo=%1&status=SUCCESS").arg(remit->orderNo));
    auto *again = qobject_cast<DepositAuditResultViewController *>(RouteScreens::shared().create(
        "DepositAuditResultViewController", {{"orderNo", remit->orderNo}, {"fromRecorder", true}}));
    home()->pushViewController(again, false);
    ASSERT_TRUE(QTest::qWaitFor([again] { return again->info().has_value(); }, 5000));
    EXPECT_EQ(again->steps().at(2).title, QStringLiteral("Top up successfully"));
    EXPECT_EQ(again->steps().at(2).status, CommonAuditStepStatus::progress);
    shot(QStringLiteral("offline-audit-success"));

    // The records of remittances list it with its Examine button.
    auto *records = new DepositRecordsViewController;
    records->type = DepositChannelType::remit;
    home()->pushViewController(records, false);
    ASSERT_TRUE(QTest::qWaitFor([records] { return !records->records().isEmpty(); }, 5000));
    EXPECT_EQ(records->records().first().orderNo, remit->orderNo);
    EXPECT_EQ(records->records().first().buttonKey, QStringLiteral("Record_Examine"));
    shot(QStringLiteral("offline-remit-records"));
}

TEST_F(OfflineOrdersInAppTest, HistoryRouteListsWithdrawalsAndDeposits)
{
    auto *page =
        qobject_cast<CapitalRecordViewController *>(RouteScreens::shared().create("CapitalRecordViewController"));
    ASSERT_NE(page, nullptr);
    home()->pushViewController(page, false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(page->titles, (QStringList{QStringLiteral("Withdraw"), QStringLiteral("Deposit")}));
    shot(QStringLiteral("offline-capital-records"));
}

TEST_F(OfflineOrdersInAppTest, ACancelledOrderLosesItsBarAndTheRemitterIsForgottenAtLogout)
{
    RemitInfoViewController *orderPage = createRemitOrder();
    ASSERT_NE(orderPage, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([orderPage] { return orderPage->bottomView() != nullptr; }, 5000));
    const auto remit = orderPage->model->remit;
    tap(button(orderPage->bottomView(), QStringLiteral("cancelButton")));
    AlertActionPopupView *alert = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (alert = shownAlert()) != nullptr; }, 5000));
    for (KitButton *b : alert->findChildren<KitButton *>())
        if (b->title() == QLatin1String("Confirm"))
            tap(b);
    ASSERT_TRUE(QTest::qWaitFor([this] { return front<RemitInfoViewController>() == nullptr; }, 5000))
        << "a cancelled order's page closes";
    EXPECT_EQ(offline->orders(QStringLiteral("demo")).first().status, QStringLiteral("CANCEL"));

    OfflineOrderRules::RemitterMemory::write(QStringLiteral("1001"), QStringLiteral("Ann"), QStringLiteral("1"));
    session->tokenValue.clear();
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    EXPECT_TRUE(OfflineOrderRules::RemitterMemory::read(QStringLiteral("1001")).name.isEmpty());
}

} // namespace
