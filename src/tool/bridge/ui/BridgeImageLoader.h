#pragma once

#include <QImage>
#include <QUrl>

#include <functional>
#include <optional>

// Fetches the images that pages ask the app to share or save, through the app's image loader (http(s) only, no
// redirect to another scheme, a size limit), so a page cannot make the app read an unbounded or unexpected resource.
namespace BridgeImageLoader {

// done gets the decoded image, or nothing on any failure. Completes once, on the main thread, never inside fetch.
void fetch(const QUrl &url, std::function<void(std::optional<QImage>)> done);

// The "saveImage" service of both bridges: only images on allow-listed origins are read; the album write's outcome
// is toasted. Returns false (and does nothing) when the address is not valid or not allowed.
bool saveImageToAlbum(const QString &address);

} // namespace BridgeImageLoader
