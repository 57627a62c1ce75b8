#pragma once

#include "pages/widget/CupertinoNewDatePicker.h"

#include <QTest>

// Turns a picker wheel by rows with a drag, as a finger does: up brings later rows to the centre. The finger rests
// before it lets go, so the wheel stops there; with restMs short it spins on.
inline void turnWheel(lumen::PickerWheel *wheel, int rows, int restMs = 200)
{
    const QPoint start(wheel->width() / 2, wheel->height() / 2);
    const QPoint end = start - QPoint(0, rows * lumen::PickerWheel::itemExtent);
    QTest::mousePress(wheel, Qt::LeftButton, {}, start);
    QTest::mouseMove(wheel, end, 20);
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, end, restMs);
}
