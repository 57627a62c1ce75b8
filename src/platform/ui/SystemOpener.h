#pragma once

#include <QUrl>

#include <functional>

// The system's handler of an address: the desktop's application for its scheme (dialler, mail client, messenger,
// store, browser). Tests install their own to see what was asked and to answer "cannot open".
namespace SystemOpener {

// Asks the system to open url; false when nothing takes it (no handler registered for its scheme, or the handler
// could not be started). A "file:", "javascript:" or "data:" address is never handed over.
bool open(const QUrl &url);

using Opener = std::function<bool(const QUrl &url)>;
// An empty opener restores the desktop's own.
void setOpener(Opener opener);

} // namespace SystemOpener
