/*
 * Drives the order sheets with synthetic clicks and keys, then compares what the sheet shows, what
 * the account manager holds and what the in-process broker's book or wire log recorded. Each test
 * starts on the fixture's empty book, fills it through a sheet or by hand, and polls, because
 * sheets, answers and prices arrive through the event loop. Where prices must go stale, the
 * simulator is stopped before the connections are dropped, and the socket has to report the symbol
 * stale before the test acts. Positions put into the book by hand reach the account manager only
 * after reloadPositions().
 */
#include "OrderInAppFixture.h"
#include "class/transcation/popup/QuickTranscationPopupTableHeader.h"
#include "platform/Localization.h"
#include "support/core/AwaitAnswer.h"

// The life of orders in the running app against the in-process broker: a market buy with stops from the symbol
// page, its stops changed, half of it closed and then the rest; a pending order placed and edited; a voucher order
// placed and closed; the close sheet following live prices and the quick-close preference.
namespace {

// Holds no state of its own. It adds the way into the voucher sheet, from which three of the tests
// below start.
class OrderLifecycleInAppTest : public OrderInAppFixture
{
protected:
    // The voucher buy sheet from XAUUSD's page (the user holds a voucher for it), once its stops are shown.
    VoucherTranscationPopup *openVoucherBuy()
    {
        QuotationDetailViewController *page = openDetail(QStringLiteral("XAUUSD"));
        // openDetail() has waited for an enabled buy button, which says nothing about the voucher
        // mode, so the mode gets a wait of its own before the tap.
        if (!page || !QTest::qWaitFor([&] { return page->operationView()->isVoucherMode(); }, 5000))
            return nullptr;
        tap(page->operationView()->buyButton());
        VoucherTranscationPopup *popup = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                // The short inner timeout lets the outer wait look again many times. A sheet that
                // is not there yet gives null, and the && then keeps the label from being read.
                popup = arrived<VoucherTranscationPopup>(200);
                return popup && !popup->findChild<QLabel *>(QStringLiteral("voucherStopLoss"))->text().isEmpty();
            },
            5000);
        // After a timeout popup may still point to a sheet whose stop loss is empty, so the wait's
        // result decides and not the pointer.
        return shown ? popup : nullptr;
    }
};

