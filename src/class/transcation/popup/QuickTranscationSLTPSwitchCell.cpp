/*
 * Runs one stop row, whose switch folds the editing part in and out. A price change leaves through
 * amountChangedBlock; the host stores it and calls configure, which sets the stepper's limits,
 * decides whether the field's text may be replaced, and writes the two lines. The order within
 * configure matters, as the later steps judge the text that the earlier ones left in the field.
 */
#include "QuickTranscationSLTPSwitchCell.h"

#include "base/view/ViewExtensions.h"
#include "base/view/switch/DisableHighlightedButton.h"
#include "base/view/switch/SwitchView.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AmountAddOrMinusView *makeAmountView(QWidget *parent, std::function<void(const QString &)> changed)
{
    auto *view = new AmountAddOrMinusView(parent);
    view->setFixedSize(99, 18);
    // The stepper is built before the callback is attached, and the parent owns it. Callers can
    // therefore set up their own state without hearing about the default value.
    view->setupUI();
    // Connected after the build: the stepper announces its default while it builds.
    view->valueChangedBlock = std::move(changed);
    return view;
}

QuickTranscationSLTPSwitchCell::QuickTranscationSLTPSwitchCell(CommonSLTPType kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    const bool sl = kind == CommonSLTPType::sl;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(15, 22, 15, 12);
    column->setSpacing(0);
    auto *titleLine = new QHBoxLayout;
    m_titleLabel = makeLabel(localized(sl ? QStringLiteral("Deal_StopLoss") : QStringLiteral("Deal_TakeProfit")),
                             Fonts::system(14), Palette::text(), this);
    m_switchView = new SwitchView(this);
    m_switchView->setFixedSize(23, 14);
    m_switchView->button()->setObjectName(sl ? QStringLiteral("stopLossSwitch") : QStringLiteral("takeProfitSwitch"));
    m_switchView->valueChangedBlock = [this](bool on) {
        // The row folds or opens before the host is told, so the host finds it in its new state
        // and height.
        setOn(on);
        if (switchChangedBlock)
            switchChangedBlock(on);
    };
    titleLine->addWidget(m_titleLabel);
    titleLine->addStretch();
    titleLine->addWidget(m_switchView);
    column->addLayout(titleLine);

    m_editor = new QWidget(this);
    auto *editor = new QHBoxLayout(m_editor);
    editor->setContentsMargins(0, 12, 0, 0);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(3);
    m_descLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), m_editor);
    m_amountDescLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), m_editor);
    m_descLabel->setObjectName(sl ? QStringLiteral("stopLossRange") : QStringLiteral("takeProfitRange"));
    m_amountDescLabel->setObjectName(sl ? QStringLiteral("stopLossExpected") : QStringLiteral("takeProfitExpected"));
    // One line each: the range and the amount must not break.
    m_descLabel->setWordWrap(false);
    m_amountDescLabel->setWordWrap(false);
    lines->addWidget(m_descLabel);
    lines->addWidget(m_amountDescLabel);
    m_amountView = makeAmountView(m_editor, [this](const QString &text) {
        if (amountChangedBlock)
            amountChangedBlock(text);
    });
    m_amountView->setObjectName(sl ? QStringLiteral("stopLossAmount") : QStringLiteral("takeProfitAmount"));
    m_amountView->setFillsDefaultBeforeInput(false);
    editor->addLayout(lines);
    editor->addStretch();
    editor->addWidget(m_amountView, 0, Qt::AlignBottom);
    column->addWidget(m_editor);
    column->addStretch();
    // Rows start folded. This needs the switch and the editor, so it stays at the end.
    setOn(false);
}

bool QuickTranscationSLTPSwitchCell::isOn() const
{
    // The switch holds the only on/off state; the row keeps no copy that could drift from it.
    return m_switchView->isOn();
}

void QuickTranscationSLTPSwitchCell::setOn(bool on)
{
    // Switch, editor and height change together, so a call by the host and a tap by the user end
    // in the same state.
    m_switchView->setOn(on);
    m_editor->setVisible(on);
    // The switched-off row and the editing row keep their heights.
    setFixedHeight(on ? 114 : 68);
}

void QuickTranscationSLTPSwitchCell::configure(const StopRowInputs &inputs, bool keepTypedText)
{
    const StopRowRange range = stopRowRange(inputs, m_kind);
    // The new limits go in before the text is judged, because value() below answers by them.
    m_amountView->configure(range.defaultValue, range.maximum, range.minimum, inputs.tickSize, inputs.priceScale);
    ActionDisabledField *field = m_amountView->field();
    const QString text = field->text();
    // A usable text gives way to the order's level only when keepTypedText is false and the field
    // has no focus. An unusable one, such as an empty field, is replaced as soon as the focus is
    // elsewhere. A focused field is never rewritten, so a half-typed price survives each tick.
    const bool usable = isUsableLevelText(text);
    const bool editing = field->hasFocus();
    if (usable) {
        if (!keepTypedText && !editing)
            field->setText(inputs.level);
    } else if (!editing) {
        field->setText(inputs.level);
    }
    m_descLabel->setText(stopRangeLine(m_kind, range));
    // A level being typed, or one outside the range, would only show the result of a price nobody meant.
    const QString typed = field->text();
    // A text like "1." is still being typed and shows "--". When the range does not bind the
    // level, only the step counts: with a tick size of 0.01, 1.23 passes and 1.234 does not.
    const bool valid = isUsableLevelText(typed) && !typed.endsWith(u'.') &&
                       (inputs.rangeBindsLevel ? m_amountView->value() : isMultipleOfStep(typed, inputs.tickSize));
    // The amount is worked out from the inputs, not from the field, so the host must have put the
    // changed price into them before calling configure.
    m_amountDescLabel->setText(stopExpectedLine(m_kind, valid ? stopExpectedResult(inputs) : QStringLiteral("--")));
}
