#pragma once

#include "base/view/picker/DateWheelPicker.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

// Date (and time) wheels for a confirm sheet; every change the user makes reaches the action, and the action hears
// the first date at creation.
class DatePickerViewController : public QWidget
{
    Q_OBJECT
public:
    using Mode = DateWheelPicker::Mode;

    DatePickerViewController(Mode mode, std::optional<QDateTime> date = std::nullopt,
                             std::optional<QDateTime> minimumDate = std::nullopt,
                             std::optional<QDateTime> maximumDate = std::nullopt,
                             std::function<void(const QDateTime &)> action = {}, QWidget *parent = nullptr);

    static constexpr int preferredContentHeight = 217;

    DateWheelPicker *datePicker() const { return m_datePicker; }
    QDateTime date() const;
    void actionForDatePicker();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::function<void(const QDateTime &)> m_action;
    DateWheelPicker *m_datePicker = nullptr;
};
