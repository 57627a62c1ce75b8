#pragma once

#include "network/JsonModel.h"

#include <QList>
#include <QString>

#include <functional>

// The five display switches of the quote lists, stored under "kQuotationSettingCacheKey". The description line
// and the update time are never both on.
struct QuotationSettingManager
{
    bool showSpread = true;
    bool showColor = true;
    bool showPrice = true;
    bool showDesc = false;
    bool showUpdateTime = true;

    static QString storageKey() { return QStringLiteral("kQuotationSettingCacheKey"); }

    // The settings in force, loaded at first use.
    static QuotationSettingManager &shared();
    // The stored settings, or the defaults when missing or unreadable.
    static QuotationSettingManager load();
    // Stores the value and posts "quotationSettingChangedNotification".
    static void save(const QuotationSettingManager &settings);
    // Re-reads the store into shared() (tests and a user switch).
    static void reloadShared();
    // Lets the request road read showUpdateTime for "openTimeSharingDiagram".
    static void installRequestProvider();

    // The switch handlers: change shared(), keep the two lines exclusive, save.
    static void setShowSpread(bool on);
    static void setShowColor(bool on);
    static void setShowPrice(bool on);
    static void setShowDesc(bool on);
    static void setShowUpdateTime(bool on);

    // One switch row of the settings screen: its title key, its state and its handler.
    struct SwitchRow
    {
        QString titleKey;
        bool on = false;
        std::function<void(bool)> changedBlock;
    };
    static QList<SwitchRow> switchRows(const QuotationSettingManager &settings);

    bool operator==(const QuotationSettingManager &) const = default;

    static auto jsonFields()
    {
        using M = QuotationSettingManager;
        return std::make_tuple(JsonModel::field("showSpread", &M::showSpread),
                               JsonModel::field("showColor", &M::showColor),
                               JsonModel::field("showPrice", &M::showPrice), JsonModel::field("showDesc", &M::showDesc),
                               JsonModel::field("showUpdateTime", &M::showUpdateTime));
    }
};
