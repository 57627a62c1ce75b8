#include "QrCodeLibrary.h"

#include "platform/LibraryLoader.h"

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
#ifdef ORV_QRCODE_LIBRARY_PATH
    const QString built = QStringLiteral(ORV_QRCODE_LIBRARY_PATH);
#else
    const QString built;
#endif
    return LibraryLoader::candidates(QStringLiteral("qrcode/library"), QStringLiteral("liborvantis_qrcode.so"), built);
}

} // namespace QrCodeLibrary
