/*
 * Places a small rounded bar and a one-line title side by side; the text is set once, at
 * construction.
 */
#include "LiveListTitleView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

LiveListTitleView::LiveListTitleView(const QString &title, QWidget *parent)
    : QWidget(parent)
{
    resize(int(KitScreen::width()), 20);
    auto *bar = new KitView(this);
    bar->setBackgroundColor(Palette::text());
    bar->setCornerRadius(1.5);
    m_label = makeLabel(title, Fonts::system(16, QFont::Medium), Palette::text(), this);
    m_label->setWordWrap(false);
    // The title is anchored to the bar, and the bar to this view, so moving the bar takes the
    // title along and keeps both on one centre line.
    AnchorLayout::make(bar).left(leftOf(this), 15).centerY(centerYOf(this)).size(3, 8);
    AnchorLayout::make(m_label).left(rightOf(bar), 5).centerY(centerYOf(bar));
}

QString LiveListTitleView::title() const
{
    return m_label->text();
}
