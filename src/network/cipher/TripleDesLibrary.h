#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// Loads the parameter cipher's library on the first encrypted request. Looks for it where the "cipher/library"
// setting says, beside the program, then where the build put it.
namespace TripleDesLibrary {

// One 3DES-EDE ECB pass over whole blocks with a 24-byte key; none when the sizes do not fit or the library cannot
// be loaded (logged), so that the request is not sent.
std::optional<QByteArray> run(const QByteArray &input, const QByteArray &key, bool encrypt);
QStringList candidates();
// Look only in paths from the next pass on (candidates() again when empty), as if nothing had been loaded yet.
void lookIn(const QStringList &paths);

} // namespace TripleDesLibrary
