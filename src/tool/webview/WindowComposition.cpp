#include "WindowComposition.h"

#include <QWidget>
#include <QtWidgets/private/qwidget_p.h>

namespace WindowComposition {

bool composesTextures(const QWidget *window)
{
    if (!window)
        return false;
    const QWidgetPrivate *top = QWidgetPrivate::get(window->window());
    return top->usesRhiFlush || top->textureChildSeen;
}

void releaseWhenIdle(QWidget *window)
{
    if (!window)
        return;
    window = window->window();
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (QWidgetPrivate::get(widget)->renderToTexture)
            return;
    }
    // Qt marks every ancestor of a texture widget and never clears the marks; a marked widget moved later would
    // switch the window to composition again.
    for (QWidget *widget : widgets)
        QWidgetPrivate::get(widget)->textureChildSeen = 0;
    QWidgetPrivate *top = QWidgetPrivate::get(window);
    top->textureChildSeen = 0;
    top->usesRhiFlush = 0;
    window->update();
}

} // namespace WindowComposition
