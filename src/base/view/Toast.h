#pragma once

#include <QString>

class QWidget;

// A short message over the screen that goes away by itself.
namespace Toast {
// Shows text centred near the bottom of host (the key window when none), for durationMs.
QWidget *show(const QString &text, QWidget *host = nullptr, int durationMs = 2000);
} // namespace Toast
