#pragma once

#include "MarketOperations.h"
#include "TradeOperations.h"
#include "app/CommonClass.h"
#include "app/TradingAppSandbox.h"
#include "app/router/Router.h"
#include "base/popup/AlertActionListPopupView.h"
#include "base/view/KitButton.h"
#include "base/view/switch/DisableHighlightedButton.h"
#include "base/view/switch/SwitchView.h"
#include "class/account/manager/AccountManager.h"
#include "class/quotation/controller/detail/QuotationDetailScreens.h"
#include "class/quotation/controller/detail/QuotationDetailViewController.h"
#include "class/quotation/view/detail/QuotationDetailTranscationOperationView.h"
#include "class/transcation/model/StopLevels.h"
#include "class/transcation/popup/QuickTranscationPopup.h"
#include "class/transcation/popup/QuickTranscationSLTPSwitchCell.h"
#include "class/transcation/popup/TradeClosePositionPopup.h"
#include "class/transcation/popup/TradePositionSLTPPopup.h"
#include "class/transcation/popup/TranscationOperations.h"
#include "class/transcation/popup/TranscationPopups.h"
#include "class/transcation/popup/VoucherTranscationPopup.h"
#include "network/ORVNetworkProvider.h"
#include "network/socket/QuotationSocket.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/QStringPrinter.h"
#include "support/Screenshots.h"
#include "tool/bridge/ui/BridgeServices.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QLabel>
#include <QTest>

// The app against the in-process broker, signed in with an empty book, and what the order tests do on its screens.
class OrderInAppFixture : public TradingAppSandbox
{
protected:
    void SetUp() override
    {
        TradingAppSandbox::SetUp();
        book().positions.clear();
        book().pendings.clear();
        UserDefaults::standard().setBool(QStringLiteral("kSettingQuickCloseKey"), false);
    }
    void TearDown() override
    {
        book().positions.clear();
        book().pendings.clear();
        sandbox->simulator.start(15, 1000);
        TradingAppSandbox::TearDown();
    }

    TradeOperations::Book &book() const { return trade->book(MarketOperations::demoUser()); }
    // Half a lot of EURUSD bought at the ask, in the demo user's book.
    TradeOperations::Position holdEurusd() const
    {
        TradeOperations::Position held;
        held.orderId = trade->nextOrderId();
        held.symbol = QStringLiteral("EURUSD");
        held.buy = true;
        held.volume = 0.5;
        held.openPrice = trade->quote(held.symbol)->second;
        book().positions.append(held);
        return held;
    }

    // The order as the pending list holds it, with EURUSD's terms (stop level 10 points) at the market's ask.
    static PendingModel pendingModelOf(const TradeOperations::Pending &placed, double ask)
    {
        PendingModel pending;
        pending.orderId = placed.orderId;
        pending.symbol = placed.symbol;
        pending.direction = placed.buy ? QStringLiteral("BUY") : QStringLiteral("SELL");
        pending.volume = QString::number(placed.volume);
        pending.pendingPrice = QString::number(placed.pendingPrice, 'f', 5);
        pending.currentPrice = QString::number(ask, 'f', 5);
        pending.tickSize = QStringLiteral("0.00001");
        pending.priceScale = 5;
        pending.limitLevel = 10;
        pending.contractSize = QStringLiteral("100000");
        pending.profitAskExchangeRate = QStringLiteral("1");
        pending.profitBidExchangeRate = QStringLiteral("1");
        pending.finishDecoding();
        return pending;
    }

