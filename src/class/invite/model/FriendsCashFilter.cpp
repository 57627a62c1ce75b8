/*
 * Converts the sort order to and from its server text, and keeps the month being picked as
 * fixed-width text that is edited in place.
 */
#include "FriendsCashFilter.h"

namespace SortTypes {

QString rawValue(SortType type)
{
    return type == SortType::asc ? QStringLiteral("LOST_ASC") : QStringLiteral("LOST_DESC");
}

std::optional<SortType> fromRaw(const QString &raw)
{
    if (raw == u"LOST_DESC")
        return SortType::desc;
    if (raw == u"LOST_ASC")
        return SortType::asc;
    return std::nullopt;
}

SortType toggled(SortType type)
{
    return type == SortType::desc ? SortType::asc : SortType::desc;
}

} // namespace SortTypes

// The text starts as "2023-01". An invalid date still offers the year 2023, while a valid date in
// 2022 leaves the years empty.
MonthPicker::MonthPicker(QDate opened)
    : m_temp(QStringLiteral("%1-01").arg(firstYear))
{
    const int last = opened.isValid() ? opened.year() : firstYear;
    for (int year = firstYear; year <= last; ++year)
        m_years.append(QString::number(year));
    for (int month = 1; month <= 12; ++month)
        m_months.append(QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
}

// Swaps one half of the text and keeps the other: from "2023-01", row 1 of the years gives
// "2024-01", then row 4 of the months gives "2024-05". Rows out of range are ignored.
void MonthPicker::select(int column, int row)
{
    if (column == 0 && row >= 0 && row < m_years.size())
        m_temp = m_years.at(row) + m_temp.right(3);
    else if (column == 1 && row >= 0 && row < m_months.size())
        m_temp = m_temp.left(5) + m_months.at(row);
}
