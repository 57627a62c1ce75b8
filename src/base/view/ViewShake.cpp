/*
 * Plays a 400 ms sideways wobble as offsets from the widget's starting place, then puts it back.
 * The orvShaking mark is the same property that shake in ViewExtensions.cpp uses, so neither
 * starts while the other runs on that widget.
 */
#include "base/view/ViewShake.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace ViewShake {

void shake(QWidget *widget, double amplitude)
{
    if (!widget || widget->property("orvShaking").toBool())
        return;
    widget->setProperty("orvShaking", true);
    const QPoint origin = widget->pos();
    auto *animation = new QVariantAnimation(widget);
    animation->setDuration(400);
    animation->setStartValue(0.0);
    animation->setEndValue(0.0);
    // With an amplitude of 8 the key offsets are -8, 8, -6, 6, -3.2 and 3.2; int() later cuts them
    // to whole pixels.
    const double steps[] = {-1, 1, -0.75, 0.75, -0.4, 0.4};
    for (int i = 0; i < 6; ++i)
        animation->setKeyValueAt((i + 1) / 7.0, steps[i] * amplitude);
    QPointer<QWidget> guard(widget);
    QObject::connect(animation, &QVariantAnimation::valueChanged, widget, [guard, origin](const QVariant &value) {
        if (guard)
            guard->move(origin + QPoint(int(value.toDouble()), 0));
    });
    QObject::connect(animation, &QVariantAnimation::finished, widget, [guard, origin] {
        if (guard) {
            guard->move(origin);
            guard->setProperty("orvShaking", false);
        }
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace ViewShake
