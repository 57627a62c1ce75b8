#include "BonusInfoManager.h"

#include "network/ORVNetworkProvider.h"

#include <QPointer>

namespace {

BonusInfoManager::Sender &installedSender()
{
    static BonusInfoManager::Sender s;
    return s;
}

void sendToServer(const BonusInfoManager::Reply &reply)
{
    ORVNetworkProvider::request<BonusInfoModel>(
        ORVNetwork::bonusInfo(false), [reply](const ResponseData<BonusInfoModel> &data, qint64 code, const QString &) {
            // A 200 whose data cannot be read as a record (Envelope) counts as a failure here.
            if (code == CommonResponse::SuccessCode && data.kind == ResponseData<BonusInfoModel>::Kind::Model &&
                data.model)
                reply(data.model);
            else
                reply(std::nullopt);
        });
}

} // namespace

BonusInfoManager::BonusInfoManager() = default;

BonusInfoManager &BonusInfoManager::shared()
{
    // Built before its first request, which reads the instance again.
    static BonusInfoManager *instance = nullptr;
    if (!instance) {
        instance = new BonusInfoManager;
        requestBonusInfo();
    }
    return *instance;
}

void BonusInfoManager::setSender(Sender s)
{
    installedSender() = std::move(s);
}

void BonusInfoManager::requestBonusInfo(std::function<void()> completion)
{
    // Asked signed in or not: signed out, the record gives the figures of the guide's login step.
    BonusInfoManager &self = shared();
    const quint64 generation = self.m_generation;
    const Reply reply = [generation, completion](std::optional<BonusInfoModel> record) {
        BonusInfoManager &manager = shared();
        if (generation != manager.m_generation) {
            if (completion)
                completion();
            return;
        }
        manager.handleBonusInfoResponse(std::move(record), completion);
    };
    if (installedSender())
        installedSender()(reply);
    else
        sendToServer(reply);
}

void BonusInfoManager::handleBonusInfoResponse(std::optional<BonusInfoModel> record, std::function<void()> completion)
{
    if (record) {
        m_bonusInfoModel = std::move(record);
        Q_EMIT bonusInfoChanged();
    }
    if (completion)
        completion();
}

void BonusInfoManager::userLoggedOut()
{
    ++m_generation;
    if (m_bonusInfoModel) {
        m_bonusInfoModel.reset();
        Q_EMIT bonusInfoChanged();
    }
}
