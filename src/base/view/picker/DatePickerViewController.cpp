/*
 * Fills itself with a DateWheelPicker and passes the picker's date on to a callback.
 */
#include "base/view/picker/DatePickerViewController.h"

DatePickerViewController::DatePickerViewController(Mode mode, std::optional<QDateTime> date,
                                                   std::optional<QDateTime> minimumDate,
                                                   std::optional<QDateTime> maximumDate,
                                                   std::function<void(const QDateTime &)> action, QWidget *parent)
    : QWidget(parent)
    , m_action(std::move(action))
{
    resize(375, preferredContentHeight);
    // With no date given the wheels start at the present moment, moved inside the limits if
    // needed.
    m_datePicker =
        new DateWheelPicker(mode, date.value_or(QDateTime::currentDateTime()), minimumDate, maximumDate, this);
    connect(m_datePicker, &DateWheelPicker::dateTimeChanged, this, &DatePickerViewController::actionForDatePicker);
    // This runs inside the constructor, so the action must not use the caller's pointer to this
    // object yet. It gets the date after clamping.
    if (m_action)
        m_action(m_datePicker->dateTime());
}

QDateTime DatePickerViewController::date() const
{
    return m_datePicker->dateTime();
}

void DatePickerViewController::actionForDatePicker()
{
    if (m_action)
        m_action(m_datePicker->dateTime());
}

void DatePickerViewController::resizeEvent(QResizeEvent *)
{
    m_datePicker->setGeometry(rect());
}
