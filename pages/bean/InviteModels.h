#pragma once

#include "pages/bean/CouponModel.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace lumen {

// The user's invitation summary.
struct InviterModel
{
    std::optional<bool> bind;
    std::optional<QString> inviteAddress;
    std::optional<QString> inviteCode;
    std::optional<qint64> inviteCount;
    std::optional<bool> kyc;
    std::optional<QString> monthCanReceiveCash;
    std::optional<QString> totalCash;
    std::optional<QString> totalCashBack;
    std::optional<QString> totalCashBonus;
    std::optional<bool> unReceive;
    static InviterModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    // "$12.5 Cash" while some cash can be collected this month, else empty.
    QString getCash() const;
    // "$40 Cash", or "- -" when none was earned.
    QString getTotalCash() const;
};

// One reward of another inviter, shown in the scrolling strip.
struct InviteBroadcastModel
{
    std::optional<qint64> createTime;
    std::optional<QString> mobile;
    std::optional<QString> money;
    std::optional<QString> nickname;
    std::optional<QString> profilePhoto;
    static InviteBroadcastModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    // The nickname, "****" and the mobile's last four characters.
    QString getNameMobile() const;
};

// A month summary of the user or one invitee's row of that month.
struct InviterMonthModel
{
    std::optional<bool> doubleFlag;
    std::optional<QString> extraCash;
    std::optional<QString> firstTime;
    std::optional<qint64> inviteSuccess;
    std::optional<QString> inviterCash;
    std::optional<QString> mobile;
    std::optional<QString> monthCanReceiveCash;
    std::optional<QString> monthReceivedCash;
    std::optional<QString> monthTotalCash;
    std::optional<QString> name;
    std::optional<QString> nickname;
    std::optional<QString> profilePhoto;
    std::optional<qint64> registerDays;
    std::optional<QString> totalCash;
    std::optional<QString> volume;
    static InviterMonthModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    QString getShowName() const;
    QString getShowMobile() const;
    // The cash without its extra part, then the extra part in parentheses: "10(2.5)".
    QString getShowCashStr() const;
    // The earliest month the picker offers: firstTime as year-month, else January 2020.
    QDate earliestMonth() const;
};

// The invitee list's sort: the server is asked for "LOST_DESC" in the first two states, "LOST_ASC" in the third.
enum class SortType { DEFUALT, LOST_DESC, LOST_ASC };
namespace SortCycle {
SortType next(SortType type);
QString wireValue(SortType type);
QString icon(SortType type);
// The rank text of a row: counts up from 01, or down from the total in ascending order.
QString rank(SortType type, int index, qint64 total);
} // namespace SortCycle

// One month of the invitation cash history; the expanded flag and the payments are the client's own.
struct InviteHistoryStatModel
{
    std::optional<QString> cash;
    std::optional<qint64> statisticsDate;
    std::optional<qint64> tradeUserCount;
    std::optional<QString> volume;
    bool expanded = false;
    std::optional<QList<struct InviteCashFlowModel>> flows;
    static InviteHistoryStatModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    // The month as yyyy-MM in local time.
    QString monthText() const;
};

// One reward payment of a month.
struct InviteCashFlowModel
{
    std::optional<qint64> createTime;
    std::optional<QString> money;
    std::optional<QString> receiveWay;
    static InviteCashFlowModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    QString getWay(const Translate &tr) const;
    // MM-dd HH:mm in local time, on the 24-hour clock.
    QString getFlowDate() const;
};

// One invited friend with the two reward steps.
struct InviteInviteesModel
{
    std::optional<bool> firstDeposit;
    std::optional<bool> firstDepositRemindStatus;
    QJsonValue inviteesId;
    std::optional<QString> inviterGetCashBonus;
    std::optional<RedPackageStatus> kycRedPackageStatus;
    std::optional<QString> mobile;
    std::optional<QString> name;
    std::optional<QString> nickname;
    std::optional<QString> profilePhoto;
    QJsonValue redPackageUserId;
    static InviteInviteesModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    QString getKycText() const; // a translation key
    QString getRealName() const;
};

// The inviter the user bound.
struct InviteBindModel
{
    std::optional<QString> bindDays;
    std::optional<QString> cash;
    std::optional<QString> monthVolume;
    std::optional<QString> nickname;
    static InviteBindModel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
};

} // namespace lumen
