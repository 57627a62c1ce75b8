/*
 * Drives the stop row as a widget: one test sets it up again over typed text, the other clicks its
 * switch. buyAt supplies inputs with known results, configure carries them into the amount field
 * and the two lines of text, and the test reads all three back.
 */
#include "class/transcation/popup/QuickTranscationSLTPSwitchCell.h"
#include "support/QStringPrinter.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// A stop row set up again: what the user typed stays only while they are at it (typing, changing the lots); any
// other refresh shows the order's level. A text that is no usable number always gives way.
namespace {

StopRowInputs buyAt(const QString &level)
{
    // With level 1.08 the result is (1.08 - 1.085) x 0.1 x 100000 = -$50 and the bound 1.0848 -
    // 0.0005 = 1.0843.
    StopRowInputs in;
    in.isBuy = true;
    in.level = level;
    in.openPrice = QStringLiteral("1.08500");
    in.basePrice = QStringLiteral("1.08480");
    in.volume = QStringLiteral("0.1");
    in.contractSize = QStringLiteral("100000");
    in.exchangeRate = QStringLiteral("1");
    in.stopDistance = QStringLiteral("0.0005");
    in.tickSize = QStringLiteral("0.00001");
    in.priceScale = 5;
    return in;
}

TEST(StopRowCellTest, TypedTextOrTheLevel)
{
    struct Case
    {
        const char *label;
        QString typed;
        bool keepTypedText;
        QString shown;
    };
    const Case cases[] = {
        {"typing keeps a usable text", "1.07", true, "1.07"},
        {"another refresh shows the level", "1.07", false, "1.08"},
        {"an empty field shows the level", "", true, "1.08"},
        {"a placeholder gives way", "--", true, "1.08"},
        {"a negative text gives way", "-1", true, "1.08"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QuickTranscationSLTPSwitchCell cell(CommonSLTPType::sl);
        cell.setOn(true);
        // The text goes in before configure, because configure decides whether it stays.
        cell.amountView()->field()->setText(c.typed);
        cell.configure(buyAt(QStringLiteral("1.08")), c.keepTypedText);
        EXPECT_EQ(cell.amountView()->field()->text(), c.shown);
        EXPECT_EQ(cell.descLabel()->text(), QStringLiteral("Stop Loss <= 1.0843"));
        // The amount follows the level passed in, even where the field keeps 1.07; from 1.07 it
        // would be -$150.
        EXPECT_EQ(cell.amountDescLabel()->text(), QStringLiteral("Expected Loss: -$50.00"));
    }
}

TEST(StopRowCellTest, TheSwitchFoldsTheRowAndTellsOnce)
{
    QuickTranscationSLTPSwitchCell cell(CommonSLTPType::tp);
    QList<bool> told;
    cell.switchChangedBlock = [&told](bool on) { told.append(on); };
    // A child of a hidden widget is not visible, so the cell must be shown before the amount view
    // is tested.
    cell.show();
    EXPECT_EQ(cell.height(), 68);
    QWidget *button = cell.findChild<QWidget *>(QStringLiteral("takeProfitSwitch"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    // One entry per click: a second call for the same change would fail here.
    EXPECT_EQ(told, QList<bool>{true});
    EXPECT_TRUE(cell.isOn());
    EXPECT_EQ(cell.height(), 114);
    EXPECT_TRUE(cell.amountView()->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(told, (QList<bool>{true, false}));
    EXPECT_FALSE(cell.amountView()->isVisible());
}

} // namespace
