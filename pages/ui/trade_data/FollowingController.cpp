/*
 * Keeps the followed traders loaded so far in m_followingList and lets one be dropped through a
 * request. Pages come in through requestPage(), whose callback either replaces or extends the
 * list. unFollow() changes the list only once its request has succeeded, then calls update().
 */
#include "FollowingController.h"

#include "pages/bean/JsonFields.h"
#include "pages/http/HttpUtil.h"

#include <QPointer>

namespace lumen {

FollowingModel FollowingModel::fromJson(const QJsonObject &o)
{
    using namespace JsonFields;
    // The values go in by position, in the order FollowingModel declares its fields; the last
    // three share a type, so a swap would still compile.
    return {boolean(o, QStringLiteral("master")), integer(o, QStringLiteral("masterId")),
            text(o, QStringLiteral("nickname")), text(o, QStringLiteral("profilePhoto")),
            text(o, QStringLiteral("profitPercent"))};
}

QJsonObject FollowingModel::toJson() const
{
    using JsonFields::put;
    QJsonObject o;
    put(o, QStringLiteral("master"), master);
    put(o, QStringLiteral("masterId"), masterId);
    put(o, QStringLiteral("nickname"), nickname);
    put(o, QStringLiteral("profilePhoto"), profilePhoto);
    put(o, QStringLiteral("profitPercent"), profitPercent);
    return o;
}

FollowingController::FollowingController(HttpUtil *http, QObject *parent)
    : BaseGetPageController(parent)
    , m_http(http)
{}

void FollowingController::requestData(Refresh refresh)
{
    requestPage(m_http, {QStringLiteral("/follow/likeMaster/followList")}, refresh,
                [this](const ResultPageData &page, bool replace) {
                    // A replacing page empties the list first, otherwise rows are added: with 20
                    // held and 20 arriving, showSuccess() gets 40, or 20 when replacing.
                    if (replace)
                        m_followingList.clear();
                    for (const QJsonValue &item : page.list)
                        m_followingList.append(FollowingModel::fromJson(item.toObject()));
                    showSuccess(m_followingList.size());
                });
}

void FollowingController::unFollow(const FollowingModel &model)
{
    HttpUtil::Options options;
    options.params = QJsonObject{{QStringLiteral("followFlag"), false},
                                 {QStringLiteral("masterUserId"), model.masterId ? *model.masterId : 0}};
    QPointer<FollowingController> self(this);
    // Copied, because model is a reference that may be gone when the answer comes.
    const std::optional<qint64> id = model.masterId;
    m_http->request(QStringLiteral("/follow/likeMaster/follow"), QStringLiteral("get"), options,
                    [self, id](const ResultData &result) {
                        if (!self)
                            return;
                        // A failed answer passes its message on and leaves the list untouched.
                        if (result.code != ResultData::success) {
                            Q_EMIT self->toastRequested(result.msg);
                            return;
                        }
                        // Found again by id: rows may have moved while the request ran.
                        self->m_followingList.removeIf([id](const FollowingModel &m) { return m.masterId == id; });
                        // The list holds just the pages loaded so far, so once it runs empty the
                        // server is asked again.
                        if (self->m_followingList.isEmpty())
                            self->refreshPage();
                        self->update();
                    });
}

} // namespace lumen
