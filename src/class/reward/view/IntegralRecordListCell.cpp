/*
 * Draws a record row with a title and time on the left and an amount on the right, plus a variant
 * that puts an icon after the amount. The base setupUI creates the labels and then calls the
 * virtual makeLayout; the variant lets that finish and re-anchors only the amount. Both share
 * setModel, which fills the labels, measures them and applies whichever anchors are in place.
 */
#include "IntegralRecordListCell.h"

#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

IntegralRecordListCell::IntegralRecordListCell(const QString &reuseIdentifier, QWidget *parent)
    : BaseTableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
}

void IntegralRecordListCell::setupUI()
{
    QWidget *content = contentView();
    m_titleL = makeLabel(QString(), Fonts::system(14, QFont::Medium), Palette::text(), content);
    m_titleL->setObjectName(QStringLiteral("title"));
    m_titleL->setWordWrap(false);
    m_amountL = makeLabel(QString(), Fonts::din(14), Palette::amber(), content);
    m_amountL->setObjectName(QStringLiteral("amount"));
    m_amountL->setWordWrap(false);
    m_timeL = makeLabel(QString(), Fonts::system(12), Palette::subText(), content);
    m_timeL->setObjectName(QStringLiteral("time"));
    m_timeL->setWordWrap(false);
    // This label is created hidden and gets its anchors in makeLayout, but setModel gives it no
    // text.
    m_descL = makeLabel(QString(), Fonts::system(12), Palette::subText(), content);
    m_descL->hide();
    makeLayout();
}

void IntegralRecordListCell::makeLayout()
{
    QWidget *content = contentView();
    AnchorLayout::make(m_titleL).left(leftOf(content), 15).top(topOf(content), 18);
    AnchorLayout::make(m_timeL).left(leftOf(m_titleL)).top(bottomOf(m_titleL), 8);
    AnchorLayout::make(m_amountL).right(rightOf(content), -15).centerY(centerYOf(m_titleL));
    AnchorLayout::make(m_descL).right(rightOf(content), -15).centerY(centerYOf(m_timeL));
}

void IntegralRecordListCell::setModel(const std::optional<IntegralRecordModel> &model)
{
    setupIfNeeded();
    if (!model)
        return;
    m_model = model;
    const IntegralRules::RowText text = IntegralRules::rowText(*model);
    m_titleL->setText(model->title);
    m_timeL->setText(text.time);
    m_amountL->setText(text.amount);
    // None of these labels has a width or height anchor, so each takes the size of its text before
    // the anchors are applied. The time hangs below the title and the amount is centred on it, so
    // the title's size matters to both.
    m_titleL->adjustSize();
    m_timeL->adjustSize();
    m_amountL->adjustSize();
    AnchorLayout::of(contentView())->apply();
}

void IntegralRecordListImageCell::setupUI()
{
    m_integralImageV = new QLabel(contentView());
    m_integralImageV->setPixmap(KitImage::named(QStringLiteral("icon_task_integral")));
    m_integralImageV->setScaledContents(true);
    // The base class creates m_titleL and m_amountL, so it has to run before the anchors below
    // refer to them.
    IntegralRecordListCell::setupUI();
    QWidget *content = contentView();
    AnchorLayout::make(m_integralImageV).size(12, 12).right(rightOf(content), -15).centerY(centerYOf(m_titleL));
    // This replaces the amount's anchor to the row's edge. The icon takes 15 + 12 = 27 from the
    // right, so the amount ends 27 + 3 = 30 from it.
    AnchorLayout::remake(m_amountL).right(leftOf(m_integralImageV), -3).centerY(centerYOf(m_titleL));
}
