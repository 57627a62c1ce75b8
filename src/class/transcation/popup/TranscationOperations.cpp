/*
 * Sends closes and changes of positions and pending orders to the server and passes the result on.
 * Each operation first refuses a stale price, then sends its request with the front screen locked.
 * After the reply the lock is released, a success is carried into the account manager or announced
 * to the pending list, and last the caller's callback runs. A refusal for staleness calls back
 * with false before the operation returns.
 */
#include "TranscationOperations.h"

#include "TranscationPopups.h"
#include "base/view/ScreenLock.h"
#include "class/account/manager/AccountManager.h"
#include "class/transcation/model/CloseRules.h"
#include "network/ORVNetworkProvider.h"
#include "network/socket/QuotationSocket.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"

#include <QWidget>

namespace {

void toast(const QString &text)
{
    if (const auto &show = TranscationPopups::services().showToast)
        show(text);
}

bool refuseStale(const QString &symbol)
{
    // Without a socket no price can be judged stale, so the order goes on.
    QuotationSocket *socket = TranscationPopups::services().socket;
    if (!socket || !socket->isStale(symbol))
        return false;
    toast(localized(QStringLiteral("Deal_StalePrice")));
    return true;
}

// Sends the target with the screen locked; done hears whether the server took it.
void send(const ORVNetwork &target, std::function<void(bool ok)> answered)
{
    // The screen in front when the order goes out is the one unlocked by the reply.
    const auto &s = TranscationPopups::services();
    // The reply closure holds the lock too, which keeps it until the answer; with no view
    // controller hook it is asked for with a null screen.
    auto lock = ScreenLock::hold(s.topViewController ? s.topViewController() : nullptr);
    ORVNetworkProvider::request<CommonResponse>(
        target, [lock, answered](const ResponseData<CommonResponse> &, qint64 code, const QString &) {
            // Unlocked first, whatever follows; the request road has shown a refusal already.
            lock->release();
            answered(code == 200);
        });
}

void finish(const std::function<void(bool)> &done, bool ok)
{
    if (done)
        done(ok);
}

} // namespace

namespace TranscationOperations {

void closePosition(const std::optional<QString> &lots, const PositionModel &position, std::function<void(bool)> done)
{
    if (refuseStale(position.symbol))
        return finish(done, false);
    if (position.tradeOpenType == QLatin1String("VOUCHER")) {
        // A voucher position closes whole, by its voucher order number.
        send(ORVNetwork::closeVoucherOrder(position.voucherOrderNo), [position, done](bool ok) {
            if (ok) {
                if (AccountManager *accounts = AccountManager::shared())
                    accounts->removePosition(position);
            }
            finish(done, ok);
        });
        return;
    }
    // Unset and empty lots both mean the whole position: with a volume of 1.00, lots of 0.30 sends
    // 0.30 and no lots sends 1.00.
    const QString volume = lots && !lots->isEmpty() ? *lots : position.volume;
    send(ORVNetwork::closeOrder(QString::number(position.orderId), volume, position.currentPrice),
         [position, lots, done](bool ok) {
             AccountManager *accounts = AccountManager::shared();
             if (ok && accounts) {
                 // The local copy changes only after the server agreed. A part close keeps the
                 // stops the position had when the request was sent.
                 const CloseResult result = closeResult(position.volume, lots);
                 if (result.whole)
                     accounts->removePosition(position);
                 else
                     accounts->updatePosition(position.orderId, result.remaining, position.sl, position.tp);
             }
             finish(done, ok);
         });
}

void updatePositionStops(const PositionModel &position, std::function<void(bool)> done)
{
    if (refuseStale(position.symbol))
        return finish(done, false);
    send(ORVNetwork::updateOrder(QString::number(position.orderId), position.sl, position.tp),
         [position, done](bool ok) {
             if (ok) {
                 // updatePosition() takes volume and stops together, so the unchanged volume is
                 // passed along. The callback still hears the success when there is no account
                 // manager.
                 if (AccountManager *accounts = AccountManager::shared())
                     accounts->updatePosition(position.orderId, position.volume, position.sl, position.tp);
             }
             finish(done, ok);
         });
}

void updatePending(const PendingModel &pending, std::function<void(bool)> done)
{
    if (refuseStale(pending.symbol))
        return finish(done, false);
    send(ORVNetwork::updatePending(QString::number(pending.orderId), pending.pendingPrice, pending.sl, pending.tp),
         [pending, done](bool ok) {
             if (ok) {
                 // The changed order goes along as JSON under the key pending. showDealSuccess()
                 // posts the same notification without data, so listeners have to cope with both.
                 NotificationCenter::shared().post(
                     CommonNotificationType::updatePendingList,
                     QVariantMap{{QStringLiteral("pending"), JsonModel::toJson(pending).toVariantMap()}});
             }
             finish(done, ok);
         });
}

} // namespace TranscationOperations
