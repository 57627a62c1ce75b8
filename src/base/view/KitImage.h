#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Images of the app bundle by name (resources/images/<name>.svg or .png). A missing name gives a null image.
namespace KitImage {
QPixmap named(const QString &name);
QIcon icon(const QString &name);
bool exists(const QString &name);
} // namespace KitImage
