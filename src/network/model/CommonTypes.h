#pragma once

#include <QList>
#include <QString>

#include <optional>

// Enumerations that the API operations carry, each with its one mapping to the server's text. The feature
// subsystems that own them use these same types.

// User switches; the raw value is the server's key.
enum class CommonSwitchType {
    autoFollow,
    quickOpen,
    quickClose,
    pushWarning,
    pushAnalyze,
    pushFluctuation,
    pushLive,
    pushFollow,
    pushCashback,
    pushRedpackage,
    emailAnalyze,
    emailRedPackageRemind,
    emailInviteProgressRemind,
    emailActivity,
    emailSystem,
};
enum class CommonSwitchStatus { enable, disable };
enum class CommonBannerType { index, bottom, popup, mine, activity };
enum class CommonImageUploadType { profile, avatar, moments, identifier, feedback };
enum class CommonKLineType { t, m1, m5, m15, m30, h1, h4, d1, w1, mo1 };
enum class CommonSocialType { analyse, live, news };
enum class QuotationWarningRemindType { once, perday, everytime };
enum class QuotationWarningCompareType { ge, le };
enum class QuotationWarningDirectionType { sell, buy };
enum class CommonCapitalOperationType { pay, withdraw };
enum class CommonVerifyCodeType { phone, email };
enum class CommonRankingType { week, month };
enum class CommonGeniusOrderListType { new_, history };
enum class CommonCounponsType { available, archive };
enum class CommonIntegralDirection { out, in };
enum class CommonTaskType { newbie, daily, weekly, other };
enum class CommonTaskBoxType { daily, weekly };

// Order type: `pending` and `voucher` carry the buy flag, `buy` and `sell` carry nothing.
struct CommonTranscationType
{
    enum class Kind { pending, voucher, buy, sell };
    Kind kind = Kind::buy;
    bool buyFlag = true; // the direction of a pending or voucher order

    static CommonTranscationType buy() { return {Kind::buy, true}; }
    static CommonTranscationType sell() { return {Kind::sell, false}; }
    static CommonTranscationType pending(bool isBuy) { return {Kind::pending, isBuy}; }
    static CommonTranscationType voucher(bool isBuy) { return {Kind::voucher, isBuy}; }
    bool isBuy() const { return kind == Kind::buy || ((kind == Kind::pending || kind == Kind::voucher) && buyFlag); }
    // "BUY" or "SELL", as sent in "direction".
    QString direction() const;
};

QString rawValue(CommonSwitchType type);
QString rawValue(CommonSwitchStatus status);
QString rawValue(CommonBannerType type);
QString rawValue(CommonImageUploadType type);
QString rawValue(CommonSocialType type);
QString rawValue(QuotationWarningRemindType type);
QString rawValue(QuotationWarningCompareType type);
QString rawValue(QuotationWarningDirectionType type);
QString rawValue(CommonCapitalOperationType type);
QString rawValue(CommonVerifyCodeType type);
QString rawValue(CommonRankingType type);
QString rawValue(CommonGeniusOrderListType type);
QString rawValue(CommonIntegralDirection direction);
QString rawValue(CommonTaskType type);
QString rawValue(CommonTaskBoxType type);
// The server's period code; t and m1 share "MINUTE1".
QString periodCode(CommonKLineType type);

// Construction from a raw value: exact (case-sensitive) texts only.
std::optional<CommonSwitchType> commonSwitchTypeFromRaw(const QString &raw);
std::optional<CommonSwitchStatus> commonSwitchStatusFromRaw(const QString &raw);
std::optional<CommonImageUploadType> commonImageUploadTypeFromRaw(const QString &raw);
std::optional<CommonBannerType> commonBannerTypeFromRaw(const QString &raw);
std::optional<CommonSocialType> commonSocialTypeFromRaw(const QString &raw);
QList<CommonSwitchType> allCommonSwitchTypes();
