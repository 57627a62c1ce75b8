/*
 * Shows an amount line above a bonus line, with a deposit button on the right. The views are built
 * in the constructor, and setModel() then fills both lines from one tier. The upper line exists in
 * two forms, HTML for the label and plain text from topLine(), and the two must be changed
 * together.
 */
#include "FirstDepositBottomView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/ViewExtensions.h"
#include "class/deposit/model/DepositAmounts.h"
#include "extension/DecimalText.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPointer>

FirstDepositBottomView::FirstDepositBottomView(QWidget *parent)
    : BaseView(parent)
{
    resize(int(Metrics::kScreenWidth()), 80);
    setupUI();
}

void FirstDepositBottomView::setupUI()
{
    setObjectName(QStringLiteral("FirstDepositBottomView"));
    setBackgroundColor(Palette::background());
    setShadow(Palette::border(), 0, QPointF(0, -1), 0.5);
    QPointer<FirstDepositBottomView> self(this);
    m_depositButton = themeButton(
        localized(QStringLiteral("Capital_Deposit")), Fonts::system(16), Palette::theme(), Palette::disabledTheme(),
        [self](KitButton *) {
            if (self && self->depositAction)
                self->depositAction();
        },
        20.5, this);
    m_depositButton->setObjectName(QStringLiteral("depositButton"));
    m_topLabel = makeLabel({}, Fonts::din(20), Palette::theme(), this);
    m_topLabel->setWordWrap(false);
    m_topLabel->setTextFormat(Qt::RichText);
    m_topLabel->setObjectName(QStringLiteral("bonusTopLine"));
    m_bottomLabel = makeLabel({}, Fonts::din(14), Palette::text(), this);
    m_bottomLabel->setWordWrap(false);
    m_bottomLabel->setObjectName(QStringLiteral("bonusBottomLine"));
    AnchorLayout::make(m_depositButton).right(rightOf(this), -15).centerY(centerYOf(this)).size(110, 41);
    // The two lines hang on either side of the vertical centre, 2 above and 2 below, and both stop
    // 15 short of the button.
    AnchorLayout::make(m_topLabel)
        .left(leftOf(this), 15)
        .bottom(centerYOf(this), -2)
        .height(24)
        .right(leftOf(m_depositButton), -15);
    AnchorLayout::make(m_bottomLabel)
        .left(leftOf(this), 15)
        .top(centerYOf(this), 2)
        .height(18)
        .right(leftOf(m_depositButton), -15);
}

// The cashback part is left out when empty. A cashback of "5" adds a space, the localized word and
// "+$5".
QString FirstDepositBottomView::topLine(const FirstDepositNoviceModel &model)
{
    QString text = prefixedAmount(model.money, QStringLiteral("$"));
    if (!model.cashback.isEmpty())
        text += u' ' + localized(QStringLiteral("Bonus_CashBack")) + QStringLiteral("+$") + model.cashback;
    return text;
}

QString FirstDepositBottomView::bottomLine(const FirstDepositNoviceModel &model)
{
    QString text =
        u'+' + prefixedAmount(model.cashBonus, QStringLiteral("$")) + u' ' + localized(QStringLiteral("Ranking_Bonus"));
    // The total in brackets is added only when the tier carries a transfer offer whose hasNoLoss()
    // is false.
    if (model.u_transfer && !model.u_transfer->hasNoLoss())
        text += u'(' +
                DepositAmounts::fillFormat(
                    localized(QStringLiteral("First_Deposit_Total")),
                    {formatAmountAsCurrency(model.u_transfer->cashBonus, QStringLiteral("--"), QStringLiteral("$"))}) +
                u')';
    return text;
}

// An empty model is ignored, so the previous tier stays on screen and in m_model.
void FirstDepositBottomView::setModel(const std::optional<FirstDepositNoviceModel> &model)
{
    if (!model)
        return;
    m_model = model;
    // The label renders rich text, so the amount and cashback are escaped before they are joined
    // with the span. The colour is put in by arg() before the cashback is appended, so a percent
    // sign in that text is not taken for a placeholder.
    QString top = prefixedAmount(model->money, QStringLiteral("$")).toHtmlEscaped();
    if (!model->cashback.isEmpty())
        top += QStringLiteral(" <span style=\"color:%1; font-size:12pt; font-family:sans-serif; font-weight:normal\">")
                   .arg(Palette::subText().name()) +
               QString(localized(QStringLiteral("Bonus_CashBack")) + QStringLiteral("+$") + model->cashback)
                   .toHtmlEscaped() +
               QStringLiteral("</span>");
    m_topLabel->setText(top);
    m_bottomLabel->setText(bottomLine(*model));
}

// Rebuilt from the model because the label itself holds markup. The lower line is plain and can be
// read straight from its label.
QString FirstDepositBottomView::topText() const
{
    return m_model ? topLine(*m_model) : QString();
}

QString FirstDepositBottomView::bottomText() const
{
    return m_bottomLabel->text();
}
