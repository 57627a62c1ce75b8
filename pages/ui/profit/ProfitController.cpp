/*
 * Fetches the profit posts page by page into one list, and separately turns a scroll offset into
 * the title bar's fade. A reply is first reported to the base class as succeeded or failed, and a
 * good one is merged into the list before update is called. The fade shares no state with the
 * loading.
 */
#include "ProfitController.h"

#include "pages/http/HttpUtil.h"

#include <QJsonArray>
#include <QPointer>

#include <algorithm>

namespace lumen {

ProfitController::ProfitController(HttpUtil *http, QObject *parent)
    : BaseGetPageController(parent)
    , m_http(http)
{}

void ProfitController::requestData(Refresh refresh)
{
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("pageNo"), pageNo()}, {QStringLiteral("pageSize"), pageSize}};
    options.isShowLoading = false;
    // The reply may come after the controller is destroyed; the guarded pointer is then null and
    // the callback leaves before touching a member.
    QPointer<ProfitController> self(this);
    m_http->request(QStringLiteral("/front/common/profitPost"), QStringLiteral("get"), options,
                    [self, refresh](const ResultData &result) {
                        if (!self)
                            return;
                        if (const auto page = pageOf(result)) {
                            QList<ProfitModel> posts;
                            for (const QJsonValue &item : page->list)
                                posts.append(ProfitModel::fromJson(item.toObject()));
                            // Only an empty page ends the list; haveNext is not read here.
                            self->loadSucceeded(refresh, posts.isEmpty());
                            // Down appends behind the held posts; other refreshes replace them,
                            // but not before a good page has arrived.
                            if (refresh != Refresh::down)
                                self->m_profitList.clear();
                            self->m_profitList.append(posts);
                        } else {
                            self->loadFailed(refresh);
                        }
                        // Failed or not, the page shows the posts it holds, or the no-data view.
                        self->showSuccess(self->m_profitList.size());
                        self->update();
                    });
}

ProfitController::TitleFade ProfitController::titleFade(int offset)
{
    TitleFade fade;
    // Offset 30 gives 0.5, not yet black; 31 gives about 0.52 and is black; from 60 on it stays 1,
    // and negative offsets give 0.
    fade.opacity = std::clamp(offset / 60.0, 0.0, 1.0);
    fade.black = fade.opacity > 0.5;
    return fade;
}

void ProfitController::setScrollOffset(int offset)
{
    const TitleFade fade = titleFade(offset);
    // Past 60 pixels the clamped fade stops changing, so further scrolling emits nothing.
    if (fade.opacity == m_fade.opacity && fade.black == m_fade.black)
        return;
    m_fade = fade;
    Q_EMIT fadeChanged();
}

} // namespace lumen
