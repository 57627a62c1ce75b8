/*
 * Pushes a new live room for a record, or does nothing when the top screen has no navigation
 * controller.
 */
#include "LiveRoomOpener.h"

#include "LiveViewController.h"
#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"

namespace LiveRoomOpener {

void open(qint64 recordId, LiveType type)
{
    ViewController *top = KeyWindow::topViewController();
    NavigationController *nav = top ? top->navigationController() : nullptr;
    if (!nav)
        return;
    auto *room = new LiveViewController;
    // Record and type are set before the push, because the room's viewDidLoad starts its requests
    // and timer from them.
    room->recordId = QString::number(recordId);
    room->setType(type);
    nav->pushViewController(room, true);
}

} // namespace LiveRoomOpener
