/*
 * Translates enum cases to fixed texts and, for some enums, back again. SwitchKeys pairs each case
 * with its text and is searched; the other tables are plain arrays indexed by the case's numeric
 * value, so their order must follow the enum's. Reading back is an exact, case-sensitive match,
 * and unknown text gives nullopt.
 */
#include "CommonTypes.h"

#include <array>
#include <utility>

namespace {
// Row order does not matter to the lookups, but it is the order allCommonSwitchTypes() returns. A
// case without a row gets a null string from rawValue and is missing from that list. The size is
// written out: raising it without adding a row leaves a pair with a null text.
constexpr std::array<std::pair<CommonSwitchType, const char *>, 15> SwitchKeys{{
    {CommonSwitchType::autoFollow, "AUTO_FOLLOW_ORDER"},
    {CommonSwitchType::quickOpen, "OPEN_QUICK_ORDER"},
    {CommonSwitchType::quickClose, "OPEN_QUICK_CLOSE"},
    {CommonSwitchType::pushWarning, "MARKET_ALARM"},
    {CommonSwitchType::pushAnalyze, "NEWS_ANALYSIS_PUSH_MESSAGE"},
    {CommonSwitchType::pushFluctuation, "MARKET_FLUCTUATION_PUSH_MESSAGE"},
    {CommonSwitchType::pushLive, "LIVING_PUSH_MESSAGE"},
    {CommonSwitchType::pushFollow, "AUTO_FOLLOW_ORDER_PUSH_MESSAGE"},
    {CommonSwitchType::pushCashback, "NOT_RECEIVE_BONUS_REMIND_PUSH_MESSAGE"},
    {CommonSwitchType::pushRedpackage, "RED_PACKAGE_REMIND_PUSH_MESSAGE"},
    {CommonSwitchType::emailAnalyze, "NEWS_ANALYSIS_SEND_EMAIL"},
    {CommonSwitchType::emailRedPackageRemind, "RED_PACKAGE_REMIND_EMAIL"},
    {CommonSwitchType::emailInviteProgressRemind, "INVITE_PROGRESS_REMIND_EMAIL"},
    {CommonSwitchType::emailActivity, "ACTIVITY_REMIND_EMAIL"},
    {CommonSwitchType::emailSystem, "SYSTEM_NOTIFICATION_EMAIL"},
}};

// These three tables serve both directions: in UploadTypes value 2 gives "MOMENTS" and "MOMENTS"
// gives value 2. Since both directions read the same position, a misplaced entry still survives a
// round trip, so a round-trip test does not show it.
constexpr std::array<const char *, 5> UploadTypes{"PROFILE_PHOTO", "AVATAR", "MOMENTS", "USER_IDENTITY", "FEED_BACK"};
constexpr std::array<const char *, 5> BannerTypes{"INDEX", "INDEX_BOTTOM", "INDEX_POPUP", "MINE", "ACTIVITY"};
constexpr std::array<const char *, 3> SocialTypes{"ANALYSIS", "LIVE", "NEWS"};

// N comes from the table, so the compiler does not compare it with the number of cases. at()
// checks the index: a case added without its text throws std::out_of_range instead of reading past
// the array.
template <typename E, std::size_t N> QString pick(E value, const std::array<const char *, N> &texts)
{
    return QString::fromLatin1(texts.at(static_cast<std::size_t>(value)));
}

// The case whose raw value (listed in case order) is exactly the text.
template <typename E, std::size_t N>
std::optional<E> fromRaw(const QString &raw, const std::array<const char *, N> &texts)
{
    for (std::size_t i = 0; i < N; ++i) {
        // The index becomes the case, which holds only while the enum counts from 0 without gaps.
        // "NEWS" in SocialTypes matches at i = 2 and returns the case with value 2.
        if (raw == QLatin1String(texts[i]))
            return static_cast<E>(i);
    }
    return std::nullopt;
}
} // namespace

QString CommonTranscationType::direction() const
{
    switch (kind) {
    case Kind::buy:
        return QStringLiteral("BUY");
    case Kind::sell:
        return QStringLiteral("SELL");
    // These kinds do not name a side themselves, so they leave the switch and isBuy() decides
    // below.
    case Kind::pending:
    case Kind::voucher:
        break;
    }
    return isBuy() ? QStringLiteral("BUY") : QStringLiteral("SELL");
}

