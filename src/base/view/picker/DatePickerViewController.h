#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class QDateTimeEdit;

// Date (and time) wheels for a confirm sheet; every change reaches the action, the first at creation.
class DatePickerViewController : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { time, date, dateAndTime, countDownTimer };

    DatePickerViewController(Mode mode, std::optional<QDateTime> date = std::nullopt,
                             std::optional<QDateTime> minimumDate = std::nullopt,
                             std::optional<QDateTime> maximumDate = std::nullopt,
                             std::function<void(const QDateTime &)> action = {}, QWidget *parent = nullptr);

    static constexpr int preferredContentHeight = 217;

    QDateTimeEdit *datePicker() const { return m_datePicker; }
    QDateTime date() const;
    void actionForDatePicker();

private:
    std::function<void(const QDateTime &)> m_action;
    QDateTimeEdit *m_datePicker = nullptr;
};
