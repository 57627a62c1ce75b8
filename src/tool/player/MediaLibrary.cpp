#include "MediaLibrary.h"

#include "platform/LibraryLoader.h"
#include "tool/player/model/InertMediaBackend.h"

// Where the build put the library; none in a build that did not say.
#ifndef ORV_MEDIA_LIBRARY_PATH
#define ORV_MEDIA_LIBRARY_PATH ""
#endif

namespace MediaLibrary {

namespace {

OrvMakeMediaBackendFunction load()
{
    static OrvMakeMediaBackendFunction make = nullptr;
    if (!make)
        make = reinterpret_cast<OrvMakeMediaBackendFunction>(
            LibraryLoader::resolve(candidates(), orvMakeMediaBackendSymbol));
    return make;
}

} // namespace

std::unique_ptr<MediaBackend> makeBackend(QWidget *videoParent)
{
    if (const OrvMakeMediaBackendFunction make = load())
        return std::unique_ptr<MediaBackend>(make(videoParent));
    // Without the library every item fails, so the player shows its failure.
    return std::make_unique<InertMediaBackend>(true);
}

QStringList candidates()
{
    return LibraryLoader::candidates(QStringLiteral("media/library"), QStringLiteral("liborvantis_media.so"),
                                     QStringLiteral(ORV_MEDIA_LIBRARY_PATH));
}

} // namespace MediaLibrary
