#pragma once

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <optional>

class PickerWheel;

// Date and time wheels side by side (year, month, day, hour, minute, as the mode asks), on the Gregorian
// calendar. The date stays inside its limits and on a real day; `dateTimeChanged` is told when the user turns a
// wheel, not when code sets the date.
class DateWheelPicker : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { time, date, dateAndTime, countDownTimer };
    enum class Part { year, month, day, hour, minute };

    DateWheelPicker(Mode mode, const QDateTime &date, std::optional<QDateTime> minimumDate,
                    std::optional<QDateTime> maximumDate, QWidget *parent = nullptr);

    QDateTime dateTime() const { return m_date; }
    void setDateTime(const QDateTime &date);
    // The wheel of a part, nullptr when the mode has none.
    PickerWheel *wheel(Part part) const;

Q_SIGNALS:
    void dateTimeChanged(const QDateTime &date);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QDateTime clamped(QDateTime date) const;
    void showDate();
    void userPicked();

    std::optional<QDateTime> m_min, m_max;
    int m_firstYear = 1900;
    QDateTime m_date;
    QList<std::pair<Part, PickerWheel *>> m_wheels;
};
