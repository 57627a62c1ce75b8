#include "base/view/KitImage.h"

#include "base/view/DrawingAhead.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <functional>
#include <future>
#include <optional>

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
// Vector images are drawn into images, never pixmaps: a drawing may be made ahead on a worker (pixmaps belong to
// the main thread).
QImage drawAt(QSvgRenderer &svg, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    svg.render(&p);
    p.end();
    return image;
}

// A named image at its own size times the ratio.
QImage drawNamed(const QString &path, qreal dpr)
{
    QSvgRenderer svg(path);
    return drawAt(svg, svg.defaultSize() * dpr);
}

// An image fitted into pixels, proportions kept.
QImage drawFitted(const QString &path, QSize pixels)
{
    QSvgRenderer svg(path);
    const QSize fitted = svg.defaultSize().scaled(pixels, Qt::KeepAspectRatio);
    return fitted.isEmpty() ? QImage() : drawAt(svg, fitted);
}

// Drawings started ahead, by what they are drawn for. Main thread only.
QHash<QString, std::shared_future<QImage>> &drawingsAhead()
{
    static QHash<QString, std::shared_future<QImage>> drawings;
    return drawings;
}

void drawAhead(const QString &key, std::function<QImage()> draw)
{
    if (drawingsAhead().contains(key))
        return;
    drawingsAhead().insert(key, DrawingAhead::start(std::move(draw)));
}

std::optional<QImage> takeDrawing(const QString &key)
{
    const auto it = drawingsAhead().constFind(key);
    if (it == drawingsAhead().constEnd())
        return std::nullopt;
    QImage image = it->get();
    drawingsAhead().erase(it);
    return image;
}

// Named images are drawn at twice their size at least, so they stay sharp on dense screens and when grabbed.
qreal namedRatio()
{
    return std::max<qreal>(2.0, qApp ? qApp->devicePixelRatio() : 1.0);
}

QString namedKey(const QString &name)
{
    return QStringLiteral("kitimage:") + name;
}

// A named image drawn ahead is kept by its ratio too: the ratio may change before it is asked for.
QString namedDrawingKey(const QString &name, qreal dpr)
{
    return namedKey(name) + u'@' + QString::number(dpr);
}

QString sizedKey(const QString &name, QSize pixels)
{
    return QStringLiteral("kitimage:%1:%2x%3").arg(name).arg(pixels.width()).arg(pixels.height());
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
    const QString key = namedKey(name);
    if (QPixmapCache::find(key, &out))
        return out;
    if (path.endsWith(QLatin1String(".svg"))) {
        const qreal dpr = namedRatio();
        std::optional<QImage> drawn = takeDrawing(namedDrawingKey(name, dpr));
        out = QPixmap::fromImage(drawn ? std::move(*drawn) : drawNamed(path, dpr));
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
    const QString key = sizedKey(name, pixels);
    QPixmap out;
    if (QPixmapCache::find(key, &out))
        return out;
    const QString path = pathOf(name);
    if (path.isEmpty())
        return {};
    if (path.endsWith(QLatin1String(".svg"))) {
        std::optional<QImage> drawn = takeDrawing(key);
        const QImage image = drawn ? std::move(*drawn) : drawFitted(path, pixels);
        if (image.isNull())
            return {};
        out = QPixmap::fromImage(image);
        out.setDevicePixelRatio(dpr);
    } else {
        out = QIcon(path).pixmap(size, dpr);
    }
    QPixmapCache::insert(key, out);
    return out;
}

void prefetch(const QString &name)
{
    const QString path = pathOf(name);
    QPixmap cached;
    if (!path.endsWith(QLatin1String(".svg")) || QPixmapCache::find(namedKey(name), &cached))
        return;
    const qreal dpr = namedRatio();
    drawAhead(namedDrawingKey(name, dpr), [path, dpr] { return drawNamed(path, dpr); });
}

void prefetchSized(const QString &name, QSize size, qreal dpr)
{
    const QString path = pathOf(name);
    const QSize pixels = (QSizeF(size) * dpr).toSize();
    QPixmap cached;
    if (size.isEmpty() || !path.endsWith(QLatin1String(".svg")) || QPixmapCache::find(sizedKey(name, pixels), &cached))
        return;
    drawAhead(sizedKey(name, pixels), [path, pixels] { return drawFitted(path, pixels); });
}

QIcon icon(const QString &name)
{
    const QString path = pathOf(name);
    return path.isEmpty() ? QIcon() : QIcon(path);
}
} // namespace KitImage
