#pragma once

class QWidget;

// A short horizontal shake of a widget around its present place, used to draw the eye to an error.
namespace ViewShake {
void shake(QWidget *widget, double amplitude);
}
