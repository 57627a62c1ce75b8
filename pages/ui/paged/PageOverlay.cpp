/*
 * Lays a dimmed widget over a host and keeps it at the host's size through an event filter. open()
 * finds the host, then creates, shows and raises the layer. Dialog content is wrapped in a
 * BaseDialog, while sheet content sits directly in the overlay's layout, which the tap test relies
 * on.
 */
#include "PageOverlay.h"

#include "pages/config/AppTheme.h"
#include "pages/ui/ModuleRoot.h"
#include "pages/ui/dialog/BaseDialog.h"
#include "pages/ui/paged/RewardStyle.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace lumen {

namespace {
constexpr QRgb dimmed = 0x99000000;

// Prefers the page itself when it is a module root, then the root found for it, and last its
// window.
QWidget *hostOf(QWidget *page)
{
    if (ModuleRoot *root = qobject_cast<ModuleRoot *>(page))
        return root;
    if (ModuleRoot *root = moduleRootOf(page))
        return root;
    return page->window();
}
} // namespace

PageOverlay *PageOverlay::open(QWidget *page, QWidget *content, Kind kind)
{
    auto *overlay = new PageOverlay(hostOf(page), content, kind);
    // A child added to a parent that is already visible stays hidden until it is shown.
    overlay->show();
    overlay->raise();
    return overlay;
}

PageOverlay::PageOverlay(QWidget *host, QWidget *content, Kind kind)
    : QWidget(host)
    , m_content(content)
    , m_kind(kind)
{
    setObjectName(kind == dialog ? QStringLiteral("lumenDialog") : QStringLiteral("lumenSheet"));
    setGeometry(host->rect());
    host->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    if (kind == dialog) {
        // The shared dialog frame: centred, and scrolling by drag when taller than the screen. The content draws
        // its own box.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new BaseDialog({content}, 0, 25, 0x00000000));
    } else {
        layout->setContentsMargins(0, 0, 0, 0);
        // The stretch takes the spare height and so pushes the sheet to the bottom edge.
        layout->addStretch(1);
        layout->addWidget(content);
    }
}

void PageOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    // A sheet's content is a direct child, so its geometry and the event position share the
    // overlay's coordinates. Deletion is deferred because this handler is still running.
    if (m_kind == sheet && !m_content->geometry().contains(event->position().toPoint()))
        deleteLater();
}

void PageOverlay::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), AppTheme::color(dimmed));
}

bool PageOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace lumen
