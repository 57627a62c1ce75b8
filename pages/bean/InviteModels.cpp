/*
 * Holds the data behind the invite pages: the inviter's totals, broadcasts, monthly invitees,
 * history, cash flows and bindings. Each model is read from a JSON object and written back under
 * the same keys, and small methods derive display texts from the stored optionals, so a missing
 * value has to be settled in each of them. Names and phone numbers are shortened or masked when
 * shown, while the fields and toJson keep the full values. SortCycle stands apart: it steps the
 * list's sort order and supplies the matching request value, icon and rank number.
 */
#include "InviteModels.h"

#include "pages/bean/DecimalMath.h"
#include "pages/bean/JsonFields.h"
#include "pages/tools/DateUtil.h"
#include "pages/tools/StringUtils.h"

#include <QStringList>

namespace lumen {

using namespace JsonFields;

InviterModel InviterModel::fromJson(const QJsonObject &o)
{
    // Filled by member name, unlike the smaller models here that use braces, so the order of these
    // lines does not matter.
    InviterModel m;
    m.bind = boolean(o, QStringLiteral("bind"));
    m.inviteAddress = text(o, QStringLiteral("inviteAddress"));
    m.inviteCode = text(o, QStringLiteral("inviteCode"));
    m.inviteCount = integer(o, QStringLiteral("inviteCount"));
    m.kyc = boolean(o, QStringLiteral("kyc"));
    m.monthCanReceiveCash = text(o, QStringLiteral("monthCanReceiveCash"));
    m.totalCash = text(o, QStringLiteral("totalCash"));
    m.totalCashBack = text(o, QStringLiteral("totalCashBack"));
    m.totalCashBonus = text(o, QStringLiteral("totalCashBonus"));
    m.unReceive = boolean(o, QStringLiteral("unReceive"));
    return m;
}

QJsonObject InviterModel::toJson() const
{
    return {{QStringLiteral("bind"), put(bind)},
            {QStringLiteral("inviteAddress"), put(inviteAddress)},
            {QStringLiteral("inviteCode"), put(inviteCode)},
            {QStringLiteral("inviteCount"), put(inviteCount)},
            {QStringLiteral("kyc"), put(kyc)},
            {QStringLiteral("monthCanReceiveCash"), put(monthCanReceiveCash)},
            {QStringLiteral("totalCash"), put(totalCash)},
            {QStringLiteral("totalCashBack"), put(totalCashBack)},
            {QStringLiteral("totalCashBonus"), put(totalCashBonus)},
            {QStringLiteral("unReceive"), put(unReceive)}};
}

QString InviterModel::getCash() const
{
    // Missing and zero both give an empty text, whereas getTotalCash shows "- -" for them; a
    // caller can therefore test for empty to see whether there is an amount to receive.
    if (StringUtils::isNullOrZero(monthCanReceiveCash))
        return QString();
    return StringUtils::amountHandle(monthCanReceiveCash) + QStringLiteral(" Cash");
}

QString InviterModel::getTotalCash() const
{
    if (StringUtils::isNullOrZero(totalCash))
        return QStringLiteral("- -");
    return StringUtils::amountHandle(totalCash) + QStringLiteral(" Cash");
}

InviteBroadcastModel InviteBroadcastModel::fromJson(const QJsonObject &o)
{
    return {integer(o, QStringLiteral("createTime")), text(o, QStringLiteral("mobile")),
            text(o, QStringLiteral("money")), text(o, QStringLiteral("nickname")),
            text(o, QStringLiteral("profilePhoto"))};
}

QJsonObject InviteBroadcastModel::toJson() const
{
    return {{QStringLiteral("createTime"), put(createTime)},
            {QStringLiteral("mobile"), put(mobile)},
            {QStringLiteral("money"), put(money)},
            {QStringLiteral("nickname"), put(nickname)},
            {QStringLiteral("profilePhoto"), put(profilePhoto)}};
}

QString InviteBroadcastModel::getNameMobile() const
{
    // At most the last four characters are shown: a number ending in 5678 gives the nickname
    // followed by "****5678". A number of four characters or fewer appears whole, and a missing
    // one leaves just the stars.
    const QString tail = mobile ? (mobile->size() <= 4 ? *mobile : mobile->right(4)) : QString();
    return nickname.value_or(QString()) + QStringLiteral("****") + tail;
}

InviterMonthModel InviterMonthModel::fromJson(const QJsonObject &o)
{
    InviterMonthModel m;
    m.doubleFlag = boolean(o, QStringLiteral("doubleFlag"));
    m.extraCash = text(o, QStringLiteral("extraCash"));
    m.firstTime = text(o, QStringLiteral("firstTime"));
    m.inviteSuccess = integer(o, QStringLiteral("inviteSuccess"));
    m.inviterCash = text(o, QStringLiteral("inviterCash"));
    m.mobile = text(o, QStringLiteral("mobile"));
    m.monthCanReceiveCash = text(o, QStringLiteral("monthCanReceiveCash"));
    m.monthReceivedCash = text(o, QStringLiteral("monthReceivedCash"));
    m.monthTotalCash = text(o, QStringLiteral("monthTotalCash"));
    m.name = text(o, QStringLiteral("name"));
    m.nickname = text(o, QStringLiteral("nickname"));
    m.profilePhoto = text(o, QStringLiteral("profilePhoto"));
    m.registerDays = integer(o, QStringLiteral("registerDays"));
    m.totalCash = text(o, QStringLiteral("totalCash"));
    m.volume = text(o, QStringLiteral("volume"));
    return m;
}

QJsonObject InviterMonthModel::toJson() const
{
    return {{QStringLiteral("doubleFlag"), put(doubleFlag)},
            {QStringLiteral("extraCash"), put(extraCash)},
            {QStringLiteral("firstTime"), put(firstTime)},
            {QStringLiteral("inviteSuccess"), put(inviteSuccess)},
            {QStringLiteral("inviterCash"), put(inviterCash)},
            {QStringLiteral("mobile"), put(mobile)},
            {QStringLiteral("monthCanReceiveCash"), put(monthCanReceiveCash)},
            {QStringLiteral("monthReceivedCash"), put(monthReceivedCash)},
            {QStringLiteral("monthTotalCash"), put(monthTotalCash)},
            {QStringLiteral("name"), put(name)},
            {QStringLiteral("nickname"), put(nickname)},
            {QStringLiteral("profilePhoto"), put(profilePhoto)},
            {QStringLiteral("registerDays"), put(registerDays)},
            {QStringLiteral("totalCash"), put(totalCash)},
            {QStringLiteral("volume"), put(volume)}};
}

QString InviterMonthModel::getShowName() const
{
    // A nickname that is present wins even when it is empty; the real name is used only when the
    // nickname is missing altogether.
    if (nickname)
        return *nickname;
    // The number of stars is fixed, so the length of the name does not show: "Maria" and "Mo" both
    // become "M****".
    if (name && !name->isEmpty())
        return name->left(1) + QStringLiteral("****");
    return QString();
}

QString InviterMonthModel::getShowMobile() const
{
    return StringUtils::encryptNumber(mobile);
}

QString InviterMonthModel::getShowCashStr() const
{
    // Replaces a missing or unreadable amount by "0", so that one bad field does not lose the
    // other: with no extraCash, the full inviterCash is still shown.
    const auto orZero = [](const std::optional<QString> &v) {
        return v && StringUtils::printDecimal(*v) ? *v : QStringLiteral("0");
    };
    // The extra part is taken out of the total and shown in brackets behind it. With inviterCash
    // "12.5" and extraCash "2.5" the text starts with "10(" and the bracket holds the formatted
    // 2.5. The subtraction works on decimal texts, so it brings in no rounding.
    const QString base = DecimalMath::subtract(orZero(inviterCash), orZero(extraCash)).value_or(QStringLiteral("0"));
    return base + u'(' + StringUtils::decimalHandle(extraCash) + u')';
}

QDate InviterMonthModel::earliestMonth() const
{
    if (firstTime) {
        // Expects exactly year and month: "2023-07" gives 1 July 2023. A full date such as
        // "2023-07-15" splits into three parts, leaves both flags false and ends at the fixed
        // fallback below.
        const QStringList parts = firstTime->split(u'-');
        bool yearOk = false;
        bool monthOk = false;
        const int year = parts.size() == 2 ? parts[0].toInt(&yearOk) : 0;
        const int month = parts.size() == 2 ? parts[1].toInt(&monthOk) : 0;
        // The flags are needed besides the range test, since toInt returns 0 for a failed
        // conversion and a bad year would otherwise pass as year 0.
        if (yearOk && monthOk && month >= 1 && month <= 12)
            return QDate(year, month, 1);
    }
    // Also the answer when firstTime is missing, so callers get a valid date without a check of
    // their own.
    return QDate(2020, 1, 1);
}

SortType SortCycle::next(SortType type)
{
    // Three steps form a ring: DEFUALT, LOST_DESC, LOST_ASC and back to DEFUALT.
    switch (type) {
    case SortType::DEFUALT:
        return SortType::LOST_DESC;
    case SortType::LOST_DESC:
        return SortType::LOST_ASC;
    case SortType::LOST_ASC:
        break;
    }
    return SortType::DEFUALT;
}

QString SortCycle::wireValue(SortType type)
{
    // DEFUALT has no value of its own in the request and is sent as LOST_DESC. The two states
    // differ on screen only, through their icons.
    return type == SortType::LOST_ASC ? QStringLiteral("LOST_ASC") : QStringLiteral("LOST_DESC");
}

QString SortCycle::icon(SortType type)
{
    switch (type) {
    case SortType::LOST_DESC:
        return QStringLiteral("assets/images/icon_sort_down.png");
    case SortType::LOST_ASC:
        return QStringLiteral("assets/images/icon_sort_up.png");
    case SortType::DEFUALT:
        break;
    }
    return QStringLiteral("assets/images/icon_sort_none.png");
}

QString SortCycle::rank(SortType type, int index, qint64 total)
{
    // The index counts from 0 over the whole list, not within a page. Ascending order numbers
    // backwards, so an entry keeps its descending rank: with total 12, index 0 gets "12" and index
    // 11 gets "01". In the other orders index 0 gets "01".
    const qint64 n = type == SortType::LOST_ASC ? total - index : index + 1;
    // Padded with zeros to two digits; longer numbers are not cut, so 100 stays "100".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

InviteHistoryStatModel InviteHistoryStatModel::fromJson(const QJsonObject &o)
{
    InviteHistoryStatModel m;
    m.cash = text(o, QStringLiteral("cash"));
    m.statisticsDate = integer(o, QStringLiteral("statisticsDate"));
    m.tradeUserCount = integer(o, QStringLiteral("tradeUserCount"));
    m.volume = text(o, QStringLiteral("volume"));
    return m;
}

QJsonObject InviteHistoryStatModel::toJson() const
{
    return {{QStringLiteral("cash"), put(cash)},
            {QStringLiteral("statisticsDate"), put(statisticsDate)},
            {QStringLiteral("tradeUserCount"), put(tradeUserCount)},
            {QStringLiteral("volume"), put(volume)}};
}

QString InviteHistoryStatModel::monthText() const
{
    // The timestamp is turned into local time, so a moment close to a month's end can fall in a
    // different month depending on the time zone. A missing date counts as 0, the start of 1970 in
    // UTC.
    return DateUtil::formatYearMonth(QDateTime::fromMSecsSinceEpoch(statisticsDate.value_or(0)));
}

InviteCashFlowModel InviteCashFlowModel::fromJson(const QJsonObject &o)
{
    return {integer(o, QStringLiteral("createTime")), text(o, QStringLiteral("money")),
            text(o, QStringLiteral("receiveWay"))};
}

QJsonObject InviteCashFlowModel::toJson() const
{
    return {{QStringLiteral("createTime"), put(createTime)},
            {QStringLiteral("money"), put(money)},
            {QStringLiteral("receiveWay"), put(receiveWay)}};
}

QString InviteCashFlowModel::getWay(const Translate &tr) const
{
    // Comparing an unset optional with a text is false, so a missing way passes both tests and
    // ends as an empty text. A way other than these two is shown untranslated, as the server sent
    // it.
    if (receiveWay == QStringLiteral("AUTO"))
        return tr(QStringLiteral("Invite_Auto_Claim"), {});
    if (receiveWay == QStringLiteral("MANUAL"))
        return tr(QStringLiteral("Invite_Manual_Claim"), {});
    return receiveWay.value_or(QString());
}

QString InviteCashFlowModel::getFlowDate() const
{
    // Local time without the year. Letter case matters in the pattern: MM is the month, mm the
    // minutes.
    return QDateTime::fromMSecsSinceEpoch(createTime.value_or(0)).toString(QStringLiteral("MM-dd HH:mm"));
}

InviteInviteesModel InviteInviteesModel::fromJson(const QJsonObject &o)
{
    InviteInviteesModel m;
    m.firstDeposit = boolean(o, QStringLiteral("firstDeposit"));
    m.firstDepositRemindStatus = boolean(o, QStringLiteral("firstDepositRemindStatus"));
    m.inviteesId = identifier(o, QStringLiteral("inviteesId"));
    m.inviterGetCashBonus = text(o, QStringLiteral("inviterGetCashBonus"));
    // A missing or unknown status leaves the field unset. getKycText then treats it like INIT, and
    // toJson writes null.
    if (const auto status = text(o, QStringLiteral("kycRedPackageStatus")))
        m.kycRedPackageStatus = RedPackageStatusName::fromName(*status);
    m.mobile = text(o, QStringLiteral("mobile"));
    m.name = text(o, QStringLiteral("name"));
    m.nickname = text(o, QStringLiteral("nickname"));
    m.profilePhoto = text(o, QStringLiteral("profilePhoto"));
    m.redPackageUserId = identifier(o, QStringLiteral("redPackageUserId"));
    return m;
}

QJsonObject InviteInviteesModel::toJson() const
{
    return {{QStringLiteral("firstDeposit"), put(firstDeposit)},
            {QStringLiteral("firstDepositRemindStatus"), put(firstDepositRemindStatus)},
            {QStringLiteral("inviteesId"), putId(inviteesId)},
            {QStringLiteral("inviterGetCashBonus"), put(inviterGetCashBonus)},
            {QStringLiteral("kycRedPackageStatus"),
             kycRedPackageStatus ? QJsonValue(RedPackageStatusName::name(*kycRedPackageStatus)) : QJsonValue()},
            {QStringLiteral("mobile"), put(mobile)},
            {QStringLiteral("name"), put(name)},
            {QStringLiteral("nickname"), put(nickname)},
            {QStringLiteral("profilePhoto"), put(profilePhoto)},
            {QStringLiteral("redPackageUserId"), putId(redPackageUserId)}};
}

QString InviteInviteesModel::getKycText() const
{
    if (!kycRedPackageStatus)
        return QStringLiteral("Deposit_H5_Undone");
    // These keys differ from CouponModel::getActionStr for the same enum: INIT counts as undone
    // here, and RECEIVE_PROCESSING has a text of its own. The two mappings cannot be merged
    // without changing what is shown.
    switch (*kycRedPackageStatus) {
    case RedPackageStatus::CAN_RECEIVE:
        return QStringLiteral("Coupons_Available");
    case RedPackageStatus::RECEIVED:
        return QStringLiteral("Coupons_Status_Received");
    case RedPackageStatus::RECEIVE_PROCESSING:
        return QStringLiteral("Task_Processing");
    case RedPackageStatus::TIMEOUT:
        return QStringLiteral("Coupons_Status_Timeout");
    case RedPackageStatus::INIT:
    case RedPackageStatus::INCOMPLETE:
        break;
    }
    return QStringLiteral("Deposit_H5_Undone");
}

QString InviteInviteesModel::getRealName() const
{
    // Besides hiding empty brackets, this keeps the star count below from becoming -1.
    if (!name || name->isEmpty())
        return QString();
    // One star per remaining character, so the length stays visible, unlike in getShowName:
    // "Maria" becomes "(M****)" and a single letter "M" becomes "(M)".
    return u'(' + name->left(1) + QString(name->size() - 1, u'*') + u')';
}

InviteBindModel InviteBindModel::fromJson(const QJsonObject &o)
{
    // All four values, bindDays included, are read as texts and placed by position, so a changed
    // order would compile without complaint.
    return {text(o, QStringLiteral("bindDays")), text(o, QStringLiteral("cash")),
            text(o, QStringLiteral("monthVolume")), text(o, QStringLiteral("nickname"))};
}

QJsonObject InviteBindModel::toJson() const
{
    return {{QStringLiteral("bindDays"), put(bindDays)},
            {QStringLiteral("cash"), put(cash)},
            {QStringLiteral("monthVolume"), put(monthVolume)},
            {QStringLiteral("nickname"), put(nickname)}};
}

} // namespace lumen
