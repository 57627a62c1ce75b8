/*
 * Adapts the tip text field to withdrawal amounts: the constructor ties the font to whether the
 * field is empty, setPageInfo writes the placeholder, and applyState puts a state's text and
 * colour on the tip label.
 */
#include "WithdrawalCardFieldView.h"

#include "extension/DecimalText.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QLineEdit>

WithdrawalCardFieldView::WithdrawalCardFieldView(QWidget *parent)
    : BaseTipTextField(parent)
{
    field()->setObjectName(QStringLiteral("amountField"));
    tipLabel()->setObjectName(QStringLiteral("amountTip"));
    // The limits hint is smaller than an amount: the field takes the hint's font while it is empty.
    const auto fitFont = [this](const QString &text) {
        field()->setFont(text.isEmpty() ? Fonts::din(14) : Fonts::din(21));
    };
    // textChanged also fires for text set from code, so an amount filled in by the card gets the
    // larger font too.
    connect(field(), &QLineEdit::textChanged, this, fitFont);
    // The signal reports later changes only, so the starting font is set by hand.
    fitFont(field()->text());
}

void WithdrawalCardFieldView::setPageInfo(const WithdrawalPageInfoModel &info)
{
    const QString dollar = QStringLiteral("$");
    field()->setPlaceholderText(localized(QStringLiteral("WithDraw_Limit")) + prefixedAmount(info.bottomLimit, dollar) +
                                QLatin1Char('-') + prefixedAmount(info.topLimit, dollar));
    QPalette pal = field()->palette();
    pal.setColor(QPalette::PlaceholderText, Palette::subText());
    field()->setPalette(pal);
}

void WithdrawalCardFieldView::applyState(const WithdrawalCardFieldViewState &state)
{
    tipLabel()->setText(state.text);
    // With kind none the text is still replaced, but the label keeps its last colour.
    if (state.kind == WithdrawalCardFieldViewState::Kind::none)
        return;
    QPalette pal = tipLabel()->palette();
    pal.setColor(QPalette::WindowText, state.isError() ? Palette::red() : Palette::subText());
    tipLabel()->setPalette(pal);
    updateGeometry();
}
