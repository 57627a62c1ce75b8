#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QWidget;

// What a phone does by itself, on a desktop: Ctrl+Left and Ctrl+Right turn the phone a quarter (reported to
// DeviceOrientation); a screen shown in landscape turns the window; and a veil of the given colour over the window
// darkens it as the screen brightness (DeviceLevel) falls.
class DesktopDevice : public QObject
{
    Q_OBJECT
public:
    static DesktopDevice *install(QWidget *window, const QColor &veilColor);

    // Gives the window a landscape or an upright shape (its fixed size, when it has one, turns with it). Returns
    // whether it turned.
    static bool turnWindow(QWidget *window, bool landscape);

    QWidget *veil() const { return m_veil; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DesktopDevice(QWidget *window, const QColor &veilColor);
    void updateVeil();

    QPointer<QWidget> m_window;
    QWidget *m_veil = nullptr;
};
