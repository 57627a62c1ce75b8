#pragma once

#include "LiveBroadcastModel.h"
#include "LiveListModel.h"
#include "LivePlaybackModel.h"
#include "LiveType.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include <variant>

// The small decisions of the live list and the live room, apart from the widgets that show them.
namespace LiveRules {

// The first "%@" of a text format replaced by a value (the value is not searched again).
QString fill(const QString &format, const QString &value);

// One page of the live list's carousel: a broadcast on air or an announced one.
using BannerEntry = std::variant<LiveListModel, LiveBroadcastModel>;

// Rows of the two-column grid of announced broadcasts: never fewer than one.
int gridRows(int broadcasts);
// The live list header: carousel, two titles and the grid.
double headerHeight(int broadcasts);
// The carousel shows every broadcast on air, else the first announced one, else nothing.
QList<BannerEntry> bannerEntries(const QList<LiveListModel> &lives, const QList<LiveBroadcastModel> &broadcasts);
qint64 bannerId(const BannerEntry &entry);

// A start time (milliseconds as text; not a number counts as 0) in the given zone, e.g. "05.21 20:00".
QString timeText(const QString &liveTime, const QString &format, const QTimeZone &zone = QTimeZone::systemTimeZone());
// The grid cell's time: an announced broadcast's time is followed by " Start", a recording's stands alone.
QString cellTimeText(const QString &liveTime, bool isPlayback, const QTimeZone &zone = QTimeZone::systemTimeZone());

// The room's second page: the symbols while on air, the recordings otherwise.
enum class SecondPage { markets, playback };
SecondPage secondPage(const QString &status);
// Only rooms opened as on air refresh their detail (every kRefreshSeconds).
constexpr int kRefreshSeconds = 15;
bool refreshesDetail(LiveType type);
// The subscribe button stands in the navigation bar of announced rooms only.
bool showsSubscribe(LiveType type);
// The share sheet's text: app name, "Live streaming" and the live or replay sentence around the link.
QString shareText(const QString &displayName, const QString &status, const QString &link);
// The info view's time tag: "Playback" for an ended record, nothing on air, else the start time.
QString infoTimeTag(const QString &status, const QString &liveTime,
                    const QTimeZone &zone = QTimeZone::systemTimeZone());
// The info view's height without its description, and with one of the given text height.
double infoHeight(double screenWidth, double descriptionHeight);
// The integer a record id text stands for; 0 for text that is no number.
qint64 recordNumber(const QString &recordId);

} // namespace LiveRules
