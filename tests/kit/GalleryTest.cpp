/*
 * Two phone-sized pages of fields and rows, and a window with the number keyboard, are built by
 * hand and handed to Screenshots::save(). The pages are stacked by a running y: a widget is placed
 * at y, then y grows by the room it needs, so inserting one moves those below it. Children belong
 * to their window, which sits on the stack and deletes them when the test ends. Focus and errors
 * are applied after show(), followed by a short wait. Few values are asserted; the pictures are
 * meant for the eye.
 */
#include "support/Screenshots.h"

#include "base/cell/BaseTextCell.h"
#include "base/cell/BaseTextSwitchCell.h"
#include "base/cell/form/BaseHintOnBorderFieldCell.h"
#include "base/cell/setting/BaseSectionHeaderView.h"
#include "base/cell/setting/BaseTextContainerCell.h"
#include "base/cell/setting/BaseTextContainerIndicatorCell.h"
#include "base/cell/setting/BaseTextIndicatorCell.h"
#include "base/cell/setting/BaseTextSelectionCell.h"
#include "base/cell/setting/BaseTextSwitchContainerCell.h"
#include "base/view/DashView.h"
#include "base/view/ImageTextView.h"
#include "base/view/KitIcons.h"
#include "base/view/form/FormView.h"
#include "base/view/keyboard/KeyboardView.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/selected/CommonSelectedView.h"
#include "base/view/switch/SwitchTextView.h"
#include "base/view/textfield/BaseTipTextField.h"
#include "base/view/textfield/CocoaTextField.h"
#include "base/view/view/HorizonalTitleValueView.h"
#include "base/view/view/TitleValueLabelView.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "tool/segment/view/CommonSegmentView.h"
#include "tool/segment/view/CommonSegmentViewForRank.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The label spans x 4 to 371, leaving 4 points on both sides of a 375-point page. y is taken by
// value, so the caller must advance it; the callers add 12 or 16. The parent deletes the label.
QLabel *caption(QWidget *parent, const QString &text, int y)
{
    auto *label = new QLabel(text, parent);
    label->setFont(Fonts::system(10));
    label->setGeometry(4, y, 367, 12);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Palette::subText());
    label->setPalette(pal);
    return label;
}

// Cell needs a constructor taking an identifier and a parent, plus setupIfNeeded(), titleLabel()
// and contentLabel(). Setup runs before the labels are touched. Returning the concrete type lets a
// caller go on to type-specific state, such as setSelectFlag().
template <typename Cell> Cell *row(QWidget *parent, int y, const QString &title, const QString &content)
{
    auto *cell = new Cell(QStringLiteral("gallery"), parent);
    cell->setupIfNeeded();
    cell->setGeometry(0, y, 375, 44);
    cell->titleLabel()->setText(title);
    cell->contentLabel()->setText(content);
    return cell;
}

} // namespace

