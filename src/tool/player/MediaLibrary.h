#pragma once

#include "tool/player/model/MediaBackend.h"

#include <QStringList>

#include <memory>

class QWidget;

// The media engine (Qt Multimedia and the codecs and sound server it pulls in) is loaded by the program on its first
// player, not linked into it, so a launch pays nothing for it. Looks for the library where the "media/library"
// setting says, beside the program, then where the build put it.
namespace MediaLibrary {

// The engine's backend drawing into videoParent; without the library one whose every item fails (logged).
std::unique_ptr<MediaBackend> makeBackend(QWidget *videoParent);
QStringList candidates();

} // namespace MediaLibrary

using OrvMakeMediaBackendFunction = MediaBackend *(*)(QWidget *videoParent);
inline constexpr const char *orvMakeMediaBackendSymbol = "orvMakeMediaBackend";
