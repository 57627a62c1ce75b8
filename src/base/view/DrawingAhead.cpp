/*
 * Runs drawings one after another on a single worker thread and hands each result back through a
 * shared future.
 */
#include "base/view/DrawingAhead.h"

#include "platform/ApplicationTeardown.h"

#include <QPointer>
#include <QThreadPool>

#include <memory>

namespace DrawingAhead {

std::shared_future<QImage> start(std::function<QImage()> draw)
{
    static QPointer<QThreadPool> worker;
    if (!worker) {
        worker = new QThreadPool;
        worker->setMaxThreadCount(1);
        // Its thread ends with the application, not after it.
        deleteBeforeApplicationEnds(worker);
    }
    // A packaged task can only be moved; the shared pointer gives the lambda something to copy and
    // keeps the task alive while queued.
    auto task = std::make_shared<std::packaged_task<QImage()>>(std::move(draw));
    std::shared_future<QImage> drawing = task->get_future().share();
    worker->start([task] { (*task)(); });
    return drawing;
}

} // namespace DrawingAhead