// One position goes through the whole test: bought with 0.2 lots, its stops changed, a close of
// 0.5 refused, 0.1 closed, then the remaining 0.1. Each sheet after the first edit is opened with
// a fresh managed() copy, since opened keeps the volume and stops of the moment it was read.
TEST_F(OrderLifecycleInAppTest, AMarketBuyWithStopsIsEditedThenClosedHalfThenWhole)
{
    QuotationDetailViewController *page = openDetail(QStringLiteral("EURUSD"));
    ASSERT_NE(page, nullptr);
    tap(page->operationView()->buyButton());
    QuickTranscationPopup *popup = pricedOrderSheet();
    ASSERT_NE(popup, nullptr);
    // The unchosen side reads in the secondary text on the light fill.
    auto *sell = popup->findChild<KitButton *>(QStringLiteral("orderSell"));
    auto *buy = popup->findChild<KitButton *>(QStringLiteral("orderBuy"));
    EXPECT_FALSE(sell->isSelected());
    EXPECT_EQ(sell->backgroundColor(), Palette::lightBackground());
    EXPECT_TRUE(buy->isSelected());
    EXPECT_EQ(buy->backgroundColor(), Palette::increase());
    type(popup->findChild<AmountAddOrMinusView *>(QStringLiteral("orderLots")), QStringLiteral("0.2"));

    // Stop loss on: the row opens with its range under the bid and the expected loss.
    tap(popup->findChild<QWidget *>(QStringLiteral("orderStopLossSwitch")));
    auto *stopLoss = popup->findChild<AmountAddOrMinusView *>(QStringLiteral("orderStopLoss"));
    // findChild() also finds hidden children, so a found row does not yet prove that the switch
    // opened it.
    ASSERT_TRUE(stopLoss->isVisible());
    EXPECT_EQ(stopLoss->field()->text(), popup->submitModel().stopLoss);
    EXPECT_TRUE(popup->findChild<QLabel *>(QStringLiteral("stopLossRange"))->text().startsWith("Stop Loss <= "));
    EXPECT_TRUE(popup->findChild<QLabel *>(QStringLiteral("stopLossExpected"))->text().startsWith("Expected Loss: -$"))
        << popup->findChild<QLabel *>(QStringLiteral("stopLossExpected"))->text().toStdString();
    // The quote is read once while the simulator keeps moving the price. The stops lie 0.02 away,
    // 2000 ticks of 0.00001, so small moves before the submit do not bring them near the market: a
    // bid of 1.10000 gives a stop loss of 1.08000. Five decimals matter, as the texts are later
    // compared letter by letter.
    const auto [bid, ask] = *trade->quote(QStringLiteral("EURUSD"));
    const QString sl = QString::number(bid - 0.02, 'f', 5);
    const QString tp = QString::number(ask + 0.02, 'f', 5);
    type(stopLoss, sl);
    // Take profit on: its own default above the bid; the stop loss returns to its default too.
    tap(popup->findChild<QWidget *>(QStringLiteral("orderTakeProfitSwitch")));
    EXPECT_NE(popup->submitModel().stopLoss, sl);
    EXPECT_EQ(stopLoss->field()->text(), popup->submitModel().stopLoss);
    // takeProfit is an optional, so its presence is asserted before the next line reads through
    // it.
    ASSERT_TRUE(popup->submitModel().takeProfit.has_value());
    EXPECT_GT(popup->submitModel().takeProfit->toDouble(), bid);
    // Typed a second time because the take profit switch has just replaced the first text with the
    // default.
    type(stopLoss, sl);
    type(popup->findChild<AmountAddOrMinusView *>(QStringLiteral("orderTakeProfit")), tp);
    EXPECT_TRUE(
        popup->findChild<QLabel *>(QStringLiteral("takeProfitExpected"))->text().startsWith("Expected Profit: $"));
    Screenshots::save(wiring->window(), QStringLiteral("order-popup-stops"));

    tap(popup->findChild<KitButton *>(QStringLiteral("orderSubmit")));
    // Waits for the account manager and not for the broker's book, so the order has made the full
    // way back into the app before the summary is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager().positionArray().size() == 1; }, 8000));
    AlertActionListPopupView *deal = arrived<AlertActionListPopupView>();
    ASSERT_NE(deal, nullptr);
    const QStringList rows = dealRows(deal);
    // Asserted before the rows are taken by index, since at(2) needs them to be there.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.mid(0, 2), (QStringList{"Symbol=EURUSD", "Type=BUY"}));
    // Only the start of the open price is fixed, because the order fills at a moving price. The
    // rows around it repeat the user's input and are compared whole.
    EXPECT_TRUE(rows.at(2).startsWith("Open price=1."));
    EXPECT_EQ(rows.mid(3), (QStringList{"Lot(s)=0.2", "Stop Loss=" + sl, "Take Profit=" + tp}));
    Screenshots::save(wiring->window(), QStringLiteral("deal-success"));
    dismissDeal();

    // New stops: a closer stop loss, no take profit.
    const PositionModel opened = manager().positionArray().first();
    // Compared as numbers, so that the count of decimals does not matter: 1.08 and 1.08000 are the
    // same stop.
    EXPECT_EQ(opened.sl.toDouble(), sl.toDouble());
    EXPECT_EQ(opened.tp.toDouble(), tp.toDouble());
    TranscationPopups::showPositionStops(opened);
    auto *stops = arrived<TradePositionSLTPPopup>();
    ASSERT_NE(stops, nullptr);
    EXPECT_TRUE(stops->stopLossCell()->isOn());
    EXPECT_TRUE(stops->takeProfitCell()->isOn());
    // 0.015 under the bid read before the order was opened, so 1.08500 for a bid of 1.10000:
    // nearer than the first stop at 1.08000, yet still below the price, as a buy needs.
    const QString closer = QString::number(bid - 0.015, 'f', 5);
    // This text does not outlive the next tap: switching the take profit off puts the stop loss
    // back to its default, and the checks below rely on that difference.
    type(stops->stopLossCell()->amountView(), closer);
    tap(stops->takeProfitCell()->switchView()->button());
    EXPECT_FALSE(stops->takeProfitCell()->isOn());
    EXPECT_TRUE(stops->position().tp.isEmpty());
    // Any switch returns the sides that stay on to their defaults from the live price.
    EXPECT_EQ(stops->position().sl, editDefaultStop(true, stops->position().currentPrice, opened.tickSize,
                                                    opened.priceScale, opened.limitLevel, CommonSLTPType::sl));
    // The model and the field are checked apart, since a reset of only one of them would show the
    // user another stop than the one sent.
    EXPECT_EQ(stops->stopLossCell()->amountView()->field()->text(), stops->position().sl);
    type(stops->stopLossCell()->amountView(), closer);
    Screenshots::save(wiring->window(), QStringLiteral("position-stops"));
    tap(stops->findChild<KitButton *>(QStringLiteral("sheetConfirm")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return managed(opened.orderId)->sl == closer; }, 5000));
    // A removed take profit is an empty text in the account's copy but the number 0 in the
    // broker's book.
    EXPECT_EQ(managed(opened.orderId)->tp, QString());
    EXPECT_EQ(book().positions.first().sl, closer.toDouble());
    EXPECT_EQ(book().positions.first().tp, 0);
    EXPECT_TRUE(gone<TradePositionSLTPPopup>());
    // The top page must not be left transparent to the mouse once the request is over, or the user
    // could tap nothing on it.
    EXPECT_TRUE(screenTakesTouches());

    // Lots beyond the volume first.
    TranscationPopups::showClosePosition(*managed(opened.orderId));
    auto *close = arrived<TradeClosePositionPopup>();
    ASSERT_NE(close, nullptr);
    auto *lots = close->findChild<AmountAddOrMinusView *>(QStringLiteral("closeLots"));
    // The sheet opens with the whole volume as its lots, which the last close of this test uses
    // without typing.
    EXPECT_EQ(lots->field()->text().toDouble(), 0.2);
    // Lots beyond the volume go as typed; the server's refusal is shown and the position stays whole.
    type(lots, QStringLiteral("0.5"));
    tap(close->findChild<KitButton *>(QStringLiteral("sheetConfirm")));
    // The sheet goes although the close is refused, so the refusal has to be read from the toast
    // over the window.
    EXPECT_TRUE(gone<TradeClosePositionPopup>());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return toastText() == QStringLiteral("The volume must be between 0.01 and 0.2 lots"); }, 5000));
    // Both sides are checked: neither the app's copy nor the broker's book may have taken anything
    // off the 0.2 lots.
    EXPECT_EQ(managed(opened.orderId)->volume.toDouble(), 0.2);
    EXPECT_DOUBLE_EQ(book().positions.first().volume, 0.2);
    // Polled here, because the page may take touches again only a moment after the toast appears.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screenTakesTouches(); }, 2000));

    // Half: the rest keeps its stops.
    TranscationPopups::showClosePosition(*managed(opened.orderId));
    close = arrived<TradeClosePositionPopup>();
    ASSERT_NE(close, nullptr);
    // The previous sheet is gone, and its stepper with it, so the pointer is looked up again in
    // the new sheet.
    lots = close->findChild<AmountAddOrMinusView *>(QStringLiteral("closeLots"));
    type(lots, QStringLiteral("0.1"));
    Screenshots::save(wiring->window(), QStringLiteral("close-position"));
    tap(close->findChild<KitButton *>(QStringLiteral("sheetConfirm")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return managed(opened.orderId)->volume.toDouble() == 0.1; }, 5000));
    EXPECT_EQ(managed(opened.orderId)->sl, closer) << "a partial close keeps the stops";
    // The macro allows for the last few bits, as what is left of 0.2 after 0.1 may carry a
    // rounding error.
    EXPECT_DOUBLE_EQ(book().positions.first().volume, 0.1);

    // The rest, with the lots as the sheet offers them.
    TranscationPopups::showClosePosition(*managed(opened.orderId));
    close = arrived<TradeClosePositionPopup>();
    ASSERT_NE(close, nullptr);
    tap(close->findChild<KitButton *>(QStringLiteral("sheetConfirm")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager().positionArray().isEmpty(); }, 5000));
    EXPECT_TRUE(book().positions.isEmpty());
    EXPECT_TRUE(screenTakesTouches());
}

