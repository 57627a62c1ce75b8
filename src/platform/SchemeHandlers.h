#pragma once

#include <QString>

// Whether the desktop has an application for an address scheme ("tel", "mailto", "whatsapp"): a handler of
// "x-scheme-handler/<scheme>" in the freedesktop MIME database, as the XDG variables place it. A default or an
// added association in a mimeapps.list naming an installed application counts, and so does an installed
// application whose desktop entry lists the type, unless a removed association takes it away.
namespace SchemeHandlers {

bool hasHandler(const QString &scheme);

} // namespace SchemeHandlers
