#pragma once

#include "pages/base/get/BaseGetPageController.h"

#include <QJsonObject>
#include <QList>

namespace lumen {

class HttpUtil;

// One trader the user follows.
struct FollowingModel
{
    std::optional<bool> master;
    std::optional<qint64> masterId;
    std::optional<QString> nickname;
    std::optional<QString> profilePhoto;
    std::optional<QString> profitPercent;
    static FollowingModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    bool canOpen() const { return masterId && *masterId > 0; }
};

// The traders the user follows, page by page; a row's button stops following it.
class FollowingController : public BaseGetPageController
{
    Q_OBJECT
public:
    explicit FollowingController(HttpUtil *http, QObject *parent = nullptr);

    void requestData(Refresh refresh) override;
    void unFollow(const FollowingModel &model);
    const QList<FollowingModel> &followingList() const { return m_followingList; }

private:
    HttpUtil *m_http;
    QList<FollowingModel> m_followingList;
};

} // namespace lumen
