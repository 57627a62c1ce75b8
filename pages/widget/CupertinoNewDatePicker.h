#pragma once

#include <QDateTime>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

namespace lumen {

class Flick;

// Where a wheel's rows sit across its column: in a box of boxWidth (0: the whole room) placed at one side of the
// room the padding leaves, the text at one side of the box.
struct PickerRowPlace
{
    int boxWidth = 0;
    bool boxAtLeft = false;
    bool textAtLeft = false;
    int padLeft = 0;
    int padRight = 0;
};

// One spinning column of a wheel picker, drawn as a phone's wheel: rows 32 high on a turning drum, smaller and
// fainter away from the magnified centre row, the drum seen a little from one side (its tilt); greyed rows drawn in
// the inactive grey. A drag or the mouse wheel turns it; let go while moving it spins on, slows down and comes to
// rest on a row, selecting the rows it passes; a touch stops it. A looping column wraps its rows.
class PickerWheel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int itemExtent = 32;
    // The drum's look: its diameter to the wheel's height, how tightly rows sit on it, the centre row's
    // magnification and the depth of the view.
    static constexpr double diameterRatio = 1.07;
    static constexpr double squeeze = 1.25;
    static constexpr double magnification = 2.35 / 2.1;
    static constexpr double perspective = 0.003;

    PickerWheel(int firstRow, int lastRow, bool looping, QWidget *parent = nullptr);
    int row() const { return m_row; }
    void setRow(int row);
    // Turns to the row (200 ms, ease-in-out, unless given); the rows passed on the way are selected in turn.
    void animateTo(int row, int durationMs = 200, QEasingCurve curve = QEasingCurve::InOutCubic);
    bool isScrolling() const { return m_scrolling; }
    bool isSpinning() const;
    std::function<QString(int)> text;
    std::function<bool(int)> greyed;

    // How far the drum is seen from one side, as a share of the width (negative: the month column's tilt).
    void setOffAxisFraction(double fraction);
    double offAxisFraction() const { return m_offAxis; }
    void setRowPlace(const PickerRowPlace &place);
    // Rounds the selection band at the wheel's left or right end (the outer ends of the picker).
    void setBandCaps(bool left, bool right);
    // Where a row is drawn: its text box before the drum's turn, and the turn's vertical and horizontal scale and
    // opacity for a row offset rows from the centre (nullopt when it lies out of sight).
    QRect rowBox() const;
    struct RowLook
    {
        double centreY;
        double scaleX;
        double scaleY;
        double opacity;
    };
    std::optional<RowLook> rowLook(int offset) const;
    // The x the rows scale about.
    double vanishingX() const;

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
    double radius() const;

    int m_first;
    int m_last;
    bool m_looping;
    int m_row;
    bool m_scrolling = false;
    int m_pressRow = 0;
    double m_pressY = 0;
    // The fractional row the spin started from.
    double m_spinFrom = 0;
    bool m_stoppedSpin = false;
    class QTimer *m_wheelEnd;
    Flick *m_flick;
    QPointer<QVariantAnimation> m_animation;
    double m_offAxis = 0;
    PickerRowPlace m_place;
    bool m_capLeft = false;
    bool m_capRight = false;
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

    // The estimated width of each column, in column order, and the width the picker would like.
    QList<int> columnWidths() const { return m_widths; }
    int preferredWidth() const;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void estimateWidths();
    void placeColumns();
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
    // The wheels in column order (mirrored for right to left in the time modes) and their widths.
    QList<PickerWheel *> m_columns;
    QList<int> m_widths;
};

} // namespace lumen
