#pragma once

#include "pages/config/Messages.h"

#include <optional>

namespace lumen::LocaleUtil {
// The module's locale for the app's language code ("zh-Hans", "pt-PT", "ja"...); nothing for an absent code, which
// leaves the locale as it is.
std::optional<Locale> fromNativeCode(const std::optional<QString> &code);
// The "locale" of the general header's JSON text; nothing when the text is empty, no JSON object or has no locale.
std::optional<QString> localeOfGeneralHeader(const QString &headerJson);
} // namespace lumen::LocaleUtil
