#include "OrderInAppFixture.h"

#include "base/view/keyboard/KeyboardNumberType.h"
#include "base/view/keyboard/KeyboardView.h"

#include <QPushButton>

// Typing a price into the order sheet's price fields the way a user does: a tap into the field, the on-screen keys
// or the computer's keys, deleting back to nothing and typing a new price.
namespace {

class PriceEntryInAppTest : public OrderInAppFixture
{
protected:
    struct Field
    {
        const char *label;
        const char *side;     // the popup's order kind
        const char *onSwitch; // switched on first, when set
        const char *stepper;
        const char *expected; // the expected-result line, when the row has one
    };

    static QString expectedText(QWidget *in, const char *name)
    {
        return name ? in->findChild<QLabel *>(QLatin1String(name))->text() : QString();
    }
    // A tap where a finger lands on a number: left of its middle.
    static void tapInto(ActionDisabledField *field)
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 4, field->height() / 2));
        QCoreApplication::processEvents();
    }
    static void padKey(KeyboardView *keys, KeyboardNumberType key)
    {
        QPushButton *button = keys->keyButton(key);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QCoreApplication::processEvents();
    }
    static KeyboardNumberType keyOf(QChar c)
    {
        return c == u'.' ? KeyboardNumberType::dot : KeyboardNumberType(c.digitValue());
    }
};

TEST_F(PriceEntryInAppTest, AnEmptiedPriceFieldTakesWhatIsTypedOnThePadOrTheKeys)
{
    const Field fields[] = {
        {"stop loss", "buy", "orderStopLossSwitch", "orderStopLoss", "stopLossExpected"},
        {"take profit", "buy", "orderTakeProfitSwitch", "orderTakeProfit", "takeProfitExpected"},
        {"pending price", "pending", nullptr, "orderPending", nullptr},
    };
    for (const Field &f : fields) {
        for (const bool pad : {true, false}) {
            SCOPED_TRACE(std::string(f.label) + (pad ? ", on-screen keys" : ", computer keys"));
            BridgeServices::shared().showQuickTranscationPopup(QStringLiteral("EURUSD"), QLatin1String(f.side));
            QuickTranscationPopup *popup = pricedOrderSheet();
            ASSERT_NE(popup, nullptr);
            if (f.onSwitch)
                tap(popup->findChild<QWidget *>(QLatin1String(f.onSwitch)));
            auto *stepper = popup->findChild<AmountAddOrMinusView *>(QLatin1String(f.stepper));
            ASSERT_TRUE(stepper->isVisible());
            ActionDisabledField *field = stepper->field();
            KeyboardView *keys = stepper->keyboard();
            const auto [bid, ask] = *trade->quote(QStringLiteral("EURUSD"));
            // Far enough from the market to be a valid level (or outside the pending band) whatever the price does.
            const QString price =
                QString::number(QString(f.label) == QStringLiteral("take profit") ? ask + 0.05 : bid - 0.05, 'f', 5);
            if (field->text().isEmpty())
                field->setText(QStringLiteral("1.2"));

            tapInto(field);
            ASSERT_TRUE(field->hasFocus());
            ASSERT_TRUE(keys->isVisible());
            // The keys sit over the window's bottom; the field stays above them.
            EXPECT_LE(field->mapTo(wiring->window(), QPoint(0, field->height())).y(), keys->y());
            const int length = int(field->text().size());
            for (int i = 0; i < length; ++i) {
                if (pad)
                    padKey(keys, KeyboardNumberType::deleteKey);
                else
                    QTest::keyClick(field, Qt::Key_Backspace);
            }
            EXPECT_EQ(field->text(), QString());
            if (f.expected) {
                EXPECT_TRUE(expectedText(popup, f.expected).endsWith(QStringLiteral(": --")))
                    << expectedText(popup, f.expected).toStdString();
            }

            for (const QChar c : price) {
                if (pad)
                    padKey(keys, keyOf(c));
                else
                    QTest::keyClick(field, c.toLatin1());
                // A price half typed that is no valid level yet shows no figure; one that is shows its figure.
                if (f.expected) {
                    const bool valid = stepper->value() && !field->text().endsWith(u'.');
                    EXPECT_EQ(expectedText(popup, f.expected).endsWith(QStringLiteral(": --")), !valid)
                        << field->text().toStdString() << " " << expectedText(popup, f.expected).toStdString();
                }
            }
            EXPECT_EQ(field->text(), price);
            EXPECT_TRUE(stepper->value());
            if (f.expected) {
                EXPECT_TRUE(expectedText(popup, f.expected).contains(u'$'))
                    << expectedText(popup, f.expected).toStdString();
            }
            const std::optional<QString> stored =
                QString(f.label) == QStringLiteral("stop loss")     ? popup->submitModel().stopLoss
                : QString(f.label) == QStringLiteral("take profit") ? popup->submitModel().takeProfit
                                                                    : popup->submitModel().pendingPrice;
            EXPECT_EQ(stored.value_or(QString()), price);
            Screenshots::save(wiring->window(), QStringLiteral("price-typed"));
            popup->hide();
            ASSERT_TRUE(gone<QuickTranscationPopup>());
        }
    }
}

TEST_F(PriceEntryInAppTest, ATapIntoAPriceLeavesTheCaretAtItsEnd)
{
    BridgeServices::shared().showQuickTranscationPopup(QStringLiteral("EURUSD"), QStringLiteral("buy"));
    QuickTranscationPopup *popup = pricedOrderSheet();
    ASSERT_NE(popup, nullptr);
    tap(popup->findChild<QWidget *>(QStringLiteral("orderStopLossSwitch")));
    auto *stepper = popup->findChild<AmountAddOrMinusView *>(QStringLiteral("orderStopLoss"));
    ActionDisabledField *field = stepper->field();
    const QString before = field->text();
    ASSERT_GT(before.size(), 3);
    tapInto(field);
    // The delete key takes the last digit, not one in the middle or nothing at all.
    QPushButton *erase = stepper->keyboard()->keyButton(KeyboardNumberType::deleteKey);
    QTest::mouseClick(erase, Qt::LeftButton, {}, erase->rect().center());
    EXPECT_EQ(field->text(), before.chopped(1));
    popup->hide();
    ASSERT_TRUE(gone<QuickTranscationPopup>());
}

} // namespace