    void tap(QWidget *widget) const
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QRect(QPoint(), widget->size()).center());
        QCoreApplication::processEvents();
    }
    // Types a text into a stepper as the number keyboard would, and tells its owner.
    static void type(AmountAddOrMinusView *view, const QString &text)
    {
        view->field()->setText(text);
        view->valueChangedBlock(text);
        QCoreApplication::processEvents();
    }
    // Empties a stepper's field with the delete key, as a user would.
    static void eraseByKeys(AmountAddOrMinusView *view)
    {
        view->field()->setFocus();
        view->field()->end(false);
        for (int i = view->field()->text().size(); i > 0; --i)
            QTest::keyClick(view->field(), Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
    // Edits a stepper's field key by key into text: deletes back to the part both share, then types the rest (an
    // emptied field would start again from the stepper's default).
    static void typeByKeys(AmountAddOrMinusView *view, const QString &text)
    {
        const QString now = view->field()->text();
        qsizetype shared = 0;
        while (shared < now.size() && shared < text.size() && now[shared] == text[shared])
            ++shared;
        view->field()->setFocus();
        view->field()->end(false);
        for (qsizetype i = now.size(); i > shared; --i)
            QTest::keyClick(view->field(), Qt::Key_Backspace);
        QTest::keyClicks(view->field(), text.mid(shared));
        QCoreApplication::processEvents();
    }
    // The text of the toast now showing over the window, empty when none.
    QString toastText() const
    {
        for (QWidget *toast : wiring->window()->findChildren<QWidget *>(QStringLiteral("toast"))) {
            if (toast->isVisible())
                return toast->findChild<QLabel *>()->text();
        }
        return {};
    }
    // The visible popup of a kind, once it has fully arrived (a sheet sits on the window's bottom edge).
    template <typename T> T *arrived(int timeoutMs = 5000) const
    {
        T *found = nullptr;
        const bool ok = QTest::qWaitFor(
            [&] {
                found = nullptr;
                for (T *popup : wiring->window()->findChildren<T *>()) {
                    if (popup->isVisible())
                        found = popup;
                }
                if (!found || found->type != 1)
                    return found != nullptr;
                return found->geometry().bottom() + 1 == found->parentWidget()->height();
            },
            timeoutMs);
        // A centred popup fades in.
        QTest::qWait(found && found->type != 1 ? 400 : 50);
        return ok ? found : nullptr;
    }
    // The cash order sheet once the symbol's price and terms came in (its submit button shows a price, the margin is
    // worked out; the two arrive apart), else nullptr.
    QuickTranscationPopup *pricedOrderSheet() const
    {
        QuickTranscationPopup *popup = nullptr;
        const bool ok = QTest::qWaitFor(
            [&] {
                popup = arrived<QuickTranscationPopup>(200);
                return popup && popup->findChild<KitButton *>(QStringLiteral("orderSubmit"))->title().contains(u'.') &&
                       popup->margin() != QStringLiteral("0");
            },
            5000);
        return ok ? popup : nullptr;
    }
    template <typename T> bool gone() const
    {
        return QTest::qWaitFor(
            [&] {
                for (T *popup : wiring->window()->findChildren<T *>()) {
                    if (popup->isVisible())
                        return false;
                }
                return true;
            },
            5000);
    }
    QuotationDetailViewController *openDetail(const QString &code)
    {
        Router::host().push(Router::host().topViewController(), QuotationDetailScreens::makeDetail(code));
        auto *page = qobject_cast<QuotationDetailViewController *>(CommonClass::topViewController());
        if (!page || !settle() || !QTest::qWaitFor([&] { return page->operationView() != nullptr; }, 5000))
            return nullptr;
        if (!QTest::qWaitFor([&] { return page->operationView()->buyButton()->isEnabled(); }, 5000))
            return nullptr;
        return page;
    }
    QStringList dealRows(AlertActionListPopupView *popup) const
    {
        QStringList rows;
        for (const ListPopupModel &row : popup->datas)
            rows << row.title + u'=' + row.desc;
        return rows;
    }
    // Closes the success summary with its close control.
    void dismissDeal()
    {
        AlertActionListPopupView *deal = arrived<AlertActionListPopupView>();
        ASSERT_NE(deal, nullptr);
        tap(deal->closeB());
        ASSERT_TRUE(gone<AlertActionListPopupView>());
    }
    std::optional<PositionModel> managed(qint64 orderId) const
    {
        for (const PositionModel &p : manager().positionArray()) {
            if (p.orderId == orderId)
                return p;
        }
        return std::nullopt;
    }
    bool screenTakesTouches() const
    {
        QWidget *top = CommonClass::topViewController();
        return top && !top->testAttribute(Qt::WA_TransparentForMouseEvents);
    }
};
