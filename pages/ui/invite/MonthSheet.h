#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>

class QListWidget;

namespace lumen {

class RewardPage;

// The month selection sheet of the invite cash page: "Cancel" and "Confirm" over a month column and a year
// column. Months outside the allowed range are grey; landing on one turns the columns back to the nearest allowed
// month. The chosen month starts as the current one, so confirming without a move keeps it.
class MonthSheet : public QWidget
{
    Q_OBJECT
public:
    // earliest: the first allowed month; the latest is now + 20 seconds.
    static MonthSheet *open(RewardPage *page, const QDate &earliest, std::function<void(const QString &)> confirmed);

    MonthSheet(RewardPage *page, const QDate &earliest, const QDateTime &now, QWidget *parent = nullptr);
    QString picked() const { return m_picked; }
    QListWidget *months() const { return m_months; }
    QListWidget *years() const { return m_years; }
    // Lands the columns on a month, as the user's wheel does.
    void choose(int year, int month);

Q_SIGNALS:
    void confirmed(const QString &month);
    void cancelled();

private:
    void selectionChanged();
    void regrey();

    QDateTime m_initial;
    QDateTime m_minimum;
    QDateTime m_maximum;
    QListWidget *m_months;
    QListWidget *m_years;
    int m_firstYear;
    QString m_picked;
    bool m_correcting = false;
};

} // namespace lumen
