/*
 * Keeps one date in m_date and a row of wheels that show its parts. Setting a date from code
 * clamps it and sends it to the wheels through showDate. A turn by the user goes the other way:
 * userPicked reads the wheels, corrects the day, clamps, and calls showDate again so that the
 * wheels show what was really kept. Parts of the date or the hour and minute that have no wheel
 * keep their value from m_date.
 */
#include "base/view/picker/DateWheelPicker.h"

#include "base/view/picker/PickerWheel.h"

#include <QCalendar>

namespace {

// Both ends are included: 1 to 12 at width 2 gives 01 to 12. An end below the start gives no rows.
QStringList numbers(int from, int to, int width)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    return out;
}

} // namespace

DateWheelPicker::DateWheelPicker(Mode mode, const QDateTime &date, std::optional<QDateTime> minimumDate,
                                 std::optional<QDateTime> maximumDate, QWidget *parent)
    : QWidget(parent)
    , m_min(minimumDate)
    , m_max(maximumDate)
{
    // Row 0 of the year wheel stands for this year, so showDate and userPicked both count from it.
    m_firstYear = m_min ? m_min->date().year() : 1900;
    const int lastYear = m_max ? m_max->date().year() : 2100;
    QList<Part> parts;
    switch (mode) {
    case Mode::date:
        parts = {Part::year, Part::month, Part::day};
        break;
    case Mode::dateAndTime:
        parts = {Part::year, Part::month, Part::day, Part::hour, Part::minute};
        break;
    case Mode::time:
    case Mode::countDownTimer:
        parts = {Part::hour, Part::minute};
        break;
    }
    for (Part part : parts) {
        QStringList rows;
        switch (part) {
        case Part::year:
            // The year wheel has at least one row, even when the maximum lies in an earlier year
            // than the minimum.
            rows = numbers(m_firstYear, std::max(m_firstYear, lastYear), 4);
            break;
        case Part::month:
            rows = numbers(1, 12, 2);
            break;
        case Part::day:
            rows = numbers(1, 31, 2);
            break;
        case Part::hour:
            rows = numbers(0, 23, 2);
            break;
        case Part::minute:
            rows = numbers(0, 59, 2);
            break;
        }
        auto *w = new PickerWheel(rows, this);
        connect(w, &PickerWheel::picked, this, &DateWheelPicker::userPicked);
        // The order of this list is also the order on screen.
        m_wheels.append({part, w});
    }
    // Comes after the wheels are built, because showDate writes to them.
    m_date = clamped(date);
    showDate();
}

PickerWheel *DateWheelPicker::wheel(Part part) const
{
    for (const auto &[p, w] : m_wheels) {
        if (p == part)
            return w;
    }
    return nullptr;
}

void DateWheelPicker::setDateTime(const QDateTime &date)
{
    m_date = clamped(date);
    showDate();
}

QDateTime DateWheelPicker::clamped(QDateTime date) const
{
    if (m_min && date < *m_min)
        date = *m_min;
    // Checked last, so the maximum wins if the two limits cross.
    if (m_max && date > *m_max)
        date = *m_max;
    return date;
}

void DateWheelPicker::showDate()
{
    const QCalendar gregorian(QCalendar::System::Gregorian);
    const QDate d = m_date.date();
    const QTime t = m_date.time();
    for (const auto &[part, w] : m_wheels) {
        switch (part) {
        case Part::year:
            // With a first year of 1900, the year 2024 is row 124.
            w->selectRow(d.year() - m_firstYear, true);
            break;
        case Part::month:
            w->selectRow(d.month() - 1, true);
            break;
        case Part::day:
            // The rows are fitted to the month before the day is selected, so February 2023 offers
            // 28 days.
            w->setRows(numbers(1, gregorian.daysInMonth(d.month(), d.year()), 2));
            w->selectRow(d.day() - 1, true);
            break;
        case Part::hour:
            w->selectRow(t.hour(), true);
            break;
        case Part::minute:
            w->selectRow(t.minute(), true);
            break;
        }
    }
}

void DateWheelPicker::userPicked()
{
    const QCalendar gregorian(QCalendar::System::Gregorian);
    int year = m_date.date().year(), month = m_date.date().month(), day = m_date.date().day();
    int hour = m_date.time().hour(), minute = m_date.time().minute();
    for (const auto &[part, w] : m_wheels) {
        // Every wheel is read, not just the one turned, since the signal does not say which it
        // was.
        const int row = w->selectedRow();
        switch (part) {
        case Part::year:
            year = m_firstYear + row;
            break;
        case Part::month:
            month = row + 1;
            break;
        case Part::day:
            day = row + 1;
            break;
        case Part::hour:
            hour = row;
            break;
        case Part::minute:
            minute = row;
            break;
        }
    }
    // 31 March turned to February rests on the month's last day.
    day = std::min(day, gregorian.daysInMonth(month, year));
    QDateTime picked = m_date; // keeps its zone
    picked.setDate(QDate(year, month, day, gregorian));
    // Seconds become zero here. With a minimum of 10:30:45, picking 10:30 falls below it and is
    // clamped back to 10:30:45.
    picked.setTime(QTime(hour, minute));
    m_date = clamped(picked);
    // The wheels are brought into line before the signal, so a listener finds them agreeing with
    // dateTime.
    showDate();
    Q_EMIT dateTimeChanged(m_date);
}

void DateWheelPicker::resizeEvent(QResizeEvent *)
{
    // The year wheel is a little wider than the two-digit wheels.
    double units = 0;
    for (const auto &[part, w] : m_wheels)
        units += part == Part::year ? 1.5 : 1;
    double x = 0;
    for (const auto &[part, w] : m_wheels) {
        const double wd = width() * (part == Part::year ? 1.5 : 1) / units;
        // The width is the difference of two truncated edges, so rounding leaves no gap or
        // overlap. Year, month and day in 350 make 3.5 units: 150, 100 and 100.
        w->setGeometry(int(x), 0, int(x + wd) - int(x), height());
        x += wd;
    }
}
