#pragma once

#include <QColor>
#include <QRgb>

namespace lumen::AppTheme {
// The module's one theme (the light one); the pages take their colours from here.
inline constexpr QRgb primary = 0xFF5C78FF;
inline constexpr QRgb background = 0xFFF8FAFF;
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb titleText = 0xFF2A314D;
inline constexpr QRgb tabSelected = 0xFF5C78FF;
inline constexpr QRgb tabUnselected = 0xFF74788D;
inline constexpr QRgb indicator = 0xFF4F61C0;
inline constexpr QRgb divider = 0xFFEBECF3;
inline constexpr QRgb overlay = 0xB3000000;        // the loading indicator's box: black at 70 %
inline constexpr QRgb theme = 0xFF4F61C0;          // buttons and highlighted passages
inline constexpr QRgb subText = 0xFFAFB3C0;        // hints, notes and grey texts
inline constexpr QRgb inputFill = 0xFFF8F8F8;      // the fill of input boxes
inline constexpr QRgb dot = 0xFFDB3E5C;            // badges and unread dots
inline constexpr QRgb refreshText = 0xFF999999;    // the pull-to-refresh control's grey
inline constexpr QRgb mask = 0x99000000;           // behind dialogs and sheets: black at 60 %
inline constexpr QRgb pickerInactive = 0xFF999999; // wheel rows outside the allowed range
inline constexpr QRgb pickerBand = 0x1F767680;     // the wheel picker's selection band

inline QColor color(QRgb rgba)
{
    return QColor::fromRgba(rgba);
}
inline QString css(QRgb rgba)
{
    return color(rgba).name(QColor::HexArgb);
}

// Sizes in the pages are design points of a 375 x 812 screen, scaled to the page's width.
inline constexpr double designWidth = 375.0;
inline constexpr double designHeight = 812.0;
} // namespace lumen::AppTheme
