/*
 * Lays a translucent sheet over a window, its opacity driven by the brightness level, and turns
 * two shortcuts into quarter turns of the shared orientation. The constructor connects the
 * brightness signal to updateVeil() and installs the event filter, which keeps the sheet's size
 * and stacking right between brightness changes. turnWindow() uses none of this state: it works on
 * whatever window it is handed.
 */
#include "DesktopDevice.h"

#include "platform/DeviceLevel.h"
#include "platform/DeviceOrientation.h"

#include <QEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace {

// Never fully dark: at the lowest brightness a phone's screen still shows its picture.
constexpr double kDarkest = 0.8;

class Veil : public QWidget
{
public:
    Veil(QWidget *parent, const QColor &color)
        : QWidget(parent)
        , m_color(color)
    {
        setObjectName(QStringLiteral("brightnessVeil"));
        // The veil covers the whole window, so without this it would swallow the clicks meant for
        // the widgets below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void setDarkness(double darkness)
    {
        m_color.setAlphaF(float(darkness));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_color); }

private:
    QColor m_color;
};

} // namespace

DesktopDevice *DesktopDevice::install(QWidget *window, const QColor &veilColor)
{
    return new DesktopDevice(window, veilColor);
}

DesktopDevice::DesktopDevice(QWidget *window, const QColor &veilColor)
    : QObject(window)
    , m_window(window)
    , m_veil(new Veil(window, veilColor))
{
    m_veil->hide();
    window->installEventFilter(this);
    connect(&DeviceLevel::screenBrightness(), &DeviceLevel::changed, this, &DesktopDevice::updateVeil);
    // Connecting applies nothing by itself; this call brings the veil to the current brightness.
    updateVeil();
    for (const bool counterClockwise : {true, false}) {
        auto *turn = new QShortcut(
            QKeySequence(counterClockwise ? QStringLiteral("Ctrl+Left") : QStringLiteral("Ctrl+Right")), window);
        connect(turn, &QShortcut::activated, this, [counterClockwise] {
            DeviceOrientation &device = DeviceOrientation::shared();
            device.setOrientation(DeviceOrientation::turned(device.orientation(), counterClockwise));
        });
    }
}

bool DesktopDevice::turnWindow(QWidget *window, bool landscape)
{
    // A square window has no shape to turn and stays as it is; 400x800 asked for landscape goes on
    // and becomes 800x400.
    if (!window || (window->width() > window->height()) == landscape || window->width() == window->height())
        return false;
    const QSize turned = window->size().transposed();
    // resize() alone would be held to the old fixed size.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(turned);
    else
        window->resize(turned);
    return true;
}

void DesktopDevice::updateVeil()
{
    if (!m_window)
        return;
    // A value of 0.5 gives (1 - 0.5) * 0.8 = 0.4 opacity; 1 gives 0, which hides the veil below.
    const double darkness = (1.0 - DeviceLevel::screenBrightness().value()) * kDarkest;
    static_cast<Veil *>(m_veil)->setDarkness(darkness);
    m_veil->setGeometry(m_window->rect());
    m_veil->setVisible(darkness > 0);
    m_veil->raise();
}

bool DesktopDevice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Resize) {
            m_veil->setGeometry(m_window->rect());
        } else if (event->type() == QEvent::ChildAdded && m_veil->isVisible()) {
            // Whatever comes on screen later (a popup, the full-screen stage) stays under the veil.
            QTimer::singleShot(0, m_veil, [veil = m_veil] { veil->raise(); });
        }
    }
    return QObject::eventFilter(watched, event);
}
