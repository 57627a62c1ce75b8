/*
 * Shows the price row of a pending order: a title, a line naming the prices it may not take, and a
 * stepper for the price. The owner calls configure() with the band's centre and distance, and
 * accepted prices come back through pendingPriceChanged.
 */
#include "QuickTranscationPendingCell.h"

#include "QuickTranscationSLTPSwitchCell.h"
#include "base/view/ViewExtensions.h"
#include "class/transcation/model/StopLevels.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"
#include "tool/transcation/view/ActionDisabledField.h"
#include "tool/transcation/view/AmountAddOrMinusView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QuickTranscationPendingCell::QuickTranscationPendingCell(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(96);
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(15, 22, 15, 12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(12);
    m_titleLabel = makeLabel(localized(QStringLiteral("Deal_Price_Pending")), Fonts::system(14), Palette::text(), this);
    m_descLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), this);
    m_descLabel->setObjectName(QStringLiteral("pendingBand"));
    m_descLabel->setWordWrap(false);
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_descLabel);
    texts->addStretch();
    m_amountView = makeAmountView(this, [this](const QString &text) {
        // A price inside the band or off the grid is neither stored nor passed on.
        if (m_amountView->value() && pendingPriceChanged)
            pendingPriceChanged(text);
    });
    // In this type the two bounds enclose the refused prices instead of the allowed ones.
    m_amountView->setType(AmountAddOrMinusViewType::innormal);
    m_amountView->setFillsDefaultBeforeInput(false);
    line->addLayout(texts);
    line->addStretch();
    line->addWidget(m_amountView, 0, Qt::AlignTop);
}

void QuickTranscationPendingCell::configure(const QString &centre, const QString &stopDistance, const QString &tickSize,
                                            int priceScale, const QString &initialText)
{
    ActionDisabledField *field = m_amountView->field();
    // A field the user is emptying to type a new price is left to the user.
    if (field->text().isEmpty() && !field->hasFocus())
        field->setText(initialText);
    // With centre 1.0850 and distance 0.0005 the band runs from 1.0845 to 1.0855: 1.0850 is
    // refused, 1.0845 is accepted.
    const PendingBand band = pendingBand(centre, stopDistance);
    m_amountView->configure(centre, band.upper, band.lower, tickSize, priceScale);
    m_descLabel->setText(pendingBandLine(band));
}