// Places a pending buy through the bridge's entry instead of a symbol page, then edits it from a
// model built out of the broker's record. The broker's book is what the waits watch, since the
// order is no position and does not appear in positionArray().
TEST_F(OrderLifecycleInAppTest, APendingOrderIsPlacedAndEdited)
{
    BridgeServices::shared().showQuickTranscationPopup(QStringLiteral("EURUSD"), QStringLiteral("pending"));
    QuickTranscationPopup *popup = pricedOrderSheet();
    ASSERT_NE(popup, nullptr);
    const auto [bid, ask] = *trade->quote(QStringLiteral("EURUSD"));
    // 0.01 is 1000 ticks, far more than the stop level of 10 points: an ask of 1.10000 gives
    // 1.09000.
    const QString limit = QString::number(ask - 0.01, 'f', 5);
    type(popup->findChild<AmountAddOrMinusView *>(QStringLiteral("orderPending")), limit);
    tap(popup->findChild<KitButton *>(QStringLiteral("orderSubmit")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return book().pendings.size() == 1; }, 5000));
    AlertActionListPopupView *deal = arrived<AlertActionListPopupView>();
    ASSERT_NE(deal, nullptr);
    EXPECT_TRUE(dealRows(deal).contains("Pending price=" + limit));
    EXPECT_EQ(deal->actionButtons().size(), 1u) << "a pending order is never offered for publishing";
    dismissDeal();

    // The order as the pending list holds it.
    const PendingModel pending = pendingModelOf(book().pendings.first(), ask);

    QVariantMap heard;
    int notices = 0;
    auto *observerOwner = new QObject(wiring->window());
    // Registered before the sheet opens, so that no notice from the confirm can be missed. The
    // counter tells one notice from several, which the stored map alone could not.
    NotificationCenter::shared().addObserver(observerOwner, notificationName(CommonNotificationType::updatePendingList),
                                             [&](const Notification &notice) {
                                                 ++notices;
                                                 heard = notice.userInfo;
                                             });
    TranscationPopups::showPendingEdit(pending);
    auto *edit = arrived<TradePendingSLTPPopup>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->pendingView()->field()->text(), limit);
    // pendingModelOf() fills in no stops, so both rows have to start switched off.
    EXPECT_FALSE(edit->stopLossCell()->isOn());
    EXPECT_FALSE(edit->takeProfitCell()->isOn());
    // The price moves first and the stop loss follows below it: with an ask of 1.10000 the order
    // goes to 1.08000 and its stop to 1.07000. Moving the order away from the market also makes a
    // default taken from the live price differ clearly from one taken from the pending price.
    const QString moved = QString::number(ask - 0.02, 'f', 5);
    type(edit->pendingView(), moved);
    // Switched on, the stop loss starts from the live price, not from the pending price.
    tap(edit->stopLossCell()->switchView()->button());
    EXPECT_EQ(edit->pending().sl,
              editDefaultStop(true, edit->pending().currentPrice, pending.tickSize, 5, 10, CommonSLTPType::sl));
    const QString sl = QString::number(ask - 0.03, 'f', 5);
    type(edit->stopLossCell()->amountView(), sl);
    Screenshots::save(wiring->window(), QStringLiteral("pending-edit"));
    tap(edit->findChild<KitButton *>(QStringLiteral("sheetConfirm")));
    // Exact equality of doubles holds here because both sides stand for the same five-decimal
    // text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return book().pendings.first().pendingPrice == moved.toDouble(); }, 5000));
    EXPECT_EQ(book().pendings.first().sl, sl.toDouble());
    // The notice has its own wait, since the broker's book can change before the app has handled
    // the answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices == 1; }, 2000));
    EXPECT_EQ(heard.keys(), QStringList{"pending"});
    EXPECT_EQ(heard.value("pending").toMap().value("pendingPrice").toString(), moved);
    EXPECT_TRUE(gone<TradePendingSLTPPopup>());
    // The callback writes to locals of this test, so its owner goes before they do.
    delete observerOwner;
}

