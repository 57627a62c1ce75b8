#include "TradeOperations.h"
#include "app/AccountsWiring.h"
#include "app/TradingAppSandbox.h"
#include "base/popup/AlertActionListPopupView.h"
#include "base/popup/AlertActionPopupView.h"
#include "base/view/KitButton.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "tool/bridge/ui/BridgeServices.h"

// The account manager as the app installs it, against the in-process broker: what the shell, the request road and
// the bridges read of it after a login, the order popups as the user taps them, and the state after a logout.
namespace {

class AccountsInAppTest : public TradingAppSandbox
{
protected:
    template <typename Popup = AlertActionPopupView> Popup *shownAlert() const
    {
        for (auto *popup : wiring->window()->findChildren<Popup *>()) {
            if (popup->isVisible())
                return popup;
        }
        return nullptr;
    }
    KitButton *button(QWidget *in, const QString &key) const
    {
        for (KitButton *b : in->findChildren<KitButton *>()) {
            if (b->title() == localized(key))
                return b;
        }
        return nullptr;
    }
    void tap(QWidget *widget) const
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QRect(QPoint(), widget->size()).center());
    }
};

TEST_F(AccountsInAppTest, TheShellAndTheBridgesReadTheFirstAccount)
{
    const QString id = manager().accountList().first().accountId;
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(RequestContext::shared().firstAccountId(), id);
    ASSERT_TRUE(BridgeServices::shared().firstAccount().has_value());
    EXPECT_EQ(BridgeServices::shared().firstAccount()->accountId, id);
    ASSERT_TRUE(QTest::qWaitFor([this] { return wiring->hooks().accounts->kycStatus().has_value(); }, 3000));

    // A page that listens hears the logout, and then nothing of the user is left.
    auto page = std::make_unique<QObject>();
    int heard = 0;
    BridgeServices::shared().addAccountListListener(page.get(), [&heard] { ++heard; });
    session->tokenValue.clear();
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(BridgeServices::shared().firstAccount().has_value());
    EXPECT_FALSE(wiring->hooks().accounts->kycStatus().has_value());
    EXPECT_TRUE(RequestContext::shared().firstAccountId().isEmpty());
    // A page that has gone is not called any more.
    page.reset();
    NotificationCenter::shared().post(CommonNotificationType::loginStateChanged);
    EXPECT_EQ(heard, 1);
}

TEST_F(AccountsInAppTest, OrderPopupsAsTheUserTapsThem)
{
    TranscationSubmitModel order;
    order.symbolCode = QStringLiteral("EURUSD");
    order.lots = QStringLiteral("0.1");

    // More margin than the account has: the alert, and Cancel closes it without an order.
    manager().submitOrder(order, QStringLiteral("99999999"), false, std::nullopt, nullptr, {});
    ASSERT_TRUE(QTest::qWaitFor([this] { return shownAlert() != nullptr; }, 3000));
    AlertActionPopupView *alert = shownAlert();
    ASSERT_NE(button(alert, QStringLiteral("Capital_Deposit")), nullptr);
    KitButton *cancel = button(alert, QStringLiteral("Btn_Cancel"));
    ASSERT_NE(cancel, nullptr);
    tap(cancel);
    ASSERT_TRUE(QTest::qWaitFor([this] { return shownAlert() == nullptr; }, 3000));
    EXPECT_TRUE(manager().positionArray().isEmpty());

    // A covered order: the success popup; View the Record runs the completion, then the after-action.
    QStringList calls;
    manager().submitOrder(
        order, QStringLiteral("1"), false, std::nullopt, nullptr,
        [&calls](const CommonResponse &, qint64 code, const QString &) { calls.append(QString::number(code)); },
        [&calls] { calls.append(QStringLiteral("after")); });
    ASSERT_TRUE(QTest::qWaitFor([this] { return shownAlert<AlertActionListPopupView>() != nullptr; }, 5000));
    AlertActionListPopupView *deal = shownAlert<AlertActionListPopupView>();
    EXPECT_NE(button(deal, QStringLiteral("Genius_Order_Publish")), nullptr);
    KitButton *viewRecord = button(deal, QStringLiteral("Deal_Success_Alert_ViewRecord"));
    ASSERT_NE(viewRecord, nullptr);
    tap(viewRecord);
    ASSERT_TRUE(QTest::qWaitFor([&calls] { return calls.size() == 2; }, 3000));
    EXPECT_EQ(calls, (QStringList{"200", "after"}));
    // The refresh after the order brings the new position.
    ASSERT_TRUE(QTest::qWaitFor([this] { return manager().positionArray().size() == 1; }, 5000));
}

TEST_F(AccountsInAppTest, MarketTopicsFollowTheAccountGroup)
{
    auto subscribed = [](const QString &topic) {
        return sandbox->broker.subscriptions(StompBroker::MarketEndpoint).contains(topic);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscribed(QuotationSocket::latestQuotationTopic(QString())); }, 5000));
    trade->book(MarketOperations::demoUser()).groupId = QStringLiteral("g7");
    manager().loadAccountList();
    EXPECT_TRUE(QTest::qWaitFor([&] { return subscribed(QuotationSocket::latestQuotationTopic("g7")); }, 5000));
    EXPECT_TRUE(subscribed(QuotationSocket::exchangeRateTopic("g7")));
    trade->book(MarketOperations::demoUser()).groupId.clear();
}

} // namespace
