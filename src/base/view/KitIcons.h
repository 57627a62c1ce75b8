#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The kit's small icons by their image names at a given size. An image of KitImage with that name wins; until the
// artwork is added the kit draws a plain stand-in so that no control is left blank.
namespace KitIcons {

QPixmap pixmap(const QString &name, QSize size);
// Whether the name has artwork or a stand-in.
bool isKnown(const QString &name);

} // namespace KitIcons
