#pragma once

#include "ProgressController.h"

namespace lumen {

class PlatformChannel;

// The master header of the trade data page: the user's picture and name, master days and counts.
struct TradeDataMasterInfo
{
    std::optional<QString> profilePhoto;
    std::optional<QString> nickname;
    std::optional<qint64> masterDays;
    std::optional<qint64> fansCount;
    std::optional<qint64> followPeopleCount;
    std::optional<qint64> publishOrderCount;
};

// The user's copy-trading dashboard: the header from the user's own master record, the profit-rank entry and
// the progress in both periods; all asked for at creation.
class TradeDataController : public ProgressController
{
    Q_OBJECT
public:
    TradeDataController(HttpUtil *http, PlatformChannel *channel, QObject *parent = nullptr);
    const TradeDataMasterInfo &masterInfo() const { return m_masterInfo; }

private:
    void getMasterInfo();

    PlatformChannel *m_channel;
    TradeDataMasterInfo m_masterInfo;
};

} // namespace lumen
