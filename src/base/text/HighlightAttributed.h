#pragma once

#include "base/text/AttributedString.h"

#include <optional>

// Turns "text with {{marked}} parts" into attributed text: every "{{" and "}}" removed, the whole text with the
// normal attributes, and each marked part with the highlight attributes too, at the place where it was marked.
AttributedString highlightAttributed(const QString &text, const std::optional<TextAttributes> &normal,
                                     const std::optional<TextAttributes> &highlight);
