#pragma once

#include <QString>

// The texts the copy-trading screens make from server figures.
namespace FollowTexts {

// A time sent as milliseconds since 1970 in decimal text, in the device's time zone with the "en_US" calendar
// names ("MM/dd HH:mm", "M/dd"). A text that is no number is the first moment of 1970.
QString dateText(const QString &milliseconds, const QString &pattern);
// The number a text begins with (what the platform reads from "12.5abc"); 0 when it begins with none.
double leadingNumber(const QString &text);
// -1, 0 or 1 by the sign of the number the text holds (no number: 0).
int sign(const QString &text);
// A dollar amount with its sign spelled out: "+$12.34", "-$12.34", "+$0.00"; "--" for an empty amount.
QString signedMoney(const QString &amount);
// The profit as the server wrote it with "$" and its sign: "+$12.5", "-$3.20"; "--" for an empty profit.
QString signedRawMoney(const QString &amount);
// "%@" of a text replaced by a value.
QString arg(const QString &key, const QString &value);

} // namespace FollowTexts
