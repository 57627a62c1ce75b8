/*
 * Fills the header of the trade data page on top of what ProgressController loads. The header
 * comes in two steps: the profile from the platform channel gives picture, name and id, then the
 * id is used to ask for the master record with the counts. Each step writes m_masterInfo and calls
 * update(), so name and picture can appear before the counts.
 */
#include "TradeDataController.h"

#include "pages/bean/JsonFields.h"
#include "pages/http/HttpUtil.h"
#include "pages/tools/PlatformChannel.h"

#include <QPointer>

namespace lumen {

TradeDataController::TradeDataController(HttpUtil *http, PlatformChannel *channel, QObject *parent)
    : ProgressController(http, parent)
    , m_channel(channel)
{
    // The base is built and m_channel is set by now, which the three loads need. None waits for
    // another, so nothing may rely on the order of their answers.
    getProfitInfo();
    getMasterProgressList();
    getMasterInfo();
}

void TradeDataController::getMasterInfo()
{
    QPointer<TradeDataController> self(this);
    m_channel->getUserInfo([self](const std::optional<UserProfile> &profile) {
        // Without a profile there is no id to ask with, so the header stays as it was and no
        // update() follows.
        if (!self || !profile)
            return;
        self->m_masterInfo.profilePhoto = profile->profilePhoto;
        self->m_masterInfo.nickname = profile->nickname;
        self->update();
        if (!profile->id || profile->id->isEmpty())
            return;
        // The counts come from the user's own master record; the header keeps the profile where it has none.
        HttpUtil::Options options;
        options.params = QJsonObject{{QStringLiteral("masterUserId"), *profile->id}};
        options.isShowLoading = false;
        options.expects = ResultData::Shape::object;
        self->http()->request(QStringLiteral("/follow/master/masterInfo"), QStringLiteral("get"), options,
                              [self](const ResultData &result) {
                                  // A failure here passes no message on, unlike the requests in
                                  // ProgressController; the profile's name and picture remain.
                                  if (!self || result.code != ResultData::success)
                                      return;
                                  using namespace JsonFields;
                                  const QJsonObject o = result.data.toObject();
                                  TradeDataMasterInfo &info = self->m_masterInfo;
                                  if (const auto photo = text(o, QStringLiteral("profilePhoto")))
                                      info.profilePhoto = photo;
                                  if (const auto name = text(o, QStringLiteral("nickname")))
                                      info.nickname = name;
                                  // Unlike the two fields above, these are overwritten even when
                                  // absent, and TradeDataPage shows an absent count as 0.
                                  info.masterDays = integer(o, QStringLiteral("masterDays"));
                                  info.fansCount = integer(o, QStringLiteral("fansCount"));
                                  info.followPeopleCount = integer(o, QStringLiteral("followPeopleCount"));
                                  info.publishOrderCount = integer(o, QStringLiteral("publishOrderCount"));
                                  self->update();
                              });
    });
}

} // namespace lumen
