#include "OrderInAppFixture.h"

#include "QuoteSimulator.h"
#include "StompBroker.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

// What the order sheets refuse and the figures they show, in the running app against the in-process broker: a
// stop switched on with an emptied field, stop limits and expected results that follow the live price, a default
// take profit beyond the market, and the summary of a filled order.
namespace {

class OrderFiguresInAppTest : public OrderInAppFixture
{
protected:
    void TearDown() override
    {
        session->autoFollowFlag = false;
        OrderInAppFixture::TearDown();
    }
    // Stops the random walk and sends one quote of the symbol, as the market channel would.
    void quote(const QString &symbol, double bid, double ask, int decimals)
    {
        sandbox->simulator.stop();
        for (const QuoteSimulator::Instrument &instrument : sandbox->simulator.instruments()) {
            if (instrument.symbol != symbol)
                continue;
            const QJsonObject body{{QStringLiteral("s"), symbol},
                                   {QStringLiteral("t"), double(QDateTime::currentMSecsSinceEpoch())},
                                   {QStringLiteral("a"), QString::number(ask, 'f', decimals)},
                                   {QStringLiteral("b"), QString::number(bid, 'f', decimals)}};
            sandbox->broker.publish(StompBroker::MarketEndpoint, QuoteSimulator::quoteDestination(instrument),
                                    QJsonDocument(body).toJson(QJsonDocument::Compact));
        }
    }
    // The sheet shows the ask on its buy button once the quote has come in.
    bool shows(QuickTranscationPopup *popup, const QString &ask) const
    {
        return QTest::qWaitFor(
            [&] { return popup->findChild<KitButton *>(QStringLiteral("orderSubmit"))->title().endsWith(ask); }, 3000);
    }
    QString label(QWidget *in, const char *name) const { return in->findChild<QLabel *>(QLatin1String(name))->text(); }
    QuickTranscationPopup *openOrder(const QString &symbol, const QString &side)
    {
        BridgeServices::shared().showQuickTranscationPopup(symbol, side);
        return pricedOrderSheet();
    }
};

TEST_F(OrderFiguresInAppTest, AStopSwitchedOnWithAnEmptiedFieldIsRefusedInEveryPopup)
{
    const auto [bid, ask] = *trade->quote(QStringLiteral("EURUSD"));
    const QString pendingAt = QString::number(ask - 0.02, 'f', 5);
    struct Case
    {
        const char *label;
        // Opens the popup, switches the stop on, empties it and taps the popup's submit button.
        std::function<void()> act;
        QString toast;
        // Nothing went to the broker.
        std::function<bool()> nothingSent;
    };
    const auto orderSheet = [this](const char *stopSwitch, const char *stepper) {
        return [this, stopSwitch, stepper] {
            QuickTranscationPopup *popup = openOrder(QStringLiteral("EURUSD"), QStringLiteral("buy"));
            ASSERT_NE(popup, nullptr);
            tap(popup->findChild<QWidget *>(QLatin1String(stopSwitch)));
            auto *stop = popup->findChild<AmountAddOrMinusView *>(QLatin1String(stepper));
            ASSERT_TRUE(stop->isVisible());
            eraseByKeys(stop);
            tap(popup->findChild<KitButton *>(QStringLiteral("orderSubmit")));
        };
    };
    const auto stopsSheet = [this](auto *sheet, bool stopLoss) {
        ASSERT_NE(sheet, nullptr);
        QuickTranscationSLTPSwitchCell *cell = stopLoss ? sheet->stopLossCell() : sheet->takeProfitCell();
        tap(cell->switchView()->button());
        ASSERT_TRUE(cell->isOn());
        eraseByKeys(cell->amountView());
        tap(sheet->template findChild<KitButton *>(QStringLiteral("sheetConfirm")));
    };
    const Case cases[] = {
        {"order sheet, stop loss", orderSheet("orderStopLossSwitch", "orderStopLoss"), "Invalid stop loss",
         [this] { return book().positions.isEmpty(); }},
        {"order sheet, take profit", orderSheet("orderTakeProfitSwitch", "orderTakeProfit"), "Invalid take profit",
         [this] { return book().positions.isEmpty(); }},
        {"position stops, stop loss",
         [&] {
             const TradeOperations::Position held = holdEurusd();
             reloadPositions();
             TranscationPopups::showPositionStops(*managed(held.orderId));
             stopsSheet(arrived<TradePositionSLTPPopup>(), true);
         },
         "Invalid stop loss", [this] { return book().positions.first().sl == 0; }},
        {"pending edit, take profit",
         [&] {
             TradeOperations::Pending placed;
             placed.orderId = trade->nextOrderId();
             placed.symbol = QStringLiteral("EURUSD");
             placed.buy = true;
             placed.volume = 0.1;
             placed.pendingPrice = pendingAt.toDouble();
             book().pendings.append(placed);
             PendingModel pending;
             pending.orderId = placed.orderId;
             pending.symbol = placed.symbol;
             pending.direction = QStringLiteral("BUY");
             pending.volume = QStringLiteral("0.1");
             pending.pendingPrice = pendingAt;
             pending.currentPrice = QString::number(ask, 'f', 5);
             pending.tickSize = QStringLiteral("0.00001");
             pending.priceScale = 5;
             pending.limitLevel = 10;
             pending.contractSize = QStringLiteral("100000");
             pending.finishDecoding();
             TranscationPopups::showPendingEdit(pending);
             stopsSheet(arrived<TradePendingSLTPPopup>(), false);
         },
         "Invalid take profit", [this] { return book().pendings.first().tp == 0; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        book().positions.clear();
        book().pendings.clear();
        c.act();
        EXPECT_EQ(toastText(), c.toast);
        QTest::qWait(300);
        EXPECT_TRUE(c.nothingSent());
        Screenshots::save(wiring->window(), QStringLiteral("refused-empty-stop"));
        // The popup stays for the user to mend; it is closed here for the next case.
        for (TradeSheet *sheet : wiring->window()->findChildren<TradeSheet *>())
            sheet->hide();
        ASSERT_TRUE(gone<TradeSheet>());
    }
}

TEST_F(OrderFiguresInAppTest, StopRowsFollowTheLivePriceAndAnEmptyStopShowsNoFigure)
{
    QuickTranscationPopup *popup = openOrder(QStringLiteral("EURUSD"), QStringLiteral("buy"));
    ASSERT_NE(popup, nullptr);
    quote(QStringLiteral("EURUSD"), 1.08500, 1.08512, 5);
    ASSERT_TRUE(shows(popup, QStringLiteral("1.08512")));
    tap(popup->findChild<QWidget *>(QStringLiteral("orderStopLossSwitch")));
    // Switched on at this quote: 15 points under the bid, its limit 10 points under it.
    EXPECT_EQ(popup->submitModel().stopLoss, QStringLiteral("1.08485"));
    EXPECT_EQ(label(popup, "stopLossRange"), QStringLiteral("Stop Loss <= 1.0849"));
    const QString lossBefore = label(popup, "stopLossExpected");

    // The market moves: the limit and the expected loss move with it, the level stays.
    quote(QStringLiteral("EURUSD"), 1.08600, 1.08612, 5);
    ASSERT_TRUE(shows(popup, QStringLiteral("1.08612")));
    EXPECT_EQ(label(popup, "stopLossRange"), QStringLiteral("Stop Loss <= 1.0859"));
    EXPECT_EQ(popup->submitModel().stopLoss, QStringLiteral("1.08485"));
    EXPECT_EQ(label(popup, "stopLossExpected"), QStringLiteral("Expected Loss: -$1.27"));
    EXPECT_NE(label(popup, "stopLossExpected"), lossBefore);

    // An emptied stop has no expected figure, whatever refreshes the row.
    auto *stopLoss = popup->findChild<AmountAddOrMinusView *>(QStringLiteral("orderStopLoss"));
    eraseByKeys(stopLoss);
    stopLoss->field()->clearFocus();
    quote(QStringLiteral("EURUSD"), 1.08610, 1.08622, 5);
    ASSERT_TRUE(shows(popup, QStringLiteral("1.08622")));
    EXPECT_EQ(stopLoss->field()->text(), QString());
    EXPECT_EQ(label(popup, "stopLossExpected"), QStringLiteral("Expected Loss: --"));
}

TEST_F(OrderFiguresInAppTest, ADefaultTakeProfitLiesBeyondThePriceTheOrderOpensAt)
{
    // Gold's spread (0.35) is wider than 1.5 stop levels (0.15): measured from the bid the take profit would lose.
    struct Case
    {
        const char *label;
        const char *side;
        bool beyondAsk;
    };
    const Case cases[] = {{"buy: above the ask", "buy", true}, {"sell: under the bid", "sell", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QuickTranscationPopup *popup = openOrder(QStringLiteral("XAUUSD"), QLatin1String(c.side));
        ASSERT_NE(popup, nullptr);
        quote(QStringLiteral("XAUUSD"), 2345.00, 2345.35, 2);
        ASSERT_TRUE(shows(popup, c.beyondAsk ? QStringLiteral("2345.35") : QStringLiteral("2345.00")));
        tap(popup->findChild<QWidget *>(QStringLiteral("orderTakeProfitSwitch")));
        ASSERT_TRUE(popup->submitModel().takeProfit.has_value());
        const double tp = popup->submitModel().takeProfit->toDouble();
        if (c.beyondAsk)
            EXPECT_GT(tp, 2345.35);
        else
            EXPECT_LT(tp, 2345.00);
        EXPECT_TRUE(label(popup, "takeProfitExpected").startsWith(QStringLiteral("Expected Profit: $")))
            << label(popup, "takeProfitExpected").toStdString();
        Screenshots::save(wiring->window(), QStringLiteral("order-popup-take-profit"));
        popup->hide();
        ASSERT_TRUE(gone<QuickTranscationPopup>());
        sandbox->simulator.start(15, 1000);
    }
}

TEST_F(OrderFiguresInAppTest, TheSummaryShowsTheFillAndOffersNoPostToAutoFollowers)
{
    struct Case
    {
        const char *label;
        bool autoFollow;
        std::size_t buttons;
    };
    const Case cases[] = {{"a user who publishes by hand: View the Record and Post", false, 2},
                          {"a user who auto-follows: View the Record only", true, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        book().positions.clear();
        session->autoFollowFlag = c.autoFollow;
        QuickTranscationPopup *popup = openOrder(QStringLiteral("EURUSD"), QStringLiteral("buy"));
        ASSERT_NE(popup, nullptr);
        tap(popup->findChild<KitButton *>(QStringLiteral("orderSubmit")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return book().positions.size() == 1; }, 8000));
        AlertActionListPopupView *deal = arrived<AlertActionListPopupView>();
        ASSERT_NE(deal, nullptr);
        // The open price is the fill (the ask), not the bid the order carried.
        const QString filled = QString::number(book().positions.first().openPrice, 'f', 5);
        EXPECT_TRUE(dealRows(deal).contains("Open price=" + filled)) << dealRows(deal).join(u' ').toStdString();
        EXPECT_EQ(deal->actionButtons().size(), c.buttons);
        dismissDeal();
    }
}

// A large account: its free margin draws smaller in the room left of the submit button, which keeps its place 15
// from the sheet's right edge, with the cash lines ending at least 10 before it.
TEST_F(OrderFiguresInAppTest, ALargeFreeMarginKeepsTheSubmitButtonOnTheSheet)
{
    struct Restore
    {
        Ledger &book;
        const double was;
        ~Restore() { book.setBalance(was); }
    } restore{*book().ledger, book().ledger->balance()};
    book().ledger->setBalance(1234567.89);
    std::optional<bool> loaded;
    manager().loadCapital([&](bool ok) { loaded = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.has_value(); }, 5000) && *loaded);
    QuickTranscationPopup *popup = openOrder(QStringLiteral("EURUSD"), QStringLiteral("buy"));
    ASSERT_NE(popup, nullptr);
    auto *submit = popup->findChild<KitButton *>(QStringLiteral("orderSubmit"));
    QLabel *freeMargin = nullptr;
    for (QLabel *label : popup->findChildren<QLabel *>()) {
        if (label->text().contains(QStringLiteral("1234567.89")))
            freeMargin = label;
    }
    ASSERT_NE(freeMargin, nullptr) << "the free margin line shows the account's amount";
    const QRect button(submit->mapTo(popup, QPoint()), submit->size());
    const QRect line(freeMargin->mapTo(popup, QPoint()), freeMargin->size());
    EXPECT_EQ(popup->width() - button.x() - button.width(), 15);
    EXPECT_LE(line.x() + line.width() + 10, button.x());
    EXPECT_LE(freeMargin->sizeHint().width(), freeMargin->width()) << freeMargin->text().toStdString();
}

} // namespace
