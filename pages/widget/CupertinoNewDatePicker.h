#pragma once

#include <QDateTime>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumen {

// One spinning column of a wheel picker: rows 32 high, the centre row selected, greyed rows drawn lighter. A drag
// or the mouse wheel turns it; a looping column wraps its rows.
class PickerWheel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int itemExtent = 32;

    PickerWheel(int firstRow, int lastRow, bool looping, QWidget *parent = nullptr);
    int row() const { return m_row; }
    void setRow(int row);
    // Turns to the row (200 ms, ease-in-out, unless given); the rows passed on the way are selected in turn.
    void animateTo(int row, int durationMs = 200, QEasingCurve curve = QEasingCurve::InOutCubic);
    bool isScrolling() const { return m_scrolling; }
    std::function<QString(int)> text;
    std::function<bool(int)> greyed;

Q_SIGNALS:
    void rowChanged(int row);
    void scrollStarted();
    void scrollEnded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int clamp(int row) const;
    void begin();
    void end();

    int m_first;
    int m_last;
    bool m_looping;
    int m_row;
    bool m_scrolling = false;
    int m_pressRow = 0;
    double m_pressY = 0;
    class QTimer *m_wheelEnd;
    QPointer<QVariantAnimation> m_animation;
};

enum class CupertinoNewDatePickerMode { time, date, dateAndTime, monthYear };

// The module's wheel date picker. Month-year mode (the one the module uses): a month column (looping, English names)
// and a year column from year 1. Date mode: month, day (looping 1-31) and year. Time modes: hour (looping, 12, 1 ...
// 11), minute (looping) and AM/PM, on the initial date. Each valid choice is reported (the first of the month, the
// day at 00:00, the initial date at the time); when every wheel has stopped on a choice outside the range they turn
// back into it.
class CupertinoNewDatePicker : public QWidget
{
    Q_OBJECT
public:
    CupertinoNewDatePicker(const QDateTime &initialDateTime, const QDateTime &minimumDate, const QDateTime &maximumDate,
                           std::function<void(const QDateTime &)> onDateTimeChanged, QWidget *parent = nullptr);
    CupertinoNewDatePicker(CupertinoNewDatePickerMode mode, const QDateTime &initialDateTime,
                           const QDateTime &minimumDate, const QDateTime &maximumDate,
                           std::function<void(const QDateTime &)> onDateTimeChanged, QWidget *parent = nullptr);
    CupertinoNewDatePickerMode mode() const { return m_mode; }
    int selectedYear() const { return m_year; }
    int selectedMonth() const { return m_month; }
    int selectedDay() const { return m_day; }
    // Time modes: the chosen 24-hour value and minute, and AM (0) or PM (1).
    int selectedHour() const;
    int selectedMinute() const;
    int selectedAmPm() const { return m_amPm; }
    // The wheels of the mode (nullptr for a column the mode does not have).
    PickerWheel *monthWheel() const { return m_monthWheel; }
    PickerWheel *dayWheel() const { return m_dayWheel; }
    PickerWheel *yearWheel() const { return m_yearWheel; }
    PickerWheel *hourWheel() const { return m_hourWheel; }
    PickerWheel *minuteWheel() const { return m_minuteWheel; }
    PickerWheel *amPmWheel() const { return m_amPmWheel; }

private:
    bool isTimeMode() const;
    void buildDateColumns();
    void buildTimeColumns();
    void selectionChanged();
    void scrollEnded();
    void scrollTo(const QDateTime &target);
    void turnMonthTo(int month);
    QDateTime selectedTime() const;
    std::optional<QDateTime> correction() const;
    QList<PickerWheel *> wheels() const;

    CupertinoNewDatePickerMode m_mode;
    QDateTime m_initial;
    QDateTime m_minimum;
    QDateTime m_maximum;
    std::function<void(const QDateTime &)> m_changed;
    int m_year;
    int m_month;
    int m_day;
    int m_amPm = 0;
    int m_region = 0;
    PickerWheel *m_monthWheel = nullptr;
    PickerWheel *m_dayWheel = nullptr;
    PickerWheel *m_yearWheel = nullptr;
    PickerWheel *m_hourWheel = nullptr;
    PickerWheel *m_minuteWheel = nullptr;
    PickerWheel *m_amPmWheel = nullptr;
};

} // namespace lumen
