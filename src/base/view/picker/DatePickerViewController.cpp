#include "base/view/picker/DatePickerViewController.h"

#include "extension/ui/Fonts.h"

#include <QCalendar>
#include <QDateTimeEdit>
#include <QVBoxLayout>

DatePickerViewController::DatePickerViewController(Mode mode, std::optional<QDateTime> date,
                                                   std::optional<QDateTime> minimumDate,
                                                   std::optional<QDateTime> maximumDate,
                                                   std::function<void(const QDateTime &)> action, QWidget *parent)
    : QWidget(parent)
    , m_action(std::move(action))
{
    setFixedHeight(preferredContentHeight);
    m_datePicker = new QDateTimeEdit(this);
    // Gregorian whatever the user's calendar.
    m_datePicker->setCalendar(QCalendar(QCalendar::System::Gregorian));
    m_datePicker->setFont(Fonts::system(18));
    m_datePicker->setAlignment(Qt::AlignCenter);
    switch (mode) {
    case Mode::time:
        m_datePicker->setDisplayFormat(QStringLiteral("HH:mm"));
        break;
    case Mode::date:
        m_datePicker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        break;
    case Mode::dateAndTime:
        m_datePicker->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
        break;
    case Mode::countDownTimer:
        m_datePicker->setDisplayFormat(QStringLiteral("H:mm"));
        break;
    }
    if (minimumDate)
        m_datePicker->setMinimumDateTime(*minimumDate);
    if (maximumDate)
        m_datePicker->setMaximumDateTime(*maximumDate);
    m_datePicker->setDateTime(date.value_or(QDateTime::currentDateTime()));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_datePicker);
    connect(m_datePicker, &QDateTimeEdit::dateTimeChanged, this, &DatePickerViewController::actionForDatePicker);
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