// The edit sheet's band surrounds the order's own price; a price typed inside it is refused by the row. Confirming
// then must not send the old price as if the change went through.
TEST_F(OrderLifecycleInAppTest, APendingPriceTypedInsideTheBandIsRefusedOnConfirm)
{
    const double ask = trade->quote(QStringLiteral("EURUSD"))->second;
    TradeOperations::Pending placed;
    placed.orderId = trade->nextOrderId();
    placed.symbol = QStringLiteral("EURUSD");
    placed.volume = 0.1;
    // The trip through text cuts the price to five decimals. A bare subtraction may leave extra
    // digits far behind the point, and the exact comparison with the book at the end would then
    // rest on them.
    placed.pendingPrice = QString::number(ask - 0.01, 'f', 5).toDouble();
    book().pendings.append(placed);
    const double limit = placed.pendingPrice;

    // With the order at 1.09000 the band runs from 1.08990 to 1.09010. The first two rows give
    // 1.09001 and 1.08991, both inside it and refused. The third gives 1.09000, the middle of the
    // band, and must still go through because it is the price the order already has.
    struct Row
    {
        const char *label;
        QString typed;
        bool refused;
    };
    // The stop distance is 10 points (0.0001): the band is the order's price +- 0.0001.
    const Row rows[] = {
        {"a tick above the order's price", QString::number(limit + 0.00001, 'f', 5), true},
        {"just inside the lower edge", QString::number(limit - 0.00009, 'f', 5), true},
        {"the order's own price typed again", QString::number(limit, 'f', 5), false},
    };
    // The accepted row has to come last: its confirm writes a stop loss into the shared book,
    // while the refused rows expect to find 0 there.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.label);
        int notices = 0;
        auto *observerOwner = new QObject(wiring->window());
        NotificationCenter::shared().addObserver(observerOwner,
                                                 notificationName(CommonNotificationType::updatePendingList),
                                                 [&](const Notification &) { ++notices; });
        // placed is a copy that the broker's changes do not touch, so each round opens the sheet
        // with the same price and no stops.
        TranscationPopups::showPendingEdit(pendingModelOf(placed, ask));
        auto *edit = arrived<TradePendingSLTPPopup>();
        ASSERT_NE(edit, nullptr);
        // Real key presses take the field's own way, whereas type() sets the text and calls the
        // block itself. From 1.09000 to 1.08991 the shared part is "1.0", so four characters are
        // deleted and "8991" is typed.
        typeByKeys(edit->pendingView(), row.typed);
        // The row may refuse the price but must not rewrite the text, or the confirm would be
        // tried with another input.
        ASSERT_EQ(edit->pendingView()->field()->text(), row.typed);
        // A stop loss under the order's price, so that the confirm has something to change either way.
        tap(edit->stopLossCell()->switchView()->button());
        typeByKeys(edit->stopLossCell()->amountView(), QString::number(limit - 0.02, 'f', 5));
        tap(edit->findChild<KitButton *>(QStringLiteral("sheetConfirm")));
        if (row.refused) {
            // Read without a wait: the refusal has to come from the sheet itself while the tap is
            // handled, not from the broker.
            EXPECT_EQ(toastText(), QStringLiteral("Invalid pending price"));
            // That nothing happens cannot be polled for, so a request or a closing sheet is given
            // 600 ms to show up before the checks.
            QTest::qWait(600);
            EXPECT_TRUE(edit->isVisible()) << "the sheet stays with the user's input";
            EXPECT_EQ(notices, 0);
            EXPECT_EQ(book().pendings.first().sl, 0) << "nothing was sent";
            edit->closeTapped();
            // The old sheet has to be gone before the next round, because arrived() takes any
            // visible popup of this type.
            ASSERT_TRUE(gone<TradePendingSLTPPopup>());
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return notices == 1; }, 5000));
            EXPECT_NE(book().pendings.first().sl, 0);
            // Only the stop loss changed; the order's price has to be exactly the one it was
            // placed with.
            EXPECT_EQ(book().pendings.first().pendingPrice, limit);
            EXPECT_TRUE(gone<TradePendingSLTPPopup>());
        }
        delete observerOwner;
    }
}

