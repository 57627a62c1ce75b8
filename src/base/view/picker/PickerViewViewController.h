#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QListWidget;

// Columns of texts to pick from, for a confirm sheet. Reports each pick as (column, row).
class PickerViewViewController : public QWidget
{
    Q_OBJECT
public:
    using Index = std::pair<int, int>;
    using Action = std::function<void(PickerViewViewController *, QWidget *, Index, const QList<QStringList> &)>;

    PickerViewViewController(const QList<QStringList> &values, std::optional<Index> initialSelection, Action action,
                             QWidget *parent = nullptr);

    static constexpr int preferredContentHeight = 216;

    const QList<QStringList> &values() const { return m_values; }
    QWidget *pickerView() const { return const_cast<PickerViewViewController *>(this); }
    QListWidget *column(int index) const;
    // The row shown in a column, -1 for none.
    int selectedRow(int column) const;
    // What the user does: settle a column on a row.
    void pick(int column, int row);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<QStringList> m_values;
    std::optional<Index> m_initialSelection;
    Action m_action;
    QList<QListWidget *> m_columns;
};
