/*
 * Picks one of three layouts from the number of decimals and cuts the price by counting characters
 * back from its end.
 */
#include "extension/ui/PriceText.h"

#include "extension/ui/Fonts.h"

AttributedText formatPriceAttributed(const QString &price, const QColor &color)
{
    const QFont small = Fonts::din(13);
    const QFont large = Fonts::din(16);
    AttributedText text;
    const QStringList parts = price.split(u'.');
    const qsizetype decimals = parts.size() == 2 ? parts[1].size() : 0;
    const qsizetype n = price.size();
    // With "157.234", n is 7: "157." stays small, "23" is large and "4" is raised.
    if (decimals >= 3) {
        text.append({price.left(n - 3), small, color, 0});
        text.append({price.mid(n - 3, 2), large, color, 0});
        text.append({price.right(1), small, color, 5});
    } else if (decimals >= 1) {
        text.append({price.left(n - decimals), small, color, 0});
        text.append({price.right(decimals), large, color, 0});
    } else {
        // Also taken for "12." and for text with several points.
        text.append({price, small, color, 0});
    }
    return text;
}
