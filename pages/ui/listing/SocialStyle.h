#pragma once

#include "pages/config/AppTheme.h"

#include <QString>

#include <optional>

// Colours and text styles of the trading and ranking pages, beside the module's theme.
namespace lumen::SocialStyle {
inline constexpr QRgb blue = 0xFF4F61C0; // highlighted figures, filled buttons
inline constexpr QRgb grey = 0xFFAFB3C0; // secondary texts
inline constexpr QRgb darkGrey = 0xFF74788D;
inline constexpr QRgb green = 0xFF1BB877;  // a post's won profit
inline constexpr QRgb orange = 0xFFFF902A; // the ranking's rewards
inline constexpr QRgb gold = 0xFFFDD10C;   // first place
inline constexpr QRgb silver = 0xFFD1DDE1; // second place
inline constexpr QRgb bronze = 0xFFECCA95; // third place
inline constexpr QRgb band = 0xFF5C78FF;   // the profit plaza's heading band
inline constexpr QRgb lightBox = 0xFFF5F6FA;
inline constexpr QRgb black = 0xFF000000;
inline constexpr QRgb transparent = 0x00000000;

// The podium and medal colour of a 1-based place; nothing after the third.
inline std::optional<QRgb> placeColor(int place)
{
    switch (place) {
    case 1:
        return gold;
    case 2:
        return silver;
    case 3:
        return bronze;
    default:
        return std::nullopt;
    }
}

inline QString labelCss(QRgb color, int pixelSize, bool bold = false)
{
    return QStringLiteral("color: %1; font-size: %2px;%3")
        .arg(AppTheme::css(color))
        .arg(pixelSize)
        .arg(bold ? QStringLiteral(" font-weight: bold;") : QString());
}
} // namespace lumen::SocialStyle
