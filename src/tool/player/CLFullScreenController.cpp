/*
 * Puts a black widget over the whole window and keeps the window in landscape until dismiss(). The
 * constructor turns the window and starts watching its size; dismiss() undoes both, once, whether
 * called by the player or by the destructor. The left and right classes differ in the orientation
 * they prefer.
 */
#include "CLFullScreenController.h"

#include "extension/ui/Palette.h"
#include "platform/Logging.h"
#include "platform/ui/DesktopDevice.h"

#include <QEvent>
#include <QPainter>

CLFullScreenController::CLFullScreenController(QWidget *window)
    : QWidget(window)
    , m_window(window)
{
    // Turned first, so that the rect read next is already the landscape one.
    DesktopDevice::turnWindow(window, true);
    setGeometry(window->rect());
    window->installEventFilter(this);
}

CLFullScreenController::~CLFullScreenController()
{
    dismiss();
}

void CLFullScreenController::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    // The app stands upright everywhere else.
    if (m_window) {
        // From here on the stage no longer follows the window's size; a caller that keeps it
        // visible must set its geometry itself.
        m_window->removeEventFilter(this);
        DesktopDevice::turnWindow(m_window, false);
    }
}

void CLFullScreenController::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Palette::rgb(0x000000));
}

bool CLFullScreenController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == parentWidget()) {
        // The stage's direct children, such as the player, are made to fill it too. The event is
        // passed on, not consumed.
        setGeometry(parentWidget()->rect());
        for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            child->setGeometry(rect());
    }
    return QWidget::eventFilter(watched, event);
}

CLFullScreenLeftController::CLFullScreenLeftController(QWidget *window)
    : CLFullScreenController(window)
{
    setObjectName(QStringLiteral("CLFullScreenLeftController"));
}

CLFullScreenLeftController::~CLFullScreenLeftController()
{
    LOG(LogLevel::Debug, QStringLiteral("CLFullScreenLeftController deinit"));
}

CLFullScreenRightController::CLFullScreenRightController(QWidget *window)
    : CLFullScreenController(window)
{
    setObjectName(QStringLiteral("CLFullScreenRightController"));
}

CLFullScreenRightController::~CLFullScreenRightController()
{
    LOG(LogLevel::Debug, QStringLiteral("CLFullScreenRightController deinit"));
}
