#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Images of the app bundle by name (resources/images/<name>.svg or .png). A missing name gives a null image.
namespace KitImage {
QPixmap named(const QString &name);
QIcon icon(const QString &name);
// The image fitted into size (device-independent pixels, proportions kept) for a screen of pixel ratio dpr, as an
// icon's pixmap of that size, kept for the next call. Vector images are drawn here: no icon engine plugin loads.
QPixmap sized(const QString &name, QSize size, qreal dpr);
// Starts drawing a vector image on a worker for a screen about to show it: named() or sized() with the same
// arguments then takes the drawing instead of making it. Main thread only; other images are not drawn ahead.
void prefetch(const QString &name);
void prefetchSized(const QString &name, QSize size, qreal dpr);
bool exists(const QString &name);
} // namespace KitImage
