#include "BaseGetPageController.h"

namespace lumen {

void RefreshState::onSuccess(Refresh refresh, bool noMoreData)
{
    switch (refresh) {
    case Refresh::pull:
        m_header = Header::completed;
        // A fresh first page: whatever the old pages said, the footer may load again.
        m_footer = noMoreData ? Footer::noMoreData : Footer::idle;
        break;
    case Refresh::down:
        m_footer = noMoreData ? Footer::noMoreData : Footer::idle;
        break;
    case Refresh::first:
        return;
    }
    Q_EMIT changed();
}

void RefreshState::onError(Refresh refresh)
{
    switch (refresh) {
    case Refresh::pull:
        m_header = Header::failed;
        break;
    case Refresh::down:
        m_footer = Footer::failed;
        break;
    case Refresh::first:
        return;
    }
    Q_EMIT changed();
}

void BaseGetPageController::loadSucceeded(Refresh refresh, bool noMoreData)
{
    if (m_refresh)
        m_refresh->onSuccess(refresh, noMoreData);
}

void BaseGetPageController::loadFailed(Refresh refresh)
{
    showError();
    if (refresh == Refresh::down && m_pageNo > 1)
        --m_pageNo;
    if (m_refresh)
        m_refresh->onError(refresh);
}

} // namespace lumen
