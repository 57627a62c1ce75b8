#pragma once

#include <QImage>

#include <functional>
#include <future>

// Pictures drawn ahead of their first paint, on a worker, while the main thread builds the screen that shows them.
// One worker for all: threads started in a burst slow the main thread down while each maps memory of its own.
namespace DrawingAhead {
// Queues the drawing; its result waits in the future. A future dropped unread does not wait for the drawing.
std::shared_future<QImage> start(std::function<QImage()> draw);
} // namespace DrawingAhead
