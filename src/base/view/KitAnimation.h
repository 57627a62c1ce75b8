#pragma once

#include <functional>

class QObject;
class QWidget;

// Timing of the kit's transitions. Tests set the scale to 0: transitions then finish on the next event-loop turn,
// so nothing waits on a clock.
namespace KitAnimation {
void setScale(double scale);
double scale();
int duration(int milliseconds);
// Runs then() after a transition of the given length (at once in the next turn when the scaled length is 0).
void after(QObject *context, int milliseconds, std::function<void()> then);
// Runs then() with the next frame of the running animations (the same tick moves them), so that what it changes and
// what they move are painted together; nothing runs once context is gone.
void nextFrame(QObject *context, std::function<void()> then);
} // namespace KitAnimation
