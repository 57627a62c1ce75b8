#pragma once

#include <QColor>

// The colours of the invitation screens that the shared palette does not hold.
namespace InviteColors {
const QColor &cashOrange();     // claimable cash, #FF8900
const QColor &friendCash();     // a friend's earned cash, #FF9021
const QColor &historyCash();    // the history total
const QColor &daysBlue();       // a friend's days tag, #006CE3
const QColor &stepBlue();       // the invite step discs and connectors
const QColor &couponBlue();     // a coupon's amount
const QColor &couponDash();     // a coupon's dashed line
const QColor &remindBlue();     // the reminder button
const QColor &progressStrip();  // the cash progress strip
const QColor &broadcastGold();  // a broadcast's amount
const QColor &chipBackground(); // a broadcast chip, black at 45 %
const QColor &shadowGreen();    // the Me tab's guide bar shadow, #DDE5E4
} // namespace InviteColors
