#pragma once

#include <QColor>

#include <utility>

// The app's named colours. Each is built once on first use and shared for the life of the process.
// Rise and fall colours follow the user's scheme (RiseFallColor); `red` is the fixed red for errors, warnings
// and badges, which no scheme changes.
namespace Palette {

// An opaque colour from 0xRRGGBB.
QColor rgb(quint32 value);
// The same with an alpha of 0..1; the 16-bit alpha channel is cut, not rounded, so that reading it back in
// 8-bit steps gives the step below the value (0.5 reads as 0x7F).
QColor rgb(quint32 value, double alpha);

const QColor &background();
const QColor &lightBackground();
const QColor &placeholderGray();
const QColor &theme();
const QColor &lightTheme();
const QColor &disabledTheme();
const QColor &whiteText();
const QColor &text();
const QColor &subText();
// Prices that are no longer live (the quote channel dropped and no fresh tick came since): lighter than subText,
// so a stale price never reads like an unchanged live one.
const QColor &staleText();
const QColor &orange();
const QColor &lightOrange();
const QColor &amber();
// The cash-bonus badge's gradient, left to right.
const QColor &bonusTagStart();
const QColor &bonusTagEnd();
// The deposit activity's card: its gradient and the bonus cap's colour in the headline.
const QColor &activityCardStart();
const QColor &activityCardEnd();
const QColor &activityHighlight();
// The pale fill behind amber text (the deposit button).
const QColor &lightAmber();
const QColor &grayGreen();
const QColor &themeBackground();
const QColor &mask();
const QColor &border();
const QColor &lightBorder();
const QColor &themeBorder();
// The one-pixel grey ring around a small avatar.
const QColor &avatarBorder();
const QColor &red();
const QColor &line();
// The pale circle behind a channel's icon.
const QColor &iconBackground();
const QColor &green();
const QColor &blue();
const QColor &lightGreen();
const QColor &lightRed();
const QColor &lightBlue();
// The table separator (the line colour under its own name).
const QColor &separator();

// Surfaces of the kit: the dim cover behind popups and sheets, the toast's card, a pressed row, the grouped table's
// background, and the platform's default control colours that the text field starts from.
const QColor &dimOverlay();
const QColor &toastBackground();
const QColor &pressedOverlay();
const QColor &groupedBackground();
const QColor &systemGray();
const QColor &systemLightGray();
const QColor &systemCyan();
const QColor &systemRed();
// The floating window's delete target, at rest and with a window over it.
const QColor &deleteZone();
const QColor &deleteZoneActive();
// Fully transparent: a cover that only takes input.
const QColor &clear();

// The current scheme's colours for a rising and a falling figure, read at each call.
QColor increase();
QColor decrease();
QColor lightIncrease();
QColor lightDecrease();

// The colours of a ranking place (0 first, 1 second, 2 third, anything later as 3), light and dark: gold, silver,
// bronze, then the background twice.
std::pair<QColor, QColor> rankingPlaceColors(int index);

} // namespace Palette
