#pragma once

#include "network/model/RegionModel.h"

#include <QJsonArray>
#include <QObject>

// The user's current region (kept in the defaults store for the next start) and the customer-service channels,
// both as the server decides them. The region is asked for again after every login and logout.
class RunInfo : public QObject
{
    Q_OBJECT
public:
    static RunInfo &shared();
    RunInfo();

    const RegionModel &region() const { return m_region; }
    // The channels as the server lists them (ServiceModel entries).
    const QJsonArray &serviceList() const { return m_serviceList; }

    void requestRegion();
    void requestServiceList();
    void updateRegion(const RegionModel &region);
    void loadRegion();

    static inline const QString regionKey = QStringLiteral("KCurrentRegionInfoKey");

private:
    RegionModel m_region = RegionModel::defaultRegion();
    QJsonArray m_serviceList;
};
