/*
 * Renders a widget to a PNG only when the environment names a folder.
 */
#include "Screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace Screenshots {

QString save(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (dir.isEmpty() || !widget)
        return {};
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    // A folder that could not be made ends here, as a failed save.
    return widget->grab().save(path) ? path : QString();
}

} // namespace Screenshots
