#pragma once

#include <QString>

class QWidget;

// A short message over the screen that goes away by itself.
namespace Toast {
enum class Position { bottom, center };
// Shows text centred across host (the key window when none), near its bottom or in its middle, for durationMs.
QWidget *show(const QString &text, QWidget *host = nullptr, int durationMs = 2000, Position position = Position::bottom);
} // namespace Toast
