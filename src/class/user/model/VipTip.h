#pragma once

#include "class/login/model/VipModel.h"

#include <QString>

#include <optional>

class UserDefaults;

// The one-time notice that the user's VIP standing changed, decided from the new VIP record and what this device
// saw at the last run. The remembered values are kept per user, so that one user's standing is never compared
// with another's on a shared device.
namespace VipTip {

enum class TrialNotice { none = 0, started = 1, ending = 2 };

struct Seen
{
    bool vip = false;
    TrialNotice trial = TrialNotice::none;
};

struct Decision
{
    // The text key of the notice; empty: none.
    QString noticeKey;
    // Whether the seen values are written (false when the same trial notice was shown before).
    bool store = false;
    Seen next;
};

Decision decide(const VipModel &vip, const Seen &seen, double nowSeconds);

QString vipKey(const QString &userId);
QString trialKey(const QString &userId);
Seen load(const UserDefaults &defaults, const QString &userId);
void save(UserDefaults &defaults, const QString &userId, const Seen &seen);

// Reads, decides and stores; returns the notice key to show, if any.
std::optional<QString> run(UserDefaults &defaults, const QString &userId, const VipModel &vip, double nowSeconds);

} // namespace VipTip
