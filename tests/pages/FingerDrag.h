#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

// A finger on the screen: pressed at a point of on, moved in ten steps a millisecond apart, then let go restMs after
// the last move (a finger that rests before it lets go starts no coasting). The points stay where the finger is,
// whatever moves under it.
inline void fingerDrag(QWidget *on, QPoint start, int dy, int restMs)
{
    QWidget *window = on->window();
    const QPoint from = on->mapTo(window, start);
    QTest::mousePress(on, Qt::LeftButton, {}, start);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(on, on->mapFrom(window, from + QPoint(0, dy * i / steps)), 1);
    QTest::mouseRelease(on, Qt::LeftButton, {}, on->mapFrom(window, from + QPoint(0, dy)), restMs);
    QCoreApplication::processEvents();
}
