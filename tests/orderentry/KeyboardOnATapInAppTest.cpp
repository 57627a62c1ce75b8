#include "OrderInAppFixture.h"
#include "base/view/keyboard/KeyboardView.h"
#include "class/alert/controller/QuotationAddWarningViewController.h"
#include "class/alert/view/QuotationWarningAddView.h"
#include "class/live/controller/LiveViewController.h"
#include "class/live/view/LiveChatroomInputView.h"
#include "class/quotation/manager/QuotationManager.h"

#include <QApplication>

#include <functional>

// A keyboard comes up for a tap into its field, never for a focus the window hands out as it comes forward; a field
// being edited keeps its keyboard while the window is away; and a click into the field of a window that is not
// active is that tap.
namespace {

class KeyboardOnATapInAppTest : public OrderInAppFixture
{
protected:
    struct Opened
    {
        QWidget *field = nullptr;
        // The field's own keyboard (the number pad, or the chat's expression keyboard) is up.
        std::function<bool()> keyboardUp;
        std::function<void()> close;
    };

    // Any number pad on the window, whatever field it stands for.
    bool anyPadUp() const
    {
        for (KeyboardView *pad : wiring->window()->findChildren<KeyboardView *>()) {
            if (pad->isVisible())
                return true;
        }
        return false;
    }
    static bool padOf(AmountAddOrMinusView *stepper) { return stepper->keyboard()->isVisible(); }
    // A sheet over a symbol's page, as the user opens it there.
    Opened sheet(BasePopupView *popup, AmountAddOrMinusView *stepper)
    {
        return {stepper->field(), [stepper] { return padOf(stepper); },
                [popup] {
                    popup->hide();
                    Router::host().popToRoot(Router::host().topViewController());
                }};
    }
    static Opened pushed(QWidget *field, std::function<bool()> up)
    {
        return {field, std::move(up), [] { Router::host().popToRoot(Router::host().topViewController()); }};
    }

    Opened orderSheet()
    {
        if (!openDetail(QStringLiteral("EURUSD")))
            return {};
        BridgeServices::shared().showQuickTranscationPopup(QStringLiteral("EURUSD"), QStringLiteral("buy"));
        QuickTranscationPopup *popup = pricedOrderSheet();
        if (!popup)
            return {};
        return sheet(popup, popup->findChild<AmountAddOrMinusView *>(QStringLiteral("orderLots")));
    }
    Opened closeSheet()
    {
        if (!openDetail(QStringLiteral("EURUSD")))
            return {};
        const TradeOperations::Position held = holdEurusd();
        reloadPositions();
        const std::optional<PositionModel> position = managed(held.orderId);
        if (!position)
            return {};
        TranscationPopups::showClosePosition(*position);
        auto *popup = arrived<TradeClosePositionPopup>();
        if (!popup)
            return {};
        return sheet(popup, popup->findChild<AmountAddOrMinusView *>(QStringLiteral("closeLots")));
    }
    Opened stopsSheet()
    {
        if (!openDetail(QStringLiteral("EURUSD")))
            return {};
        TradeOperations::Position held = holdEurusd();
        book().positions.last().sl = QString::number(held.openPrice - 0.02, 'f', 5).toDouble();
        reloadPositions();
        const std::optional<PositionModel> position = managed(held.orderId);
        if (!position)
            return {};
        TranscationPopups::showPositionStops(*position);
        auto *popup = arrived<TradePositionSLTPPopup>();
        if (!popup || !popup->stopLossCell()->isOn())
            return {};
        return sheet(popup, popup->stopLossCell()->amountView());
    }
    Opened alertForm()
    {
        auto *form = new QuotationAddWarningViewController;
        form->viewModel = std::make_shared<QuotationAddWarningViewModel>();
        form->viewModel->symbol = QuotationManager::shared().findSymbol(QStringLiteral("EURUSD"));
        Router::host().push(Router::host().topViewController(), form);
        if (!settle() || !form->form())
            return {};
        AmountAddOrMinusView *stepper = form->form()->editView();
        return pushed(stepper->field(), [stepper] { return padOf(stepper); });
    }
    Opened liveChat()
    {
        auto *room = new LiveViewController;
        room->recordId = QString::number(LiveOperations::kLivingId);
        room->setType(LiveType::live);
        Router::host().push(Router::host().topViewController(), room);
        if (!settle() || !QTest::qWaitFor([&] { return room->input() != nullptr; }, 5000))
            return {};
        LiveChatroomInputView *bar = room->input();
        if (bar->freeTyping())
            return {}; // a viewer of this room gets the expression keyboard
        return pushed(bar->input(), [bar] { return bar->isKeyboardShown(); });
    }

    // The window goes to the back and comes forward again, as when the user works in another program meanwhile.
    void awayAndBack() const
    {
        QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(wiring->window());
        QTest::qWait(50);
    }
    static void clickInto(QWidget *field)
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 4, field->height() / 2));
    }
};

TEST_F(KeyboardOnATapInAppTest, TheKeyboardComesUpForATapOnly)
{
    struct Screen
    {
        const char *label;
        std::function<Opened()> open;
    };
    const Screen screens[] = {
        {"order sheet", [this] { return orderSheet(); }},
        {"close sheet", [this] { return closeSheet(); }},
        {"stop-loss and take-profit sheet", [this] { return stopsSheet(); }},
        {"alert form", [this] { return alertForm(); }},
        {"live chat", [this] { return liveChat(); }},
    };
    enum class Way { windowComesBack, click, clickThatActivates };
    const std::pair<const char *, Way> ways[] = {
        {"the window goes away and comes back", Way::windowComesBack},
        {"a click into the field", Way::click},
        {"a click into the field of a window that is not active", Way::clickThatActivates},
    };
    for (const Screen &s : screens) {
        for (const auto &[wayLabel, way] : ways) {
            SCOPED_TRACE(std::string(s.label) + ": " + wayLabel);
            const Opened opened = s.open();
            ASSERT_NE(opened.field, nullptr);
            ASSERT_FALSE(opened.keyboardUp()) << "the screen opens with no keyboard";
            ASSERT_FALSE(anyPadUp());
            switch (way) {
            case Way::windowComesBack:
                awayAndBack();
                EXPECT_FALSE(opened.keyboardUp());
                EXPECT_FALSE(anyPadUp()) << "a pad came up for a field nobody tapped";
                break;
            case Way::click:
                clickInto(opened.field);
                QTest::qWait(50);
                EXPECT_TRUE(opened.keyboardUp());
                EXPECT_TRUE(opened.field->hasFocus());
                // The field being edited keeps its keyboard and its focus while the window is away.
                awayAndBack();
                EXPECT_TRUE(opened.keyboardUp());
                EXPECT_TRUE(opened.field->hasFocus());
                break;
            case Way::clickThatActivates:
                QApplication::setActiveWindow(nullptr);
                QCoreApplication::processEvents();
                // The click brings the window forward: one click, not two.
                QApplication::setActiveWindow(wiring->window());
                clickInto(opened.field);
                QTest::qWait(50);
                EXPECT_TRUE(opened.keyboardUp());
                EXPECT_TRUE(opened.field->hasFocus());
                break;
            }
            opened.field->clearFocus();
            opened.close();
            QTest::qWait(50);
            book().positions.clear();
        }
    }
}

} // namespace
