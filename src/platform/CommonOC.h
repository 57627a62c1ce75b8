#pragma once

#include <QString>

namespace CommonOC {
// True when the text holds at least one emoji, judged per grapheme cluster.
bool containEmoji(const QString &text);
} // namespace CommonOC
