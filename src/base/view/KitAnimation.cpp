#include "KitAnimation.h"

#include <QObject>
#include <QTimer>

namespace {
double &scaleRef()
{
    static double s = 1.0;
    return s;
}
} // namespace

namespace KitAnimation {
void setScale(double scale)
{
    scaleRef() = scale < 0 ? 0 : scale;
}

double scale()
{
    return scaleRef();
}

int duration(int milliseconds)
{
    return int(milliseconds * scaleRef());
}

void after(QObject *context, int milliseconds, std::function<void()> then)
{
    QTimer::singleShot(duration(milliseconds), context, std::move(then));
}
} // namespace KitAnimation
