#pragma once

#include <QString>

// "5 minutes ago", "3 hours ago", "2 days ago" for a moment in the last week (seconds since 1970); older moments
// as "yyyy-MM-dd HH:mm:ss" in the device's time zone. A moment under a minute ago, or in the future, counts as 1
// minute.
QString timeAgoText(double secondsSince1970);
