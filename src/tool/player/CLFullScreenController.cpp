#include "CLFullScreenController.h"

#include "extension/ui/Palette.h"

#include <QEvent>
#include <QPainter>

CLFullScreenController::CLFullScreenController(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("CLFullScreenController"));
    setGeometry(window->rect());
    window->installEventFilter(this);
}

void CLFullScreenController::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Palette::rgb(0x000000));
}

bool CLFullScreenController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == parentWidget()) {
        setGeometry(parentWidget()->rect());
        for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            child->setGeometry(rect());
    }
    return QWidget::eventFilter(watched, event);
}
