#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The sort order of the friends-cash list by traded volume; the raw values are what the server receives.
enum class SortType { desc, asc };

namespace SortTypes {
QString rawValue(SortType type); // "LOST_DESC", "LOST_ASC"
std::optional<SortType> fromRaw(const QString &raw);
SortType toggled(SortType type);
} // namespace SortTypes

// The year-month picker of the friends-cash list: years from 2023 to the year the list was opened, months 01-12,
// and the "yyyy-MM" text being picked. It starts on the first row of each column.
class MonthPicker
{
public:
    static constexpr int firstYear = 2023;

    explicit MonthPicker(QDate opened);

    // Empty when the list was opened before the first year (then no picker is shown).
    const QStringList &years() const { return m_years; }
    const QStringList &months() const { return m_months; }
    QString yearMonth() const { return m_temp; }
    // A column moved to a row: 0 the years, 1 the months.
    void select(int column, int row);

private:
    QStringList m_years;
    QStringList m_months;
    QString m_temp;
};
