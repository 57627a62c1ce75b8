#pragma once

#include <QString>

// The Home tab's sizes and counts that follow from its data: the master-order rows under the pinned filter bar,
// the entrance pages and their slider, the greeting line.
namespace HomeLayoutRules {

inline constexpr double kOrderRowHeight = 248;

// The height visible under the pinned filter bar.
struct Screen
{
    double height = 812;
    double top = 64;    // navigation bar
    double bottom = 49; // tab bar
    double filter = 56;
    double space() const { return height - top - bottom - filter; }
};

// One empty row when there is no model or no order, else one row per order.
int rowCount(bool hasModel, int orders);
// Room under a short list so the filter bar can still reach the top; the tab bar's height otherwise.
double bottomInset(const Screen &screen, int orders);
// An order row, or the empty row that fills the visible space.
double rowHeight(const Screen &screen, int orders);

// Entrances, four to a page.
inline constexpr int kPerPage = 4;
int pageCount(int entrances);
int slotCount(int entrances);
bool hasSlider(int entrances);
double entranceViewHeight(int entrances);
// The nearest page at a horizontal offset (half-way counts as the next page).
int pageAt(double offset, double pageWidth);
// The slider's indicator inside a track of trackWidth points.
double indicatorWidth(double trackWidth, int pages);
double indicatorLeft(double trackWidth, int pages, int page);

// The greeting line: the login prompt when logged out, else "Hi!" and the nickname.
QString greeting(bool loggedIn, const QString &nickname);

// The banner strip: the page height at a screen width (aspect 347 : 135) and the strip's height.
double bannerPageHeight(double screenWidth);
double bannerViewHeight(double screenWidth);

} // namespace HomeLayoutRules
