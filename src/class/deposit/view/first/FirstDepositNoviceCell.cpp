/*
 * Draws one tier as a bordered card inside a white column on the page colour. setupUI() creates
 * the views once, and setModel() refills them and switches the icon and border to match the tier's
 * selected flag. The text getters give plain strings; the bonus line is rebuilt from the model
 * because its label holds HTML.
 */
#include "FirstDepositNoviceCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/BaseView.h"
#include "base/view/KitIcons.h"
#include "base/view/ViewExtensions.h"
#include "extension/DecimalText.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QLabel>

FirstDepositNoviceCell::FirstDepositNoviceCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{}

void FirstDepositNoviceCell::setupUI()
{
    setSelectionStyle(SelectionStyle::None);
    auto *bg = new BaseView(contentView());
    bg->setBackgroundColor(Palette::lightBackground());
    AnchorLayout::make(bg).edges(contentView());
    m_whiteContainer = new BaseView(contentView());
    m_whiteContainer->setBackgroundColor(Palette::background());
    // No inset at top or bottom, so the white column runs unbroken from row to row. The card
    // inside is inset by 5 at both ends, which leaves 10 between the cards of adjoining rows.
    AnchorLayout::make(m_whiteContainer).edges(contentView(), QMarginsF(15, 0, 15, 0));
    m_container = new BaseView(m_whiteContainer);
    m_container->setBackgroundColor(Palette::background());
    m_container->setCornerRadius(15);
    m_container->setBorder(1, Palette::themeBorder());
    AnchorLayout::make(m_container).edges(m_whiteContainer, QMarginsF(15, 5, 15, 5));
    m_titleLabel = makeLabel({}, Fonts::din(20), Palette::theme(), m_container);
    m_titleLabel->setWordWrap(false);
    m_descLabel = makeLabel({}, Fonts::system(14), Palette::text(), m_container);
    m_descLabel->setTextFormat(Qt::RichText);
    // A bonus line longer than its slot takes another line rather than being cut.
    m_descLabel->setWordWrap(true);
    m_selectImageView = new QLabel(m_container);
    m_chooseLabel = makeLabel({}, Fonts::system(12), Palette::subText(), m_container);
    m_chooseLabel->setWordWrap(false);
    // The selection mark anchors the rest: the title is centred on it, the choice line hangs below
    // it, and the bonus line is centred on the choice line.
    AnchorLayout::make(m_selectImageView).top(topOf(m_container), 15).right(rightOf(m_container), -15).size(16, 16);
    AnchorLayout::make(m_titleLabel)
        .left(leftOf(m_container), 15)
        .centerY(centerYOf(m_selectImageView))
        .height(24)
        .right(leftOf(m_selectImageView), -15);
    AnchorLayout::make(m_chooseLabel)
        .right(rightOf(m_container), -15)
        .top(bottomOf(m_selectImageView), 14.5)
        .height(16)
        .width(120);
    // Only a minimum height is given, so a wrapped bonus line can grow, spreading up and down from
    // its centre.
    AnchorLayout::make(m_descLabel)
        .left(leftOf(m_container), 15)
        .centerY(centerYOf(m_chooseLabel))
        .heightAtLeast(20)
        .right(leftOf(m_chooseLabel), -15);
}

// An empty model is ignored and the cell keeps its former content. Otherwise setup runs first,
// since the labels may not exist yet.
void FirstDepositNoviceCell::setModel(const std::optional<FirstDepositNoviceModel> &model)
{
    if (!model)
        return;
    setupIfNeeded();
    m_model = model;
    m_titleLabel->setText(prefixedAmount(model->money, QStringLiteral("$")));
    // Both states are written out on every call, so a cell that showed a selected tier loses its
    // mark when given an unselected one. Only the unselected icon is tinted in code.
    m_selectImageView->setPixmap(
        model->u_selected ? KitIcons::pixmap(QStringLiteral("icon_selected"), QSize(16, 16))
                          : tinted(KitIcons::pixmap(QStringLiteral("icon_normal"), QSize(16, 16)), Palette::theme()));
    m_container->setBorder(1, model->u_selected ? Palette::theme() : Palette::themeBorder());
    m_chooseLabel->setText(model->choose + u' ' + localized(QStringLiteral("First_Deposit_Choose")));
    // The label has a fixed width of 120, so right alignment is what lines the text up with the
    // selection mark.
    m_chooseLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString amount = prefixedAmount(model->cashBonus, QStringLiteral("$"));
    // The label renders rich text, so each piece of text is escaped and only the span is markup.
    m_descLabel->setText(localized(QStringLiteral("First_Deposit_Extra")).toHtmlEscaped() +
                         QStringLiteral(" <span style=\"color:%1\">").arg(Palette::theme().name()) +
                         amount.toHtmlEscaped() + QStringLiteral("</span> ") +
                         localized(QStringLiteral("Ranking_Bonus")).toHtmlEscaped());
}

// Reads the label directly, so the views must have been set up before this is called, as for
// chooseText().
QString FirstDepositNoviceCell::amountText() const
{
    return m_titleLabel->text();
}

// Before a model is set the amount is empty and the two localized words remain.
QString FirstDepositNoviceCell::bonusText() const
{
    return localized(QStringLiteral("First_Deposit_Extra")) + u' ' +
           (m_model ? prefixedAmount(m_model->cashBonus, QStringLiteral("$")) : QString()) + u' ' +
           localized(QStringLiteral("Ranking_Bonus"));
}

QString FirstDepositNoviceCell::chooseText() const
{
    return m_chooseLabel->text();
}
