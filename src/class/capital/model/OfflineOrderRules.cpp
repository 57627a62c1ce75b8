/*
 * Holds the decisions behind the offline order pages, apart from any widget: which actions a
 * status allows, which networks admit an amount, which entry is missing, how a countdown runs and
 * which audit steps to show. Statuses arrive as text and are parsed first, and each function has
 * its own answer for one that is unknown. State is kept in two places only: Countdown counts its
 * own ticks, and RemitterMemory stores the last name and card number in UserDefaults.
 */
#include "OfflineOrderRules.h"

#include "extension/Decimal.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <cmath>

namespace OfflineOrderRules {

ActionBar actionBar(const QString &remittanceStatus, bool isFromRecord)
{
    const auto status = CommonOrderStatus::fromRawValue(remittanceStatus);
    // A timed-out or cancelled order gets the default bar. An unknown status does not stop here:
    // it passes both tests and ends as a single button with the "Remit_CheckUserInfo" key.
    if (status && (status->value() == CommonOrderStatus::timeout || status->value() == CommonOrderStatus::cancel))
        return {};
    // Opening from the records changes two values: the flag becomes false and the number goes from
    // 102 to 78.
    if (status && status->value() == CommonOrderStatus::order)
        return {ActionBar::Kind::pending, QString(), !isFromRecord, isFromRecord ? 78 : 102};
    const bool waiting = status && status->value() == CommonOrderStatus::wait;
    return {ActionBar::Kind::single,
            waiting ? QStringLiteral("Remit_UserAccountInfo") : QStringLiteral("Remit_CheckUserInfo"), false, 76};
}

QPair<QList<DepositChannelModel>, QList<DepositChannelModel>> splitByLimit(const QList<DepositChannelModel> &networks,
                                                                           const QString &amount)
{
    QPair<QList<DepositChannelModel>, QList<DepositChannelModel>> out;
    const auto value = Decimal::parse(amount);
    // The loop works on a copy, so the range flag is written to the returned networks and the
    // caller's list stays unchanged.
    for (DepositChannelModel network : networks) {
        const auto low = Decimal::parse(network.limitMinMoney);
        const auto high = Decimal::parse(network.limitMaxMoney);
        // Both limits are inclusive: with 10 and 500, the amounts 10 and 500 are admitted, 9.99
        // and 500.01 are not. If the amount or either limit does not parse, the network is not
        // admitted. Comparing as Decimal and not as text matters, since "9" would sort after "10".
        const bool admits = value && low && high && *low <= *value && *value <= *high;
        network.u_isOuntRange = !admits;
        (admits ? out.first : out.second).append(network);
    }
    return out;
}

std::optional<bool> submitEnabled(const QString &remittanceStatus)
{
    const auto status = CommonOrderStatus::fromRawValue(remittanceStatus);
    // An empty result means the status is unknown, which the caller can tell apart from a known
    // status that forbids submitting.
    if (!status)
        return std::nullopt;
    return status->value() == CommonOrderStatus::wait || status->value() == CommonOrderStatus::order;
}

std::optional<Missing> firstMissingRemit(const RemitDepositInfoModel &order)
{
    // The order of the tests decides what is reported: with both the amount and the name empty,
    // the amount comes back first and the name only once the amount is filled.
    if (order.userActualMoney.isEmpty())
        return Missing::amount;
    if (order.userName.isEmpty())
        return Missing::name;
    if (order.userCardNo.isEmpty())
        return Missing::account;
    if (order.pictureVoucher.isEmpty())
        return Missing::voucher;
    return std::nullopt;
}

std::optional<Missing> firstMissingUSDT(const USDTDepositInfoModel &order)
{
    // A coin order keeps the sent amount in orderRecharge, not in userActualMoney as a remittance
    // does.
    if (order.orderRecharge.isEmpty())
        return Missing::amount;
    if (order.txId.isEmpty())
        return Missing::txId;
    if (order.fromId.isEmpty())
        return Missing::from;
    if (order.pictureVoucher.isEmpty())
        return Missing::voucher;
    return std::nullopt;
}

std::optional<Countdown::Tick> Countdown::tick()
{
    // After the end there are no more ticks, so a caller sees ended set only once.
    if (m_finished)
        return std::nullopt;
    m_counter += 1;
    Tick out;
    // The first tick comes at once, so the seconds gone by are one less than the ticks: the end waits for the first
    // tick at or past the whole time. Ending a fraction of a second early would have the page reload an order that
    // still waits for payment, whose new countdown would end on its first tick, again and again until the deadline.
    if (m_counter - 1 >= m_total) {
        m_finished = true;
        out.ended = true;
    }
    // The text runs one second ahead of the end. With a total of 90, tick 1 shows "01:29", tick 90
    // shows "00:00" and tick 91 shows "00:00" again with ended set. The lower bound of zero keeps
    // that last tick from going negative.
    const qint64 remaining = std::max<qint64>(0, qint64(std::trunc(m_total - m_counter)));
    // Minutes are not carried into hours: 3700 seconds left read "61:40".
    out.text = QStringLiteral("%1:%2")
                   .arg(remaining / 60, 2, 10, QLatin1Char('0'))
                   .arg(remaining % 60, 2, 10, QLatin1Char('0'));
    return out;
}

bool Countdown::runs(const DepositInfoModel &order)
{
    const auto status = CommonOrderStatus::fromRawValue(order.remittanceStatus);
    // Both conditions are needed: an order in another status has no countdown even if the server
    // still sends a remaining time.
    return order.remainingTime > 0 && status && status->value() == CommonOrderStatus::order;
}

std::array<AuditStep, 3> auditSteps(const std::optional<CommonOrderStatus> &status, qint64 expectReceiptMinutes)
{
    const auto text = [](const char *key) { return localized(QLatin1String(key)); };
    const AuditStep submitted{text("Audit_Step_Submited"), QString(), QString(), CommonAuditStepStatus::finished};
    const AuditStep result{text("Audit_Step_TopupResult"), QString(), QString(), CommonAuditStepStatus::waiting};
    const AuditStep review{text("Audit_Step_Review"), QString(), QString(), CommonAuditStepStatus::finished};
    // The "%@" in the translated text is a plain marker replaced here with the expected arrival,
    // so translations have to keep it.
    const AuditStep dealing{
        text("Audit_Step_Dealing"),
        text("Audit_Step_DealingTips").replace(QStringLiteral("%@"), expectedArrivalText(expectReceiptMinutes)),
        QStringLiteral("icon_audit_step_progress"), CommonAuditStepStatus::progress};
    const QString error = QStringLiteral("icon_audit_step_error");
    // With an unknown status the middle step is in progress but carries no arrival promise and no
    // icon.
    if (!status)
        return {submitted, {text("Audit_Step_Dealing"), QString(), QString(), CommonAuditStepStatus::progress}, result};
    switch (status->value()) {
    case CommonOrderStatus::wait:
    case CommonOrderStatus::order:
        return {submitted, dealing, result};
    case CommonOrderStatus::success:
        return {submitted,
                review,
                {text("Audit_Step_TopupSuccess"), QString(), QStringLiteral("icon_audit_step_success"),
                 CommonAuditStepStatus::progress}};
    case CommonOrderStatus::timeout:
        return {submitted,
                {text("Audit_Step_Overdure"), text("Audit_Step_OverdureTips"), error, CommonAuditStepStatus::error},
                result};
    case CommonOrderStatus::cancel:
        return {submitted, {text("Audit_Step_Cancel"), QString(), error, CommonAuditStepStatus::error}, result};
    case CommonOrderStatus::fail:
    case CommonOrderStatus::refunded:
    case CommonOrderStatus::verify:
    case CommonOrderStatus::processing:
        return {submitted, review, {text("Audit_Step_TopupFaile"), QString(), error, CommonAuditStepStatus::error}};
    }
    // A status value that no case names ends here and shows the same steps as a waiting order.
    return {submitted, dealing, result};
}

QString expectedArrivalText(qint64 minutes)
{
    // Every value from 0 to 120 minutes reads as 2 hours, so a missing time of 0 does too.
    if (quint64(minutes) <= 120)
        return QStringLiteral("2") + localized(QStringLiteral("Hours"));
    // Whole days, truncated, written as a number with one decimal ("3.0").
    return QString::number(double(minutes / 1440), 'f', 1) + localized(QStringLiteral("WorkingDays"));
}

namespace RemitterMemory {
namespace {
// The spelling of these keys is part of the stored data: with a changed key, read would no longer
// find what an earlier run saved.
const QString nameKey = QStringLiteral("kRemitInfoUserNameChacheKey");
const QString cardKey = QStringLiteral("kRemitInfoCardNumberChacheKey");
} // namespace

Entry read()
{
    UserDefaults &store = UserDefaults::standard();
    return {store.stringValue(nameKey), store.stringValue(cardKey)};
}

void write(const QString &name, const QString &cardNo)
{
    UserDefaults &store = UserDefaults::standard();
    // Name and card number are replaced together, so read does not pair a new name with an older
    // card. clear removes the same two keys.
    store.setString(nameKey, name);
    store.setString(cardKey, cardNo);
    store.sync();
}

void clear()
{
    UserDefaults &store = UserDefaults::standard();
    store.remove(nameKey);
    store.remove(cardKey);
    store.sync();
}
} // namespace RemitterMemory

} // namespace OfflineOrderRules
