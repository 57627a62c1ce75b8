#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>

namespace lumen {

class CupertinoNewDatePicker;
class RewardPage;

// The month selection sheet of the invite cash page: "Cancel" and "Confirm" over the month-year wheel picker, from
// the first allowed month to now + 20 seconds. The chosen month starts as the current one, so confirming without a
// move keeps it; every month the picker reports becomes the chosen one.
class MonthSheet : public QWidget
{
    Q_OBJECT
public:
    // earliest: the first allowed month; the latest is now + 20 seconds.
    static MonthSheet *open(RewardPage *page, const QDate &earliest, std::function<void(const QString &)> confirmed);

    MonthSheet(RewardPage *page, const QDate &earliest, const QDateTime &now, QWidget *parent = nullptr);
    QString picked() const { return m_picked; }
    CupertinoNewDatePicker *picker() const { return m_picker; }

Q_SIGNALS:
    void confirmed(const QString &month);
    void cancelled();

private:
    CupertinoNewDatePicker *m_picker;
    QString m_picked;
};

} // namespace lumen
