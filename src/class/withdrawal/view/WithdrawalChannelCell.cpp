/*
 * Shows one channel as a card with name, remark, fee and an optional tag. Two kinds of model feed
 * the same labels: setModel for withdrawals and setDepositModel for deposits, which puts the
 * limits where the other puts the remark. Both finish in showTag, which handles the tag and the
 * selection border and lays the card out, so it has to run after the title text is set.
 */
#include "WithdrawalChannelCell.h"

#include "CellCard.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/BaseView.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "extension/TradeComputations.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

WithdrawalChannelCell::WithdrawalChannelCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void WithdrawalChannelCell::setupUI()
{
    QWidget *content = contentView();
    m_container = CellCard::make(content);
    m_titleLabel = makeLabel(QString(), Fonts::system(14, QFont::Medium), Palette::text(), m_container);
    m_titleLabel->setWordWrap(false);
    m_markLabel = makeLabel(QString(), Fonts::system(12), Palette::subText(), m_container);
    m_markLabel->setWordWrap(false);
    m_infoLabel = makeLabel(QString(), Fonts::system(14), Palette::subText(), m_container);
    m_infoLabel->setWordWrap(false);
    m_tagLabel = new EdgeLabel(m_container);
    m_tagLabel->setEdge(QMarginsF(5, 0, 5, 0));
    m_tagLabel->setBackgroundColor(Palette::theme());
    m_tagLabel->setTextColor(Palette::whiteText());
    m_tagLabel->setFont(Fonts::system(14));
    m_tagLabel->setAlignment(Qt::AlignCenter);
    m_tagLabel->setText(localized(QStringLiteral("WithDrawal_Options_Hot")));
    m_tagLabel->setCornerRadius(18, KitView::TopLeft | KitView::BottomRight);

    // The gap is only below the card, so stacked rows are 15 apart and the first one starts at the
    // top edge.
    AnchorLayout::make(m_container)
        .left(leftOf(content), 15)
        .right(rightOf(content), -15)
        .top(topOf(content))
        .bottom(bottomOf(content), -15);
    AnchorLayout::make(m_titleLabel).left(leftOf(m_container), 15).top(topOf(m_container), 15);
    AnchorLayout::make(m_markLabel).left(leftOf(m_titleLabel)).top(bottomOf(m_titleLabel), 4).height(18);
    AnchorLayout::make(m_tagLabel).left(rightOf(m_titleLabel), 15).centerY(centerYOf(m_titleLabel)).size(38, 15);
    AnchorLayout::make(m_infoLabel).right(rightOf(m_container), -15).centerY(centerYOf(m_container));
}

void WithdrawalChannelCell::showTag(const QString &tag, bool selected)
{
    m_tagLabel->setVisible(!tag.isEmpty());
    if (!tag.isEmpty())
        m_tagLabel->setText(tag);
    // Both cases are set, so a reused cell loses the border of a selected row.
    m_container->setBorder(selected ? 1 : 0, selected ? Palette::theme() : Palette::clear());
    // The tag hangs on the title's right edge and moves with the length of the name.
    if (AnchorLayout *layout = AnchorLayout::of(m_container))
        layout->apply();
}

void WithdrawalChannelCell::setModel(const std::optional<WithdrawalChannelModel> &model)
{
    if (!model)
        return;
    m_titleLabel->setText(model->name);
    // Without a remark the name appears on both lines.
    m_markLabel->setText(model->remark.isEmpty() ? model->name : model->remark);
    // The commission is shown as it comes, with no percent sign; an empty one reads 0.00.
    m_infoLabel->setText(localized(QStringLiteral("Remit_Fee")) +
                         (model->commission.isEmpty() ? QStringLiteral("0.00") : model->commission));
    showTag(model->tag, model->u_selectFlag);
}

void WithdrawalChannelCell::setDepositModel(const std::optional<DepositRow> &model)
{
    if (!model)
        return;
    m_titleLabel->setText(model->name);
    m_markLabel->setText(localized(QStringLiteral("WithDraw_Limit")) + QLatin1Char(' ') +
                         formatAmountAsCurrency(model->limitMinMoney) + QLatin1Char('-') +
                         formatAmountAsCurrency(model->limitMaxMoney));
    // Red marks a row flagged as out of range; otherwise the normal colour is set again, so the
    // red does not stay on a reused deposit row.
    QPalette pal = m_markLabel->palette();
    pal.setColor(QPalette::WindowText, model->u_isOuntRange ? Palette::red() : Palette::subText());
    m_markLabel->setPalette(pal);
    // Here the commission is a percentage: "1.5" ends the label as 1.5%, an empty one as 0.00%.
    m_infoLabel->setText(localized(QStringLiteral("Remit_Fee")) +
                         (model->commission.isEmpty() ? QStringLiteral("0.00") : model->commission) + QLatin1Char('%'));
    showTag(model->tag, model->u_isselected);
}
