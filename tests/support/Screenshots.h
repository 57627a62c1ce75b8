#pragma once

#include <QString>

class QWidget;

// Saves what a widget shows as <name>.png into the folder named by ORV_SCREENSHOT_DIR, so anyone can look at a
// screen a test drove. Returns the file path, or an empty text when the variable is unset or saving failed.
namespace Screenshots {
QString save(QWidget *widget, const QString &name);
}
