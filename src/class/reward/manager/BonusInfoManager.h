#pragma once

#include "class/reward/model/BonusInfoModel.h"

#include <QObject>

#include <functional>
#include <optional>

// Keeps the latest welcome-bonus record for the screens that decide what to offer next (the withdrawal entry, the
// account card, the next-step guide). A good reply replaces the record; a failed or undecodable one keeps the last
// good record, so a hiccup never reads as "no first deposit". The record belongs to the signed-in user: a logout
// drops it and the replies still on their way.
class BonusInfoManager : public QObject
{
    Q_OBJECT
public:
    // One reply as the manager sees it: the record when a good one came, none otherwise.
    using Reply = std::function<void(std::optional<BonusInfoModel> record)>;
    // Sends the bonus request; the reply runs exactly once (tests put their own in).
    using Sender = std::function<void(Reply reply)>;

    static BonusInfoManager &shared();
    // Replaces the sender (nullptr restores the API client).
    static void setSender(Sender sender);

    const std::optional<BonusInfoModel> &bonusInfoModel() const { return m_bonusInfoModel; }

    // Sends one request; completion runs after the reply in every case (also for a reply dropped as stale).
    static void requestBonusInfo(std::function<void()> completion = {});
    void handleBonusInfoResponse(std::optional<BonusInfoModel> record, std::function<void()> completion);
    // Logout: the previous user's record goes, and so do the replies still on their way.
    void userLoggedOut();

Q_SIGNALS:
    void bonusInfoChanged();

private:
    BonusInfoManager();

    std::optional<BonusInfoModel> m_bonusInfoModel;
    quint64 m_generation = 0;
};
