/*
 * Forwards tab bar requests to a single handler shared by the whole process, kept in a
 * function-local static that is built on first use.
 */
#include "QuotationTabBarVisibility.h"

namespace QuotationTabBarVisibility {

namespace {
std::function<void(QWidget *, bool)> &handler()
{
    static std::function<void(QWidget *, bool)> h;
    return h;
}
} // namespace

void setHandler(std::function<void(QWidget *, bool)> h)
{
    handler() = std::move(h);
}

void setHidden(QWidget *screen, bool hidden)
{
    if (handler())
        handler()(screen, hidden);
}

} // namespace QuotationTabBarVisibility
