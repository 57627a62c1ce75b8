#include "TripleDesLibrary.h"

#include "network/cipher/TripleDes.h"
#include "platform/LibraryLoader.h"

#include <QMutex>

// Where the build put the library; none in a build that did not say.
#ifndef ORV_CIPHER_LIBRARY_PATH
#define ORV_CIPHER_LIBRARY_PATH ""
#endif

namespace TripleDesLibrary {
namespace {
struct Entry
{
    QMutex mutex;
    OrvTripleDesFunction function = nullptr;
    QStringList paths;
};

Entry &entry()
{
    static Entry e;
    return e;
}

// The entry point; looked for again on each pass until found, so a library put in place later is still taken.
OrvTripleDesFunction function()
{
    Entry &e = entry();
    const QMutexLocker lock(&e.mutex);
    if (!e.function)
        e.function = reinterpret_cast<OrvTripleDesFunction>(
            LibraryLoader::resolve(e.paths.isEmpty() ? candidates() : e.paths, orvTripleDesSymbol));
    return e.function;
}
} // namespace

std::optional<QByteArray> run(const QByteArray &input, const QByteArray &key, bool encrypt)
{
    if (key.size() != qsizetype(orvTripleDesKeyLength) || input.size() % qsizetype(orvTripleDesBlockSize) != 0)
        return std::nullopt;
    const OrvTripleDesFunction cipher = function();
    if (!cipher)
        return std::nullopt;
    QByteArray output(input.size(), Qt::Uninitialized);
    if (!cipher(reinterpret_cast<const unsigned char *>(key.constData()),
                reinterpret_cast<const unsigned char *>(input.constData()),
                reinterpret_cast<unsigned char *>(output.data()), std::size_t(input.size()), encrypt))
        return std::nullopt;
    return output;
}

QStringList candidates()
{
    return LibraryLoader::candidates(QStringLiteral("cipher/library"), QStringLiteral("liborvantis_cipher.so"),
                                     QStringLiteral(ORV_CIPHER_LIBRARY_PATH));
}

void lookIn(const QStringList &paths)
{
    Entry &e = entry();
    const QMutexLocker lock(&e.mutex);
    e.paths = paths;
    e.function = nullptr;
}

} // namespace TripleDesLibrary
