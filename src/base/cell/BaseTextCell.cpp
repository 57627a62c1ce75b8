#include "base/cell/BaseTextCell.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

void BaseTextCell::setupUI()
{
    m_titleLabel = makeLabel(QString(), Fonts::system(14), Palette::text(), contentView());
    m_titleLabel->setWordWrap(false);
    m_contentLabel = makeLabel(QString(), Fonts::system(14), Palette::subText(), contentView());
    m_contentLabel->setWordWrap(false);
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AnchorLayout::make(m_titleLabel).left(leftOf(contentView()), 15).centerY(centerYOf(contentView()));
    AnchorLayout::make(m_contentLabel).right(rightOf(contentView()), -15).centerY(centerYOf(contentView()))
        .leftAtLeast(rightOf(m_titleLabel), 10);
}