QString rawValue(CommonSwitchType type)
{
    for (const auto &[t, key] : SwitchKeys) {
        if (t == type)
            return QString::fromLatin1(key);
    }
    // A null string, where pick() would throw for a value outside its table.
    return {};
}

QString rawValue(CommonSwitchStatus status)
{
    // The temporary array lives until the full expression ends, and fromLatin1 copies the text, so
    // the returned string does not depend on it.
    return pick(status, std::array<const char *, 2>{"ENABLE", "DISABLE"});
}

QString rawValue(CommonBannerType type)
{
    return pick(type, BannerTypes);
}

QString rawValue(CommonImageUploadType type)
{
    return pick(type, UploadTypes);
}

QString rawValue(CommonSocialType type)
{
    return pick(type, SocialTypes);
}

QString rawValue(QuotationWarningRemindType type)
{
    return pick(type, std::array<const char *, 3>{"ONLY_ONCE", "DAY_ONCE", "EVERY_ONCE"});
}

QString rawValue(QuotationWarningCompareType type)
{
    return pick(type, std::array<const char *, 2>{"GE", "LE"});
}

QString rawValue(QuotationWarningDirectionType type)
{
    // Value 0 is SELL and 1 is BUY; swapping the texts would reverse the side.
    return pick(type, std::array<const char *, 2>{"SELL", "BUY"});
}

QString rawValue(CommonCapitalOperationType type)
{
    return pick(type, std::array<const char *, 2>{"PAY", "WITHDRAW"});
}

QString rawValue(CommonVerifyCodeType type)
{
    return pick(type, std::array<const char *, 2>{"PHONE", "EMAIL"});
}

QString rawValue(CommonRankingType type)
{
    return pick(type, std::array<const char *, 2>{"WEEK", "MONTH"});
}

QString rawValue(CommonGeniusOrderListType type)
{
    return pick(type, std::array<const char *, 2>{"NEW", "HISTORY"});
}

QString rawValue(CommonIntegralDirection direction)
{
    // Value 0 is OUT and 1 is IN.
    return pick(direction, std::array<const char *, 2>{"OUT", "IN"});
}

QString rawValue(CommonTaskType type)
{
    return pick(type, std::array<const char *, 4>{"NEW_USER", "EVERY_DAY", "EVERY_WEEK", "OTHER"});
}

QString rawValue(CommonTaskBoxType type)
{
    return pick(type, std::array<const char *, 2>{"DAY_TREASURE_CHEST", "WEEK_TREASURE_CHEST"});
}

QString periodCode(CommonKLineType type)
{
    // The first two cases share MINUTE1, so a code cannot be turned back into one case. Later
    // entries are shifted by that: value 2 is MINUTE5, 6 is HOUR4 and 9 is MONTH.
    return pick(type, std::array<const char *, 10>{"MINUTE1", "MINUTE1", "MINUTE5", "MINUTE15", "MINUTE30", "MINUTE60",
                                                   "HOUR4", "DAY", "WEEK", "MONTH"});
}

std::optional<CommonSwitchType> commonSwitchTypeFromRaw(const QString &raw)
{
    // Texts must stay unique in the table, as the first matching row wins.
    for (const auto &[t, key] : SwitchKeys) {
        if (raw == QLatin1String(key))
            return t;
    }
    return std::nullopt;
}

std::optional<CommonSwitchStatus> commonSwitchStatusFromRaw(const QString &raw)
{
    // These texts are repeated from rawValue(CommonSwitchStatus), not shared with it; a change to
    // one must be made in both.
    if (raw == QLatin1String("ENABLE"))
        return CommonSwitchStatus::enable;
    if (raw == QLatin1String("DISABLE"))
        return CommonSwitchStatus::disable;
    return std::nullopt;
}

std::optional<CommonImageUploadType> commonImageUploadTypeFromRaw(const QString &raw)
{
    return fromRaw<CommonImageUploadType>(raw, UploadTypes);
}

std::optional<CommonBannerType> commonBannerTypeFromRaw(const QString &raw)
{
    return fromRaw<CommonBannerType>(raw, BannerTypes);
}

std::optional<CommonSocialType> commonSocialTypeFromRaw(const QString &raw)
{
    return fromRaw<CommonSocialType>(raw, SocialTypes);
}

QList<CommonSwitchType> allCommonSwitchTypes()
{
    QList<CommonSwitchType> all;
    for (const auto &entry : SwitchKeys)
        all.append(entry.first);
    return all;
}
