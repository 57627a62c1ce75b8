/*
 * Compares a fresh VIP record with the values remembered for the user and yields at most one
 * notice key. The run function drives the steps: load reads the remembered state, decide works on
 * values alone, and save writes the outcome before the key is returned. The clock is a parameter,
 * so decide needs no access to storage or system time.
 */
#include "VipTip.h"

#include "platform/UserDefaults.h"

namespace VipTip {

namespace {
constexpr double OneDay = 86400;
}

Decision decide(const VipModel &vip, const Seen &seen, double nowSeconds)
{
    // The end time is in milliseconds and the clock in seconds: an end of 1000000000 against a
    // clock of 900000 leaves 100000 seconds, which is more than OneDay.
    const double left = vip.trialEndTime / 1000.0 - nowSeconds;
    Decision d;
    d.next = seen;
    if (seen.vip) {
        if (!vip.vip && !(vip.trial && left >= 0))
            d.noticeKey = QStringLiteral("Vip_False_Tip");
    } else if (vip.vip && !vip.trial) {
        d.noticeKey = QStringLiteral("Vip_True_Tip");
    } else if (vip.vip && vip.trial) {
        // Exactly 86400 seconds left already counts as ending.
        const TrialNotice notice = left > OneDay ? TrialNotice::started : TrialNotice::ending;
        if (seen.trial == notice)
            return d; // shown before: nothing shown, nothing stored
        d.noticeKey = notice == TrialNotice::started ? QStringLiteral("Vip_Trial_True_Tip")
                                                     : QStringLiteral("Vip_Trial_Will_Expired");
        d.next.trial = notice;
    }
    // Reached without a notice too, so the remembered standing follows the record.
    d.next.vip = vip.vip;
    d.store = true;
    return d;
}

QString vipKey(const QString &userId)
{
    return QStringLiteral("kVipKey_") + userId;
}

QString trialKey(const QString &userId)
{
    return QStringLiteral("kTrialVipKey_") + userId;
}

Seen load(const UserDefaults &defaults, const QString &userId)
{
    Seen seen;
    seen.vip = defaults.boolValue(vipKey(userId));
    const qint64 trial = defaults.integer(trialKey(userId)).value_or(0);
    // A missing value, or a number other than 1 and 2, reads as none.
    seen.trial = trial == 1 ? TrialNotice::started : trial == 2 ? TrialNotice::ending : TrialNotice::none;
    return seen;
}

void save(UserDefaults &defaults, const QString &userId, const Seen &seen)
{
    defaults.setBool(vipKey(userId), seen.vip);
    defaults.setInteger(trialKey(userId), int(seen.trial));
    defaults.sync();
}

std::optional<QString> run(UserDefaults &defaults, const QString &userId, const VipModel &vip, double nowSeconds)
{
    const Decision d = decide(vip, load(defaults, userId), nowSeconds);
    if (d.store)
        save(defaults, userId, d.next);
    if (d.noticeKey.isEmpty())
        return std::nullopt;
    return d.noticeKey;
}

} // namespace VipTip
