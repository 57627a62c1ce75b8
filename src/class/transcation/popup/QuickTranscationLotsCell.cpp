/*
 * Keeps a lots stepper and a row of preset buttons in step. An edit in the stepper selects the
 * preset with the same text and then reports the lots; a tap on a preset goes the other way,
 * filling the field before reporting. The cell stores no lots itself: the owner receives them
 * through lotsChanged and hands them back through configure(), which also brings the symbol's
 * limits.
 */
#include "QuickTranscationLotsCell.h"

#include "QuickTranscationSLTPSwitchCell.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "class/quotation/model/QuotationSymbolInfoModel.h"
#include "class/transcation/model/StopLevels.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The selected state goes with the title colours given in the constructor; the background does not
// follow it and is painted here.
void paintSelected(KitButton *button, bool selected)
{
    button->setSelected(selected);
    button->setBackgroundColor(selected ? Palette::theme() : Palette::lightBackground(), Palette::disabledTheme());
}

// An empty text in the terms means no such limit, which the stepper takes as none rather than as
// an empty number.
std::optional<QString> orNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

QuickTranscationLotsCell::QuickTranscationLotsCell(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(115);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(15, 22, 15, 22);
    auto *line = new QHBoxLayout;
    line->addWidget(makeLabel(localized(QStringLiteral("Deal_Lot")), Fonts::system(14), Palette::text(), this));
    line->addStretch();
    m_amountView = makeAmountView(this, [this](const QString &text) {
        selectOnly(text);
        if (lotsChanged)
            lotsChanged(text);
    });
    line->addWidget(m_amountView);
    column->addLayout(line);
    column->addStretch();
    auto *presets = new QHBoxLayout;
    presets->setSpacing(5);
    presets->addStretch();
    const int width = int(58 * Metrics::kWidthScaleMax1());
    // The buttons start without titles; updateVolumeButtons() fills them in from the symbol's
    // presets.
    for (int i = 0; i < presetCount; ++i) {
        KitButton *button = themeButton(
            QString(), Fonts::din(14), Palette::lightBackground(), Palette::disabledTheme(),
            [this](KitButton *b) { volumeButtonTapped(b); }, 7, this);
        button->setObjectName(QStringLiteral("lotsPreset%1").arg(i));
        button->setTitleColor(Palette::subText());
        button->setSelectedTitleColor(Palette::whiteText());
        button->setFixedSize(width, 24);
        m_volumnBtns.push_back(button);
        presets->addWidget(button);
    }
    column->addLayout(presets);
}

void QuickTranscationLotsCell::configure(const QuotationSymbolInfoModel &info, const std::optional<QString> &lots)
{
    // The order's lots win, then the first preset, then 0.01: with no lots and presets starting at
    // 0.10 the volume is 0.10.
    const QString volume =
        lots ? *lots : (!info.u_volumeInterval.isEmpty() ? info.u_volumeInterval.first() : QStringLiteral("0.01"));
    updateVolumeButtons(info.u_volumeInterval, lots);
    m_amountView->configure(volume, orNone(info.maxVolume), orNone(info.minVolume), orNone(info.volumeSize),
                            info.volumeScale);
    ActionDisabledField *field = m_amountView->field();
    // A field holding "0.5" stays, while an empty one or "--" takes the volume, unless the user is
    // in it.
    if (!isUsableLevelText(field->text()) && !field->hasFocus())
        field->setText(volume);
}

void QuickTranscationLotsCell::updateVolumeButtons(const QStringList &presets, const std::optional<QString> &lots)
{
    // The exact count also keeps presets[i] within the list below.
    if (presets.size() != presetCount)
        return;
    const QString chosen = lots.value_or(QStringLiteral("0.01"));
    for (int i = 0; i < presetCount; ++i) {
        m_volumnBtns[std::size_t(i)]->setTitle(presets[i]);
        paintSelected(m_volumnBtns[std::size_t(i)], presets[i] == chosen);
    }
}

void QuickTranscationLotsCell::selectOnly(const QString &lots)
{
    // Compares texts, not numbers, so "0.1" does not select a preset titled "0.10". A button
    // without a title is not selected, even for empty lots.
    for (KitButton *button : m_volumnBtns)
        paintSelected(button, !button->title().isEmpty() && button->title() == lots);
}

void QuickTranscationLotsCell::volumeButtonTapped(KitButton *button)
{
    // Goes by the button and not by its text, so of two presets with equal titles just the tapped
    // one lights up.
    for (KitButton *b : m_volumnBtns)
        paintSelected(b, b == button);
    const QString lots = button->title().isEmpty() ? QStringLiteral("0.01") : button->title();
    // The field is filled before the report, so a listener that reads the stepper finds the pick
    // already there.
    m_amountView->field()->setText(lots);
    if (lotsChanged)
        lotsChanged(button->title());
}
