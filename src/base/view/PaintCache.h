#pragma once

#include <QByteArray>
#include <QColor>
#include <QPixmap>

#include <functional>

class QLabel;
class QPainter;
class QWidget;

// What a widget painted, kept as a picture at the device pixel ratio and drawn again while nothing that shapes its
// look has changed: for widgets that are painted every frame only because what lies around or under them moves
// (rows of a scrolling list, controls floating over it), whose text would otherwise be shaped again on each paint.
// Keep the look's every input in the key; the size and the pixel ratio are checked here.
class PaintCache
{
public:
    // Paints widget from the picture, drawn first with draw when it is missing or stale. Call it in paintEvent.
    // A widget that always lies on one opaque colour passes it as under: text drawn on it then blends as it does on
    // the screen, pixel for pixel (on a clear picture some fonts' edges come out lighter or darker).
    void paint(QWidget *widget, const QByteArray &key, const std::function<void(QPainter &)> &draw,
               const QColor &under = QColor());
    // Hidden widgets keep no picture.
    void clear();
    // What shapes a label's look.
    static QByteArray labelKey(const QLabel *label);

private:
    bool isCurrent(const QWidget *widget, const QByteArray &key) const;
    QPixmap blankPicture(const QWidget *widget, const QColor &under = QColor()) const;

    QPixmap m_picture;
    QByteArray m_key;
};
