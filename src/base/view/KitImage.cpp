#include "base/view/KitImage.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {
QString pathOf(const QString &name)
{
    for (const char *ext : {".svg", ".png"}) {
        const QString p = QStringLiteral(":/images/") + name + QLatin1String(ext);
        if (QFile::exists(p))
            return p;
    }
    return {};
}
} // namespace

namespace KitImage {
bool exists(const QString &name)
{
    return !pathOf(name).isEmpty();
}

QPixmap named(const QString &name)
{
    const QString path = pathOf(name);
    if (path.isEmpty())
        return {};
    QPixmap out;
    const QString key = QStringLiteral("kitimage:") + name;
    if (QPixmapCache::find(key, &out))
        return out;
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(path);
        const QSize size = svg.defaultSize();
        // Drawn at twice the size so it stays sharp on dense screens and when grabbed.
        const qreal dpr = std::max<qreal>(2.0, qApp ? qApp->devicePixelRatio() : 1.0);
        out = QPixmap(size * dpr);
        out.fill(Qt::transparent);
        QPainter p(&out);
        svg.render(&p);
        p.end();
        out.setDevicePixelRatio(dpr);
    } else {
        out.load(path);
    }
    QPixmapCache::insert(key, out);
    return out;
}

QPixmap sized(const QString &name, QSize size, qreal dpr)
{
    if (size.isEmpty())
        return {};
    const QSize pixels = (QSizeF(size) * dpr).toSize();
    const QString key = QStringLiteral("kitimage:%1:%2x%3").arg(name).arg(pixels.width()).arg(pixels.height());
    QPixmap out;
    if (QPixmapCache::find(key, &out))
        return out;
    const QString path = pathOf(name);
    if (path.isEmpty())
        return {};
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(path);
        const QSize fitted = svg.defaultSize().scaled(pixels, Qt::KeepAspectRatio);
        if (fitted.isEmpty())
            return {};
        QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        svg.render(&p);
        p.end();
        out = QPixmap::fromImage(std::move(image));
        out.setDevicePixelRatio(dpr);
    } else {
        out = QIcon(path).pixmap(size, dpr);
    }
    QPixmapCache::insert(key, out);
    return out;
}

QIcon icon(const QString &name)
{
    const QString path = pathOf(name);
    return path.isEmpty() ? QIcon() : QIcon(path);
}
} // namespace KitImage
