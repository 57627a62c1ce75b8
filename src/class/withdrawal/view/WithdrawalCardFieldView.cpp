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
    if (state.kind == WithdrawalCardFieldViewState::Kind::none)
        return;
    QPalette pal = tipLabel()->palette();
    pal.setColor(QPalette::WindowText, state.isError() ? Palette::red() : Palette::subText());
    tipLabel()->setPalette(pal);
    updateGeometry();
}