TEST_F(OrderLifecycleInAppTest, AVoucherOrderIsPlacedAndClosedWhole)
{
    VoucherTranscationPopup *popup = openVoucherBuy();
    ASSERT_NE(popup, nullptr);
    const double stopLoss = popup->findChild<QLabel *>(QStringLiteral("voucherStopLoss"))->text().toDouble();
    const double takeProfit = popup->findChild<QLabel *>(QStringLiteral("voucherTakeProfit"))->text().toDouble();
    // The voucher's stops are labels and not steppers, so they are judged only by their side of
    // the ask: below and above for a buy, the other way round for a sell.
    const double ask = trade->quote(QStringLiteral("XAUUSD"))->second;
    EXPECT_LT(stopLoss, ask);
    EXPECT_GT(takeProfit, ask);
    // A sell turns them round.
    tap(popup->findChild<KitButton *>(QStringLiteral("voucherSell")));
    EXPECT_GT(popup->findChild<QLabel *>(QStringLiteral("voucherStopLoss"))->text().toDouble(), ask);
    tap(popup->findChild<KitButton *>(QStringLiteral("voucherBuy")));
    Screenshots::save(wiring->window(), QStringLiteral("voucher-order"));
    tap(popup->findChild<KitButton *>(QStringLiteral("orderSubmit")));

    ASSERT_TRUE(QTest::qWaitFor([&] { return book().positions.size() == 1; }, 5000));
    AlertActionListPopupView *deal = arrived<AlertActionListPopupView>();
    ASSERT_NE(deal, nullptr);
    EXPECT_TRUE(dealRows(deal).contains("Stop Loss Points=300"));
    // contains() compares whole rows, so this rules out an open price row with nothing after the
    // equals sign, not a row that has a price.
    EXPECT_FALSE(dealRows(deal).contains("Open price="));
    Screenshots::save(wiring->window(), QStringLiteral("voucher-deal-success"));
    dismissDeal();
    // The broker's book already has the position; the reload brings it into the account manager,
    // whose model the close sheet needs.
    reloadPositions();
    ASSERT_EQ(manager().positionArray().size(), 1);
    const PositionModel voucher = manager().positionArray().first();
    EXPECT_EQ(voucher.tradeOpenType, QStringLiteral("VOUCHER"));

    TranscationPopups::showClosePosition(voucher);
    auto *close = arrived<TradeClosePositionPopupForVoucher>();
    ASSERT_NE(close, nullptr);
    // Without a lots stepper a voucher position can be closed only as a whole.
    EXPECT_EQ(close->findChild<AmountAddOrMinusView *>(QStringLiteral("closeLots")), nullptr);
    Screenshots::save(wiring->window(), QStringLiteral("voucher-close"));
    // Cleared just before the confirm, so that last() finds only requests made by this close.
    sandbox->api.wire().clear();
    tap(close->findChild<KitButton *>(QStringLiteral("sheetConfirm")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager().positionArray().isEmpty(); }, 5000));
    EXPECT_TRUE(book().positions.isEmpty());
    const auto sent = sandbox->api.wire().last(QStringLiteral("/voucher/trade/order/close"));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->params.value("voucherOrderNo"), voucher.voucherOrderNo);
    // The cash path is also the ending of the voucher path, so this check needs last() to tell the
    // two apart and not match by the ending.
    EXPECT_FALSE(sandbox->api.wire().last(QStringLiteral("/trade/order/close")).has_value());
    EXPECT_TRUE(screenTakesTouches());
}

