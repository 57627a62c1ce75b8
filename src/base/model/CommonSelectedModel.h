#pragma once

#include <QString>

// One chip of the chip row: its title is also its identity.
struct CommonSelectedModel
{
    QString title;
    bool selected = false;
};