// Every field and row kind in its states, on one phone-sized page for a look.
TEST(Gallery, FieldsAndRows)
{
    QWidget fields;
    fields.resize(375, 812);
    fields.setAutoFillBackground(true);
    QPalette pal = fields.palette();
    pal.setColor(QPalette::Window, Palette::lightBackground());
    fields.setPalette(pal);

    int y = 4;
    caption(&fields, QStringLiteral("CocoaTextField: empty / filled / focused / error / disabled"), y);
    y += 16;
    // Captures y by reference, so a call also moves the next widget down. From y 20 the five
    // fields land at 20, 78, 136, 194 and 270: the one after Phone is 76 lower, not 58. The choice
    // hangs on the hint text, so renaming Phone loses the room for its error.
    const auto standard = [&](const QString &hint, const QString &text) {
        auto *field = CocoaTextField::makeStandardField(&fields);
        field->setGeometry(15, y, 345, 50);
        field->setPlaceholder(hint);
        field->setText(text);
        y += hint == QStringLiteral("Phone") ? 76 : 58; // room for the error line under it
        return field;
    };
    standard(QStringLiteral("E-mail"), QString());
    standard(QStringLiteral("Nickname"), QStringLiteral("Trader Joe"));
    CocoaTextField *focused = standard(QStringLiteral("Password"), QString());
    CocoaTextField *error = standard(QStringLiteral("Phone"), QStringLiteral("12"));
    CocoaTextField *disabled = standard(QStringLiteral("Region"), QStringLiteral("Europe"));
    disabled->setEnabled(false);
    y += 6;
    caption(&fields, QStringLiteral("Form field cell (hint on border): empty / filled with unit / error"), y);
    y += 12;
    auto *cellEmpty = new BaseHintOnBorderFieldCell(&fields);
    cellEmpty->setGeometry(0, y, 375, 78);
    // The model's leading values are the text, the hint and an optional unit; std::nullopt leaves
    // the unit out.
    cellEmpty->setModel(BaseFieldCellModel{QString(), QStringLiteral("Nickname"), std::nullopt, {}});
    y += 78;
    auto *cellFilled = new BaseHintOnBorderFieldCell(&fields);
    cellFilled->setGeometry(0, y, 375, 78);
    cellFilled->setModel(
        BaseFieldCellModel{QStringLiteral("250"), QStringLiteral("Amount"), QStringLiteral("USD"), {}});
    y += 78;
    auto *cellError = new BaseHintOnBorderFieldCell(&fields);
    cellError->setGeometry(0, y, 375, BaseHintOnBorderFieldCell::heightWithErrorLine());
    cellError->setModel(BaseFieldCellModel{QStringLiteral("abc@"), QStringLiteral("E-mail"), std::nullopt, {}});
    y += BaseHintOnBorderFieldCell::heightWithErrorLine() + 4;
    caption(&fields, QStringLiteral("Tip money field / amount stepper (empty, value, disabled)"), y);
    y += 16;
    auto *tip = new BaseTipTextField(&fields);
    tip->tipLabel()->setText(QStringLiteral("Minimum deposit 50 USD, maximum 10,000 USD per transfer."));
    tip->setGeometry(0, y, 375, 80);
    // sizeHint() replaces the 375 by 80 size set above and is read after the tip text is in place;
    // the position stays.
    tip->resize(tip->sizeHint());
    tip->field()->setText(QStringLiteral("120.5"));
    y += 84;
    // Stepper 0 stays empty, 1 gets a value, 2 gets a value and is disabled. The x positions are
    // 15, 135 and 255, so the last one ends at 353, inside the page.
    for (int i = 0; i < 3; ++i) {
        auto *stepper = new AmountAddOrMinusView(&fields);
        stepper->setGeometry(15 + i * 120, y, 98, 18);
        stepper->setupUI();
        if (i > 0)
            stepper->field()->setText(QStringLiteral("0.12"));
        if (i == 2)
            stepper->setEnabled(false);
    }
    y += 30;
    caption(&fields, QStringLiteral("Edge labels and direction tags"), y);
    y += 16;
    auto *buy = EdgeLabel::directionLabel(CommonTranscationType::buy(), std::nullopt, &fields);
    buy->move(15, y);
    auto *sell = EdgeLabel::directionLabel(CommonTranscationType::sell(), std::nullopt, &fields);
    sell->move(60, y);
    auto *pending =
        EdgeLabel::directionLabel(CommonTranscationType::pending(true), QStringLiteral("Buy Limit"), &fields);
    pending->move(105, y);

    fields.show();
    // Qt gives keyboard focus to a widget only in the active window, so activation precedes
    // setFocus().
    QApplication::setActiveWindow(&fields);
    focused->setFocus();
    error->showError(QStringLiteral("Enter a valid phone number"));
    cellError->showError(QStringLiteral("Invalid e-mail address"));
    QTest::qWait(450); // let the error fade in and the hint float before the picture
    const QString fieldsPath = Screenshots::save(&fields, QStringLiteral("kit_gallery_fields"));
    // The path is checked only when a screenshot directory is configured; without one, the test
    // passes whatever save() returns.
    if (!qEnvironmentVariableIsEmpty("ORV_SCREENSHOT_DIR")) {
        EXPECT_FALSE(fieldsPath.isEmpty());
    }

    QWidget rows;
    rows.resize(375, 812);
    rows.setAutoFillBackground(true);
    rows.setPalette(pal);
    // y starts again for the second page: after the 26-point header, the 44-point rows lie at 26,
    // 70, 114 and so on with no gaps.
    y = 0;
    auto *header = new BaseSectionHeaderView(QStringLiteral("Subscribe"), 26, &rows);
    header->move(0, y);
    y += 26;
    row<BaseTextCell>(&rows, y, QStringLiteral("Account"), QStringLiteral("80012345"));
    y += 44;
    row<BaseTextCell>(&rows, y, QStringLiteral("Empty content"), QString());
    y += 44;
    row<BaseTextIndicatorCell>(&rows, y, QStringLiteral("Language"), QStringLiteral("English"));
    y += 44;
    row<BaseTextIndicatorCell>(&rows, y, QStringLiteral("About us"), QString());
    y += 44;
    row<BaseTextContainerCell>(&rows, y, QStringLiteral("Version"), QStringLiteral("1.0.0"));
    y += 44;
    row<BaseTextContainerIndicatorCell>(&rows, y, QStringLiteral("Rise/fall colour"), QStringLiteral("Green up"));
    y += 44;
    row<BaseTextSelectionCell>(&rows, y, QStringLiteral("English"), QString())->setSelectFlag(true);
    y += 44;
    row<BaseTextSelectionCell>(&rows, y, QStringLiteral("Deutsch"), QString());
    y += 44;
    // The switch cells bypass row() since their title and on/off state arrive together through
    // setModel().
    auto *switchOn = new BaseTextSwitchCell(QStringLiteral("BaseTextSwitchCell"), &rows);
    switchOn->setupIfNeeded();
    switchOn->setGeometry(0, y, 375, 44);
    switchOn->setModel(BaseCellSwitchModel{QStringLiteral("Market analysis"), true, {}, {}, {}});
    y += 44;
    auto *switchOff = new BaseTextSwitchContainerCell(QStringLiteral("BaseTextSwitchContainerCell"), &rows);
    switchOff->setupIfNeeded();
    switchOff->setGeometry(0, y, 375, 44);
    switchOff->setModel(BaseCellSwitchModel{QStringLiteral("Screen Always On"), false, {}, {}, {}});
    y += 50;
    auto *reminder =
        new SwitchTextView(QStringLiteral("Reminder"), Palette::text(), Fonts::system(14), false, false, &rows);
    reminder->move(15, y);
    auto *reminderOn =
        new SwitchTextView(QStringLiteral("Reminder"), Palette::text(), Fonts::system(14), true, true, &rows);
    reminderOn->move(150, y);
    y += 28;
    auto *chips = new CommonSelectedView(QRect(0, y, 375, 42), &rows);
    // reloadData() comes after the assignment so that it works on these two chips.
    chips->datas = {{QStringLiteral("Cash"), true}, {QStringLiteral("Voucher"), false}};
    chips->reloadData();
    y += 50;
    auto *segment = new CommonSegmentView(QRect(15, y, 133, 38), {QStringLiteral("Market"), QStringLiteral("Pending")},
                                          9, 8, 2, 2, 2, &rows);
    segment->move(15, y);
    auto *rank = new CommonSegmentViewForRank(&rows);
    rank->values = {QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month")};
    rank->setupUI();
    rank->move(170, y + 6);
    y += 46;
    auto *kline = new CommonSegmentView(QRect(15, y, 345, 40), {"1m", "5m", "15m", "30m", "1h", "4h", "1d", "1w"}, 15,
                                        9, 10, 8.5, 10, &rows);
    // Counted from zero, 6 is the 1d entry. updateSelection() follows the direct write to
    // selectIndex.
    kline->selectIndex = 6;
    kline->updateSelection();
    y += 48;
    auto *pair = new HorizonalTitleValueView(QStringLiteral("Margin"), QStringLiteral("1,024.50"), true,
                                             Palette::subText(), Palette::text(), Fonts::system(12), Fonts::din(14), 10,
                                             Qt::AlignLeft, Qt::AlignRight, std::nullopt, std::nullopt, &rows);
    // The pair ends at x 175, the stack starts at 200 and the icon at 290, so the three share one
    // band and y advances once for them.
    pair->setGeometry(15, y, 160, 20);
    auto *stack = new TitleValueLabelView(QStringLiteral("Profit"), QStringLiteral("+12.30"), Palette::subText(),
                                          Palette::increase(), Fonts::system(12), Fonts::din(16), 4, 0, Qt::AlignLeft,
                                          Qt::AlignLeft, &rows);
    stack->move(200, y);
    auto *icon =
        new ImageTextView(KitIcons::pixmap(QStringLiteral("icon_selected"), QSize(13, 13)), QStringLiteral("128"),
                          ImageTextPosition::imageLeft, Palette::subText(), Fonts::system(12), 1, 13, 13, 5, 0, &rows);
    icon->move(290, y);
    y += 46;
    auto *dash = new DashView(QRect(15, y, 345, 1), 3, 3, Palette::line(), Qt::transparent,
                              CommonViewDirection::horizontal, &rows);
    dash->setGeometry(15, y, 345, 1);
    y += 8;
    auto *form = new FormView(&rows);
    form->datas = {{QStringLiteral("Level"), QStringLiteral("Reward")},
                   {QStringLiteral("1"), QStringLiteral("A reward text that wraps over two lines here")}};
    // The long reward text wraps, so heights depend on the width: viewWidth is set before
    // measure(), and the views and grid lines are made after it. With x 15 and width 345 the right
    // margin is 15 too.
    form->viewWidth = 345;
    form->measure();
    form->buildViews();
    form->drawGrid();
    form->move(15, y);
    rows.show();
    QTest::qWait(300);
    Screenshots::save(&rows, QStringLiteral("kit_gallery_rows"));
}

// The number keyboard as it comes up under a stepper tapped into.
TEST(Gallery, NumberKeyboard)
{
    QWidget window;
    window.resize(375, 812);
    window.setAutoFillBackground(true);
    auto *stepper = new AmountAddOrMinusView(&window);
    stepper->setGeometry(138, 300, 98, 18);
    stepper->setupUI();
    stepper->configure(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 2);
    window.show();
    QApplication::setActiveWindow(&window);
    // With no position given, QTest clicks the field's centre; this click is what should raise the
    // keyboard.
    QTest::mouseClick(stepper->field(), Qt::LeftButton);
    QApplication::processEvents();
    // The key is fed straight to the keyboard's handler, not by a click on its button, so the
    // button layout does not matter here.
    stepper->keyboard()->keyAction(KeyboardNumberType::five);
    EXPECT_TRUE(stepper->keyboard()->isVisible());
    // QRect::bottom() is top + height - 1, so a keyboard flush with the 812-point window ends at
    // 811.
    EXPECT_EQ(stepper->keyboard()->geometry().bottom(), window.height() - 1);
    // The test enters just the five; the digits before it are expected to be in the field already.
    EXPECT_EQ(stepper->field()->text(), "0.15");
    Screenshots::save(&window, QStringLiteral("kit_gallery_keyboard"));
}
