/*
 * Builds a one-line text footer during construction.
 */
#include "base/cell/TextFooterView.h"

#include "base/layout/AnchorLayout.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

TextFooterView::TextFooterView(const QString &reuseIdentifier, QWidget *parent)
    : BaseHeaderFooterView(reuseIdentifier, parent)
{
    // Runs before the owner can set text, so the label starts empty.
    setupIfNeeded();
}

void TextFooterView::setupUI()
{
    QWidget *content = contentView();
    m_textL = makeLabel(text, Fonts::system(14), Palette::subText(), content);
    m_textL->setWordWrap(false);
    // block is read at tap time, so it can be set or changed after construction.
    addTapAction(m_textL, [this](QWidget *) {
        if (block)
            block();
    });
    AnchorLayout::make(m_textL).left(leftOf(content), 15).centerY(centerYOf(content));
}