// Loses the price under an open voucher sheet and submits. The refusal must come from the app
// alone: a toast on the sheet, no open request on the wire, and the sheet still there.
TEST_F(OrderLifecycleInAppTest, TheVoucherSheetRefusesAStalePriceInItsMiddle)
{
    VoucherTranscationPopup *popup = openVoucherBuy();
    ASSERT_NE(popup, nullptr);
    // The maximum profit under its caption, the amount in the large figure font.
    const QString profit = popup->findChild<QLabel *>(QStringLiteral("voucherProfit"))->text();
    // The label holds rich text, so the font size can be read from its markup.
    EXPECT_TRUE(profit.contains(QStringLiteral("font-size:24px"))) << profit.toStdString();

    sandbox->api.wire().clear();
    // The simulator stops first, since a fresh tick after a reconnect would end the stale state
    // before the tap.
    sandbox->simulator.stop();
    sandbox->broker.dropAllConnections();
    ASSERT_TRUE(QTest::qWaitFor([] { return QuotationSocket::shared().isStale(QStringLiteral("XAUUSD")); }, 5000));
    tap(popup->findChild<KitButton *>(QStringLiteral("orderSubmit")));
    QWidget *toast = nullptr;
    // Searched under the sheet and not under the window as toastText() does. The toast's geometry
    // is therefore in the sheet's coordinates and can be compared with half its height.
    for (QWidget *t : popup->findChildren<QWidget *>(QStringLiteral("toast"))) {
        if (t->isVisible())
            toast = t;
    }
    ASSERT_NE(toast, nullptr) << "the cash sheet's toast";
    EXPECT_EQ(toast->findChild<QLabel *>()->text(), localized(QStringLiteral("Deal_StalePrice")));
    EXPECT_NEAR(toast->geometry().center().y(), popup->height() / 2, 2) << "in the middle of the sheet";
    Screenshots::save(wiring->window(), QStringLiteral("voucher-order-stale"));
    // Leaves time for a request to reach the wire before its absence is checked.
    QTest::qWait(300);
    EXPECT_FALSE(sandbox->api.wire().last(QStringLiteral("/voucher/trade/order/open")).has_value());
    EXPECT_TRUE(popup->isVisible()) << "the sheet stays";
}

// The steps build on each other: the first sheet turns quick close on and leaves the position
// open, the second entry then closes it without a sheet, and the same position is put back for the
// stale price. The preference stays on until the next SetUp() turns it off.
TEST_F(OrderLifecycleInAppTest, TheCloseSheetFollowsPricesAndTheQuickClosePreference)
{
    // held is kept because the quick close empties the book and the last step needs the position
    // again.
    const TradeOperations::Position held = holdEurusd();
    reloadPositions();
    ASSERT_EQ(manager().positionArray().size(), 1);
    const PositionModel position = manager().positionArray().first();

    TranscationPopups::showClosePosition(position);
    auto *close = arrived<TradeClosePositionPopup>();
    ASSERT_NE(close, nullptr);
    auto *line = close->findChild<QLabel *>(QStringLiteral("closePriceLine"));
    EXPECT_TRUE(line->text().startsWith("Buy EURUSD "));
    // A quote of another symbol changes nothing; one of its own moves the line.
    const QString before = line->text();
    // Quotes are handed straight to the sheet. No events run between such a call and its check, so
    // a tick of the running simulator cannot get in between.
    close->didReceiveLatestQuotation(LatestQuotationModel{QStringLiteral("GBPUSD"), 0, "1.3", "1.2"});
    EXPECT_EQ(line->text(), before);
    close->didReceiveLatestQuotation(LatestQuotationModel{QStringLiteral("EURUSD"), 0, "1.50010", "1.50000"});
    // The quote carries 1.50010 as its ask and 1.50000 as its bid; the line ends with the bid, the
    // price at which a buy is closed.
    EXPECT_TRUE(line->text().endsWith(" -> 1.50000")) << line->text().toStdString();
    // Rates belong to the profit currency, not to the symbol.
    close->didReceiveLatestRate(LatestRateModel{QStringLiteral("EURUSD"), "9", "9"});
    EXPECT_EQ(close->position().profitAskExchangeRate, position.profitAskExchangeRate);
    close->didReceiveLatestRate(LatestRateModel{position.profitCurrency, "2", "2"});
    EXPECT_EQ(close->position().profitAskExchangeRate, QStringLiteral("2"));

    // The switch stores the preference at once, even when the sheet is then closed without a close.
    tap(close->findChild<QWidget *>(QStringLiteral("quickCloseSwitch")));
    EXPECT_TRUE(UserDefaults::standard().boolValue(QStringLiteral("kSettingQuickCloseKey")));
    tap(close->findChild<KitButton *>(QStringLiteral("sheetClose")));
    ASSERT_TRUE(gone<TradeClosePositionPopup>());
    // Closing the sheet leaves the position alone; only its confirm would send a close.
    EXPECT_EQ(book().positions.size(), 1);

    // With quick close on, the entry closes the whole position without a sheet.
    sandbox->api.wire().clear();
    TranscationPopups::showClosePosition(position);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager().positionArray().isEmpty(); }, 5000));
    EXPECT_TRUE(book().positions.isEmpty());
    // The request has to name the full 0.5 lots, since no sheet was there to take them from.
    EXPECT_EQ(sandbox->api.wire().last(QStringLiteral("/trade/order/close"))->params.value("volume"), "0.5");
    EXPECT_TRUE(gone<TradeClosePositionPopup>());

    // A stale price sends nothing, and the screen stays usable.
    book().positions.append(held);
    reloadPositions();
    ASSERT_EQ(manager().positionArray().size(), 1);
    sandbox->simulator.stop();
    sandbox->broker.dropAllConnections();
    ASSERT_TRUE(QTest::qWaitFor([] { return QuotationSocket::shared().isStale(QStringLiteral("EURUSD")); }, 5000));
    // Forgets the quick close sent above, which last() would otherwise find under the same path.
    sandbox->api.wire().clear();
    std::optional<bool> answered;
    TranscationOperations::closePosition(std::nullopt, manager().positionArray().first(),
                                         [&](bool ok) { answered = ok; });
    // An unset optional is not equal to false, so this also proves that the completion has run,
    // and that it did so before closePosition() returned.
    EXPECT_EQ(answered, false);
    QTest::qWait(200);
    EXPECT_FALSE(sandbox->api.wire().last(QStringLiteral("/trade/order/close")).has_value());
    EXPECT_EQ(book().positions.size(), 1);
    EXPECT_TRUE(screenTakesTouches());
}

