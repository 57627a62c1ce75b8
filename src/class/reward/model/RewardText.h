#pragma once

#include <QString>
#include <QTimeZone>

namespace RewardText {

// A server time in milliseconds since 1970, cut to whole seconds, in the Gregorian calendar with "en_US" rules.
QString dateText(double milliseconds, const QString &pattern, const QTimeZone &zone = QTimeZone::systemTimeZone());
// The same for a time sent as text; a text that is not a number counts as 0.
QString dateText(const QString &milliseconds, const QString &pattern,
                 const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace RewardText
