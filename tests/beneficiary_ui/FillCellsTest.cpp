/*
 * Checks the row cells of the beneficiary forms on their own, without the app or a server. A test
 * builds a row model, shows it in a cell, sends keys or clicks, and compares what the cell reports
 * through its callback with what it displays. The cells report edits but leave the model as it
 * was, so storing a value is up to whoever set the callback.
 */
#include "base/view/KitButton.h"
#include "base/view/textfield/CocoaTextField.h"
#include "class/withdrawal/beneficiary/view/WithdrawalFillCells.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "support/QStringPrinter.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A row whose reported values are collected.
struct Reported
{
    WithdrawalFillRow row = std::make_shared<WithdrawalFillInfoCellModel>();
    QStringList values;

    // The callback captures this object's address, so a Reported has to stay where it was made and
    // outlive the typing into its cell.
    Reported(const char *text, bool canEdit = true)
    {
        row->text = QLatin1String(text);
        row->canEdit = canEdit;
        row->valueChangedBlock = [this](const QString &value) { values.append(value); };
    }
};

template <typename Cell> std::unique_ptr<Cell> shownCell(const WithdrawalFillRow &row)
{
    auto cell = std::make_unique<Cell>();
    // The model is set before the size and the show, so the cell is first seen with its content,
    // at the height its row asks for.
    cell->setModel(row);
    cell->resize(WithdrawalFillInfoCell::cellSize(*row).toSize());
    cell->show();
    return cell;
}

QColor lineColour(WithdrawalFillInfoCell *cell)
{
    return cell->line()->palette().color(QPalette::Window);
}

} // namespace

TEST(FillCells, PhoneRowSplitsAndJoinsWhatTheUserTypes)
{
    struct Case
    {
        const char *label;
        const char *stored;
        const char *button;
        const char *field;
        const char *typed;
        const char *reported;
    };
    // "81-12" splits at the hyphen, and typing 3 reports "81-123". Without a hyphen "812" stays
    // whole beside the default "+81"; typing 4 then reports "81-8124", with the plus dropped.
    const Case cases[] = {
        {"stored code and number", "81-12", "81", "12", "3", "81-123"},
        {"no hyphen: the number stays whole", "812", "+81", "812", "4", "81-8124"},
        {"empty value", "", "+81", "", "7", "81-7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Reported r(c.stored);
        r.row->cellType = WithdrawalEpayCellType::phone;
        auto cell = shownCell<WithdrawalFillPhoneCell>(r.row);
        EXPECT_EQ(cell->button()->title(), QLatin1String(c.button));
        EXPECT_EQ(cell->field()->text(), QLatin1String(c.field));
        EXPECT_TRUE(r.values.isEmpty()) << "showing a row reports nothing";
        cell->field()->setFocus();
        // Puts the cursor at the end, so that the typed digit follows the shown number.
        cell->field()->end(false);
        QTest::keyClicks(cell->field(), QLatin1String(c.typed));
        ASSERT_FALSE(r.values.isEmpty());
        EXPECT_EQ(r.values.last(), QLatin1String(c.reported));
        // The cell never writes into the row.
        EXPECT_EQ(r.row->text, QLatin1String(c.stored));
    }
}

TEST(FillCells, TextRowReportsEditsMarksErrorsAndSizesItself)
{
    Reported editable("Tokyo");
    auto cell = shownCell<WithdrawalFillInfoCell>(editable.row);
    EXPECT_EQ(cell->field()->text(), QStringLiteral("Tokyo"));
    EXPECT_EQ(lineColour(cell.get()), Palette::line());
    cell->showError();
    EXPECT_EQ(lineColour(cell.get()), Palette::red());
    EXPECT_TRUE(cell->isMarkedWrong());
    QTest::keyClicks(cell->field(), QStringLiteral("!"));
    EXPECT_EQ(editable.values, QStringList{QStringLiteral("Tokyo!")});
    EXPECT_EQ(lineColour(cell.get()), Palette::line()) << "the next edit clears the mark";

    Reported locked("TK1", false);
    locked.row->showArrow = true;
    // Marked on purpose before the new model is set, to show that setModel clears it.
    cell->showError();
    cell->setModel(locked.row);
    EXPECT_EQ(lineColour(cell.get()), Palette::line()) << "a reused cell carries no mark of its earlier row";
    EXPECT_FALSE(cell->field()->isEnabled());
    EXPECT_TRUE(cell->rightView()->isVisible());
    QTest::keyClicks(cell->field(), QStringLiteral("9"));
    EXPECT_TRUE(locked.values.isEmpty());

    WithdrawalFillInfoCellModel plain;
    EXPECT_EQ(WithdrawalFillInfoCell::cellSize(plain), QSizeF(Metrics::kScreenWidth() - 30, 80));
    plain.widthScale = 0.5;
    EXPECT_EQ(WithdrawalFillInfoCell::cellSize(plain).width(), (Metrics::kScreenWidth() - 30) / 2);
    plain.tip = QStringLiteral("One line");
    // A row without a tip is 80 high; one line of tip must add more than 9.
    EXPECT_GT(WithdrawalFillInfoCell::cellSize(plain).height(), 89);
}

TEST(FillCells, GenderRowReportsOnlyAChange)
{
    struct Case
    {
        const char *label;
        // Empty stands for no gender at all, which like any value other than exactly "FEMALE"
        // selects the male button.
        std::optional<QString> gender;
        bool femaleSelected;
    };
    const Case cases[] = {
        {"female", QStringLiteral("FEMALE"), true},
        {"male", QStringLiteral("MALE"), false},
        {"lower case is not female", QStringLiteral("female"), false},
        {"none", std::nullopt, false},
    };
    WithdrawalFillGenderCell cell;
    QStringList reported;
    cell.genderChangedBlock = [&](const QString &g) { reported.append(g); };
    cell.resize(int(Metrics::kScreenWidth() - 30), 80);
    cell.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        cell.setGender(c.gender);
        EXPECT_EQ(cell.femaleButton()->isSelected(), c.femaleSelected);
        EXPECT_EQ(cell.maleButton()->isSelected(), !c.femaleSelected);
    }
    EXPECT_TRUE(reported.isEmpty()) << "setting the gender never reports";
    // Relies on the last case having left male selected, so this click changes nothing.
    QTest::mouseClick(cell.maleButton(), Qt::LeftButton);
    EXPECT_TRUE(reported.isEmpty()) << "the selected button again";
    QTest::mouseClick(cell.femaleButton(), Qt::LeftButton);
    QTest::mouseClick(cell.maleButton(), Qt::LeftButton);
    EXPECT_EQ(reported, (QStringList{QStringLiteral("FEMALE"), QStringLiteral("MALE")}));
}
