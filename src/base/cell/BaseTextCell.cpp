#include "base/cell/BaseTextCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

void BaseTextCell::setupUI()
{
    m_titleLabel = makeLabel(QString(), Fonts::system(14), Palette::subText(), contentView());
    m_titleLabel->setWordWrap(false);
    // Figures and short values; the bold system font stands in when DIN is missing.
    m_contentLabel = makeLabel(QString(), Fonts::din(14), Palette::text(), contentView());
    m_contentLabel->setWordWrap(false);
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AnchorLayout::make(m_titleLabel).left(leftOf(contentView()), 15).centerY(centerYOf(contentView()));
    anchorContent(rightOf(contentView()), -15);
}

void BaseTextCell::anchorContent(AnchorLayout::Anchor end, double offset)
{
    // The title keeps its text's width; the content takes what is left, 15 points after the title.
    AnchorLayout::remake(m_contentLabel)
        .left(rightOf(m_titleLabel), 15)
        .right(end, offset)
        .centerY(centerYOf(contentView()));
}
