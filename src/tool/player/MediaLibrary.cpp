#include "MediaLibrary.h"

#include "platform/LibraryLoader.h"

// Where the build put the library; none in a build that did not say.
#ifndef ORV_MEDIA_LIBRARY_PATH
#define ORV_MEDIA_LIBRARY_PATH ""
#endif

namespace MediaLibrary {

namespace {

// Stands in for the engine when its library cannot be loaded: every item fails, so the player shows its failure.
class UnavailableBackend : public MediaBackend
{
public:
    void load(const QUrl &) override
    {
        m_hasItem = true;
        if (statusChanged)
            statusChanged(Status::failed, QStringLiteral("media library not loaded"));
    }
    void unload() override { m_hasItem = false; }
    bool hasItem() const override { return m_hasItem; }
    Status status() const override { return m_hasItem ? Status::failed : Status::unknown; }
    void play(float) override {}
    void pause() override {}
    void seek(double) override {}
    double duration() const override { return 0; }
    double position() const override { return 0; }
    bool isPlaybackLikelyToKeepUp() const override { return false; }
    void setVideoGravity(CLVideoGravity) override {}
    void setCaptionsEnabled(bool) override {}

private:
    bool m_hasItem = false;
};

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
    return std::make_unique<UnavailableBackend>();
}

QStringList candidates()
{
    return LibraryLoader::candidates(QStringLiteral("media/library"), QStringLiteral("liborvantis_media.so"),
                                     QStringLiteral(ORV_MEDIA_LIBRARY_PATH));
}

} // namespace MediaLibrary
