#include "TripleDesLibrary.h"

#include "network/cipher/TripleDes.h"
#include "platform/LibraryLoader.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>

#include <thread>
#include <utility>
#include <vector>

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
    // Counts lookIn() calls: a load of earlier paths stores nothing.
    quint64 generation = 0;
    bool loading = false;
    bool triedInBackground = false;
    std::vector<std::function<void()>> waiting;
    // Last: at exit it ends (joins) before the rest goes.
    std::jthread loader;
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

bool whenLoaded(std::function<void()> call)
{
    Entry &e = entry();
    const QMutexLocker lock(&e.mutex);
    if (e.function || (e.triedInBackground && !e.loading))
        return false;
    e.waiting.push_back(std::move(call));
    if (e.loading)
        return true;
    e.loading = true;
    e.triedInBackground = true;
    if (e.loader.joinable())
        e.loader.join(); // an earlier load, ended
    // The settings are read here, on the caller's thread.
    e.loader = std::jthread([paths = e.paths.isEmpty() ? candidates() : e.paths, generation = e.generation] {
        const auto found = reinterpret_cast<OrvTripleDesFunction>(LibraryLoader::resolve(paths, orvTripleDesSymbol));
        Entry &done = entry();
        std::vector<std::function<void()>> ready;
        {
            const QMutexLocker doneLock(&done.mutex);
            if (done.generation == generation && !done.function)
                done.function = found;
            done.loading = false;
            ready.swap(done.waiting);
        }
        QCoreApplication *app = QCoreApplication::instance();
        for (auto &next : ready) {
            if (app)
                QMetaObject::invokeMethod(app, std::move(next), Qt::QueuedConnection);
        }
    });
    return true;
}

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
    ++e.generation;
    e.triedInBackground = false;
}

} // namespace TripleDesLibrary
