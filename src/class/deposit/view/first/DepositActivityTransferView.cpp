/*
 * Draws a pill-shaped bonus label at the right of a panel with rounded lower corners. The
 * constructor only sets the size, so the owner fills in model first and then calls setupUI(),
 * which reads it once. A model assigned later does not reach the label.
 */
#include "DepositActivityTransferView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/label/EdgeLabel.h"
#include "class/deposit/model/DepositAmounts.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

DepositActivityTransferView::DepositActivityTransferView(QWidget *parent)
    : BaseView(parent)
{
    resize(int(Metrics::kScreenWidth()), 60);
}

// The amount and the bonus word are joined first and go into the localized sentence as a single
// argument.
QString DepositActivityTransferView::stripText(const TransferInfoModel &model)
{
    return DepositAmounts::fillFormat(
        localized(QStringLiteral("Deposit_Transfer")),
        {formatAmountAsCurrency(model.cashBonus, QStringLiteral("--"), QStringLiteral("$")) + u' ' +
         localized(QStringLiteral("Ranking_Bonus"))});
}

void DepositActivityTransferView::setupUI()
{
    setObjectName(QStringLiteral("DepositActivityTransferView"));
    setBackgroundColor(Palette::lightBackground());
    auto *panel = new BaseView(this);
    panel->setBackgroundColor(Palette::background());
    panel->setCornerRadius(15, BaseView::BottomLeft | BaseView::BottomRight);
    AnchorLayout::make(panel).edges(this, QMarginsF(15, 0, 15, 0));
    m_label = new EdgeLabel(panel);
    m_label->setEdge(QMarginsF(8, 0, 8, 0));
    m_label->setBackgroundColor(Palette::amber());
    m_label->setTextColor(Palette::whiteText());
    m_label->setFont(Fonts::system(12));
    m_label->setCornerRadius(15);
    m_label->setAlignment(Qt::AlignCenter);
    if (model)
        m_label->setText(stripText(*model));
    // Measured after the text is set, since the hint depends on it. The 60 covers the panel's two
    // 15 margins and 15 on each side of the label, so a 375-wide screen caps it at 315.
    const double width = std::min<double>(m_label->sizeHint().width(), Metrics::kScreenWidth() - 60);
    AnchorLayout::make(m_label).right(rightOf(panel), -15).top(topOf(panel), 15).height(30).width(width);
}

QString DepositActivityTransferView::text() const
{
    return m_label ? m_label->text() : QString();
}