// Uses a position that exists only as this model. Its figures agree: (1996.8 - 2000) * 0.01 lots *
// 100 gives the profit of -3.20, with commission and storage at 0.
TEST_F(OrderLifecycleInAppTest, AVoucherPositionShowsTheLossNoteWhileItLoses)
{
    PositionModel voucher;
    voucher.orderId = 1;
    voucher.voucherOrderNo = QStringLiteral("VO000009");
    voucher.tradeOpenType = QStringLiteral("VOUCHER");
    voucher.symbol = QStringLiteral("XAUUSD");
    voucher.direction = QStringLiteral("BUY");
    voucher.openPrice = QStringLiteral("2000");
    voucher.currentPrice = QStringLiteral("1996.8");
    voucher.volume = QStringLiteral("0.01");
    voucher.contractSize = QStringLiteral("100");
    voucher.profitAskExchangeRate = QStringLiteral("1");
    voucher.profitBidExchangeRate = QStringLiteral("1");
    voucher.commission = QStringLiteral("0");
    voucher.storage = QStringLiteral("0");
    voucher.profit = QStringLiteral("-3.20");
    // Still prices: the sheet shows the profit it was given until a tick comes.
    sandbox->simulator.stop();
    // Lets ticks already on their way pass before the sheet opens; one that reached it would
    // replace the given profit.
    QTest::qWait(100);
    TranscationPopups::showClosePosition(voucher);
    auto *close = arrived<TradeClosePositionPopupForVoucher>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->findChild<QLabel *>(QStringLiteral("closeProfit"))->text(), QStringLiteral("-$3.20"));
    EXPECT_TRUE(close->profitDescLabel()->isVisible());
    EXPECT_EQ(close->profitDescLabel()->text(), QStringLiteral("(Not calculated in the loss)"));
    // Prices lift the profit above zero: the note goes while the sheet stays.
    close->didReceiveLatestQuotation(LatestQuotationModel{QStringLiteral("XAUUSD"), 0, "2010.2", "2010"});
    // At the bid of 2010 the profit is (2010 - 2000) * 0.01 * 100 = 10, so the note about a loss
    // no longer applies.
    EXPECT_FALSE(close->profitDescLabel()->isVisible());
    tap(close->findChild<KitButton *>(QStringLiteral("sheetClose")));
    EXPECT_TRUE(gone<TradeClosePositionPopupForVoucher>());
}

// Sends the requests directly, past the limits and checks of the sheets, to show that the broker
// itself refuses them. The second part then takes one such edit through the app's own operation.
TEST_F(OrderLifecycleInAppTest, TheBrokerRefusesWhatAPositionCannotGive)
{
    const TradeOperations::Position held = holdEurusd();
    const QString id = QString::number(held.orderId);
    const QString bid = QString::number(trade->quote(held.symbol)->first, 'f', 5);
    TranscationSubmitModel passedStop;
    passedStop.symbolCode = held.symbol;
    passedStop.lots = QStringLiteral("0.1");
    // 1.9 lies above the market, so for a buy the price is already under this stop loss at the
    // moment of opening.
    passedStop.stopLoss = QStringLiteral("1.9");
    struct Case
    {
        const char *label;
        ORVNetwork target;
    };
    // The position holds 0.5 lots and volumes go in steps of 0.01, so 0.6 is too much and 0.015
    // falls between two steps. In updateOrder() the stop loss comes before the take profit, and an
    // empty text leaves that side out.
    const Case cases[] = {
        {"more lots than held", ORVNetwork::closeOrder(id, "0.6", bid)},
        {"lots off the step", ORVNetwork::closeOrder(id, "0.015", bid)},
        {"no lots", ORVNetwork::closeOrder(id, "0", bid)},
        {"another order", ORVNetwork::closeOrder("1", "0.1", bid)},
        {"a buy's stop loss above the price", ORVNetwork::updateOrder(id, "1.9", "")},
        {"a buy's take profit below the price", ORVNetwork::updateOrder(id, "", "0.5")},
        {"a voucher close of a cash order", ORVNetwork::closeVoucherOrder("VO999999")},
        {"a new buy whose stop loss the price has passed", ORVNetwork::openOrder(passedStop, QString())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const auto answer = awaitAnswer<CommonResponse>(c.target);
        // An answer has to arrive for each case, so a lost connection cannot pass for a refusal;
        // the code inside the answer is what says no.
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->code, 400);
    }
    // Checked once after the loop, because a change let through by one case would still show in
    // the book.
    ASSERT_EQ(book().positions.size(), 1);
    EXPECT_DOUBLE_EQ(book().positions.first().volume, 0.5);
    EXPECT_EQ(book().positions.first().sl, 0);

    // A refused edit leaves the account's copy as it was and the screen usable.
    reloadPositions();
    // A copy, so the wrong stop loss does not touch the manager's list, which the check at the end
    // relies on.
    PositionModel wrong = manager().positionArray().first();
    wrong.sl = QStringLiteral("1.9");
    // Shared with the completion: one that comes after the wait gave up must find it still there.
    auto answered = std::make_shared<std::optional<bool>>();
    TranscationOperations::updatePositionStops(wrong, [answered](bool ok) { *answered = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered->has_value(); }, 15000));
    // The first star goes through the shared pointer, the second reads the optional, which the
    // wait above has shown to be set.
    EXPECT_FALSE(**answered);
    EXPECT_TRUE(manager().positionArray().first().sl.isEmpty());
    EXPECT_TRUE(screenTakesTouches());
}

} // namespace

