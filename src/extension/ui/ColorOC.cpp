/*
 * Each accessor asks Palette again and keeps no copy, so a changed colour is picked up at the next
 * call.
 */
#include "extension/ui/ColorOC.h"

#include "extension/ui/Palette.h"

QColor ColorOC::background()
{
    return Palette::background();
}

QColor ColorOC::lightBackground()
{
    return Palette::lightBackground();
}

QColor ColorOC::theme()
{
    return Palette::theme();
}

QColor ColorOC::increase()
{
    return Palette::increase();
}

QColor ColorOC::decrease()
{
    return Palette::decrease();
}

QColor ColorOC::text()
{
    return Palette::text();
}

QColor ColorOC::subText()
{
    return Palette::subText();
}
