#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/view/textfield/CocoaTextField.h"
#include "base/view/textfield/CodeButton.h"
#include "extension/ui/Palette.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// One form row in a window, as the edit screens show it.
struct Row
{
    Row()
    {
        window.resize(375, 200);
        cell = new BaseHintOnBorderFieldCell(&window);
        cell->setGeometry(0, 0, 375, BaseHintOnBorderFieldCell::heightWithErrorLine());
        cell->setModel(BaseFieldCellModel{QString(), QStringLiteral("Code"), std::nullopt, {}});
        window.show();
        QApplication::setActiveWindow(&window);
        cell->field()->setFocus();
    }
    QWidget window;
    BaseHintOnBorderFieldCell *cell = nullptr;
};

} // namespace

// An edit fades the error line out whenever it comes; the outline stays red.
TEST(FormRowEdit, AnEditClearsTheErrorLineWhenEverItComes)
{
    const struct
    {
        const char *label;
        int typeAfterMs; // the error's fade-in lasts 400 ms
    } rows[] = {
        {"at once, before the fade-in has started", 0},
        {"half way through the fade-in", 150},
        {"once the error is fully shown", 600},
    };
    for (const auto &row : rows) {
        Row form;
        CocoaTextField *field = form.cell->field();
        form.cell->showError(QStringLiteral("The code is too short"));
        EXPECT_EQ(form.cell->outlineColor(), Palette::red()) << row.label;
        if (row.typeAfterMs > 0)
            QTest::qWait(row.typeAfterMs);
        QTest::keyClick(field, Qt::Key_7);
        EXPECT_FALSE(field->isErrorShown()) << row.label;
        EXPECT_EQ(form.cell->outlineColor(), Palette::red()) << row.label;
        // Long enough for any fade still running to end: the error must not come back.
        QTest::qWait(700);
        EXPECT_EQ(field->errorOpacity(), 0.0) << row.label;
        EXPECT_EQ(form.cell->outlineColor(), Palette::red()) << row.label;
    }
}

TEST(FormRowEdit, AnEditWithoutAnErrorLeavesTheRowAlone)
{
    Row form;
    QTest::keyClicks(form.cell->field(), QStringLiteral("12"));
    QTest::qWait(300);
    EXPECT_EQ(form.cell->field()->errorOpacity(), 0.0);
    EXPECT_EQ(form.cell->outlineColor(), Palette::lightBorder());
}

TEST(FormRowEdit, TheClearButtonStaysLeftOfTheCountdown)
{
    Row form;
    CocoaTextField *field = form.cell->field();
    CodeButton *code = field->addCodeButton();
    code->setEnabled(false); // counting: the button shows the seconds left
    ASSERT_TRUE(code->title().endsWith(QLatin1Char('s')));
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("123456"));
    // The row may be laid out again (rotation, keyboard): the button must keep clear after a resize too.
    for (const int width : {375, 320}) {
        form.cell->resize(width, form.cell->height());
        QApplication::processEvents();
        const QList<QToolButton *> clears = field->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(clears.isEmpty()) << "the field shows a clear button while editing";
        for (QToolButton *clear : clears) {
            EXPECT_FALSE(clear->geometry().intersects(code->geometry()))
                << width << ": clear " << clear->geometry().x() << ".." << clear->geometry().right() << ", code from "
                << code->geometry().x();
        }
        EXPECT_GE(clears.first()->geometry().x(), field->width() / 2) << width << ": still at the field's right end";
    }
    // The clear button still works where it now stands.
    QToolButton *clear = field->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly).first();
    QTest::mouseClick(clear, Qt::LeftButton, {}, clear->rect().center());
    EXPECT_TRUE(field->text().isEmpty());
}