namespace {

// While the channel is down the sheets' prices may have moved: the bid/ask line, the chosen side and the submit
// button turn grey, and the symbol's first fresh tick gives them their colours back.
TEST_F(OrderLifecycleInAppTest, TheSheetsGreyStalePricesUntilAFreshTick)
{
    // Both sheets are handled through their common OrderSheet type, so one loop body checks them.
    // open returns null when its sheet did not come up.
    struct Case
    {
        const char *label;
        const char *symbol;
        std::function<OrderSheet *()> open;
    };
    const Case cases[] = {
        {"cash", "EURUSD",
         [this]() -> OrderSheet * {
             QuotationDetailViewController *page = openDetail(QStringLiteral("EURUSD"));
             if (!page)
                 return nullptr;
             tap(page->operationView()->buyButton());
             return pricedOrderSheet();
         }},
        {"voucher", "XAUUSD", [this]() -> OrderSheet * { return openVoucherBuy(); }},
    };
    // The label keeps its colours in its markup, so the grey is looked for as its #AARRGGBB name,
    // whatever the case of the letters.
    const QString grey = Palette::staleText().name(QColor::HexArgb);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString symbol = QString::fromLatin1(c.symbol);
        OrderSheet *sheet = c.open();
        ASSERT_NE(sheet, nullptr);
        QLabel *askBid = sheet->header()->askBidLabel();
        KitButton *buy = sheet->header()->buyButton();
        auto *submit = sheet->findChild<KitButton *>(QStringLiteral("orderSubmit"));
        EXPECT_FALSE(askBid->text().contains(grey, Qt::CaseInsensitive));
        EXPECT_EQ(buy->backgroundColor(), Palette::increase());
        EXPECT_EQ(submit->backgroundColor(), Palette::increase());

        sandbox->simulator.stop();
        sandbox->broker.dropAllConnections();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QuotationSocket::shared().isStale(symbol); }, 5000));
        // The socket's stale flag and the sheet's new colours need not come in the same step, so
        // queued events are worked off before the colours are read.
        QCoreApplication::processEvents();
        EXPECT_TRUE(askBid->text().contains(grey, Qt::CaseInsensitive)) << askBid->text().toStdString();
        EXPECT_FALSE(askBid->text().contains(Palette::increase().name(QColor::HexArgb), Qt::CaseInsensitive));
        EXPECT_EQ(buy->backgroundColor(), Palette::staleText());
        EXPECT_EQ(submit->backgroundColor(), Palette::staleText());
        Screenshots::save(wiring->window(), QStringLiteral("order-sheet-stale-%1").arg(QLatin1String(c.label)));

        sandbox->simulator.start(15, 1000);
        // The wait is longer than the one for going stale, since the client has to be connected
        // again and then receive a tick for this very symbol.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !QuotationSocket::shared().isStale(symbol); }, 20000));
        QCoreApplication::processEvents();
        EXPECT_FALSE(askBid->text().contains(grey, Qt::CaseInsensitive));
        EXPECT_EQ(buy->backgroundColor(), Palette::increase());
        EXPECT_EQ(submit->backgroundColor(), Palette::increase());
        // The next round needs a clean start: the sheet is hidden and the tab goes back to its
        // root page without animation, so the second symbol's page does not open on top of the
        // first.
        sheet->hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->isVisible(); }, 3000));
        tabs->selectedViewController()->popToRootViewController(false);
        ASSERT_TRUE(settle());
    }
}

} // namespace
