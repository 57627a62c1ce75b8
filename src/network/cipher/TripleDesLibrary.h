#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

// Loads the parameter cipher's library on the first encrypted request. Looks for it where the "cipher/library"
// setting says, beside the program, then where the build put it.
namespace TripleDesLibrary {

// For a caller that must not load the library itself (the request road on the main thread): false when the
// library is loaded, or a load on another thread already ended without finding it (run() then looks again itself).
// Otherwise call waits for a load on a thread of its own, started now unless one runs, and runs on the
// application's thread once that load has ended, found or not; true then.
bool whenLoaded(std::function<void()> call);

// One 3DES-EDE ECB pass over whole blocks with a 24-byte key; none when the sizes do not fit or the library cannot
// be loaded (logged), so that the request is not sent.
std::optional<QByteArray> run(const QByteArray &input, const QByteArray &key, bool encrypt);
QStringList candidates();
// Look only in paths from the next pass on (candidates() again when empty), as if nothing had been loaded yet.
void lookIn(const QStringList &paths);

} // namespace TripleDesLibrary
