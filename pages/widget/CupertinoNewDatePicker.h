#pragma once

#include <QDateTime>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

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
    // Turns to the row in 200 ms; the rows passed on the way are selected in turn.
    void animateTo(int row);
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

// The module's wheel date picker in month-year mode: a month column (looping, English names) and a year column.
// Each valid choice is reported as the first day of the month; when both wheels stop on a month outside the range
// they turn back to the nearest end of it.
class CupertinoNewDatePicker : public QWidget
{
    Q_OBJECT
public:
    CupertinoNewDatePicker(const QDateTime &initialDateTime, const QDateTime &minimumDate, const QDateTime &maximumDate,
                           std::function<void(const QDateTime &)> onDateTimeChanged, QWidget *parent = nullptr);
    int selectedYear() const { return m_year; }
    int selectedMonth() const { return m_month; }
    PickerWheel *monthWheel() const { return m_monthWheel; }
    PickerWheel *yearWheel() const { return m_yearWheel; }

private:
    void selectionChanged();
    void scrollEnded();
    void scrollTo(const QDateTime &target);

    QDateTime m_initial;
    QDateTime m_minimum;
    QDateTime m_maximum;
    std::function<void(const QDateTime &)> m_changed;
    int m_year;
    int m_month;
    PickerWheel *m_monthWheel;
    PickerWheel *m_yearWheel;
};

} // namespace lumen
