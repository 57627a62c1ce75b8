#include "QrCodeLibrary.h"

#include "platform/LibraryLoader.h"

// Where the build put the library; none in a build that did not say.
#ifndef ORV_QRCODE_LIBRARY_PATH
#define ORV_QRCODE_LIBRARY_PATH ""
#endif

namespace QrCodeLibrary {

std::optional<QrCodeMatrix> write(const QString &text)
{
    static OrvWriteQrCodeFunction writer = nullptr;
    if (!writer)
        writer = reinterpret_cast<OrvWriteQrCodeFunction>(LibraryLoader::resolve(candidates(), orvWriteQrCodeSymbol));
    QrCodeMatrix matrix;
    if (!writer || !writer(text.toStdWString(), &matrix))
        return std::nullopt;
    return matrix;
}

QStringList candidates()
{
    return LibraryLoader::candidates(QStringLiteral("qrcode/library"), QStringLiteral("liborvantis_qrcode.so"),
                                     QStringLiteral(ORV_QRCODE_LIBRARY_PATH));
}

} // namespace QrCodeLibrary
