/*
 * Stateless arithmetic for the Home tab's layout, with guards so that empty data or a zero width
 * gives a usable size.
 */
#include "HomeLayoutRules.h"

#include "platform/Localization.h"

namespace HomeLayoutRules {

int rowCount(bool hasModel, int orders)
{
    return hasModel && orders > 0 ? orders : 1;
}

double bottomInset(const Screen &screen, int orders)
{
    // With the default screen, space() is 643: two orders take 496, so the inset is 147 + 49 =
    // 196, while three take 744 and leave just 49.
    const double rows = orders * kOrderRowHeight;
    if (orders > 0 && rows < screen.space())
        return screen.space() - rows + screen.bottom;
    return screen.bottom;
}

double rowHeight(const Screen &screen, int orders)
{
    return orders > 0 ? kOrderRowHeight : screen.space();
}

int pageCount(int entrances)
{
    // Rounds up: 4 entrances give 1 page, 5 give 2 pages and so 8 slots.
    return entrances <= 0 ? 0 : (entrances - 1) / kPerPage + 1;
}

int slotCount(int entrances)
{
    return entrances <= 0 ? 0 : pageCount(entrances) * kPerPage;
}

bool hasSlider(int entrances)
{
    return entrances > kPerPage;
}

double entranceViewHeight(int entrances)
{
    return hasSlider(entrances) ? 117 : 85;
}

int pageAt(double offset, double pageWidth)
{
    return pageWidth > 0 ? int((offset + pageWidth / 2) / pageWidth) : 0;
}

double indicatorWidth(double trackWidth, int pages)
{
    return pages > 0 ? trackWidth / pages : trackWidth;
}

double indicatorLeft(double trackWidth, int pages, int page)
{
    // The division is between integers: a track of 30 with 4 pages puts page 1 at 7, beside an
    // indicator width of 7.5.
    return pages > 0 ? double(page * int(trackWidth) / pages) : 0;
}

QString greeting(bool loggedIn, const QString &nickname)
{
    if (!loggedIn)
        return localized(QStringLiteral("Login")) + u'/' + localized(QStringLiteral("Register"));
    return localized(QStringLiteral("Home_Hi")) + u' ' + nickname;
}

double bannerPageHeight(double screenWidth)
{
    return (screenWidth - 30) * 135 / 347;
}

double bannerViewHeight(double screenWidth)
{
    return bannerPageHeight(screenWidth) + 12;
}

} // namespace HomeLayoutRules
