#pragma once

#include <QColor>

// The colours the candlestick chart engine reads by name; rise and fall follow the scheme at each call.
class ColorOC
{
public:
    static QColor background();
    static QColor lightBackground();
    static QColor theme();
    static QColor increase();
    static QColor decrease();
    static QColor text();
    static QColor subText();
};
