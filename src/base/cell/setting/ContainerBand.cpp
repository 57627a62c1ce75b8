/*
 * Paints the background and inset strip of a banded row.
 */
#include "base/cell/setting/ContainerBand.h"

#include "base/layout/AnchorLayout.h"
#include "extension/ui/Palette.h"

#include <QWidget>

namespace {

void fill(QWidget *view, const QColor &color)
{
    // Without this a plain child widget does not paint its palette's Window colour.
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
}

} // namespace

namespace ContainerBand {

QWidget *install(QWidget *content)
{
    fill(content, Palette::lightBackground());
    auto *band = new QWidget(content);
    fill(band, Palette::background());
    // A new child starts on top, so it would cover labels made before it.
    band->lower();
    AnchorLayout::make(band)
        .left(leftOf(content), 15)
        .right(rightOf(content), -15)
        .top(topOf(content))
        .bottom(bottomOf(content));
    return band;
}

} // namespace ContainerBand
