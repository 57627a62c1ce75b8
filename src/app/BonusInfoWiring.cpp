/*
 * Keeps one answer about the user, whether the first deposit is made, as yes, no or not known.
 * Nothing is requested until touch() is called; from then on each login state change loads it
 * anew.
 */
#include "BonusInfoWiring.h"

#include "network/JsonModel.h"
#include "network/ORVNetworkProvider.h"
#include "platform/NotificationCenter.h"
#include "tool/session/UserSession.h"

#include <QPointer>

namespace {
// The one field of the bonus information the shell reads.
struct FirstDepositFlag
{
    bool finishFirstDeposit = false;
    static auto jsonFields()
    {
        return std::make_tuple(JsonModel::field("finishFirstDeposit", &FirstDepositFlag::finishFirstDeposit));
    }
};
} // namespace

BonusInfoWiring::BonusInfoWiring(QObject *parent)
    : QObject(parent)
{
    NotificationCenter::addNotificationObserver(this, CommonNotificationType::loginStateChanged,
                                                [this](const Notification &) {
                                                    if (m_touched)
                                                        load();
                                                });
}

void BonusInfoWiring::touch()
{
    m_touched = true;
    load();
}

void BonusInfoWiring::load()
{
    // A reply for the previous user is dropped.
    const int generation = ++m_generation;
    // Cleared before the login check, so a logout or a running request reads as not known, not as
    // the last user's answer.
    m_finishFirstDeposit.reset();
    if (!UserSession::shared().isLoggedIn())
        return;
    QPointer<BonusInfoWiring> self(this);
    ORVNetworkProvider::request<FirstDepositFlag>(
        ORVNetwork::bonusInfo(false),
        [self, generation](const ResponseData<FirstDepositFlag> &data, qint64 code, const QString &) {
            // If a request leaves with generation 4 and a logout raises it to 5, its reply is
            // ignored. The QPointer covers a reply that outlives this object.
            if (!self || generation != self->m_generation)
                return;
            if (code == CommonResponse::SuccessCode && data.model)
                self->m_finishFirstDeposit = data.model->finishFirstDeposit;
        });
}
