#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class PickerWheel;

// Columns of texts on wheels, the content of a confirm sheet (AlertController::setPickerContent). Reports each
// pick as (column, row).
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
    PickerWheel *column(int index) const;
    // The row at rest in a column's band, -1 for an empty or missing column.
    int selectedRow(int column) const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QStringList> m_values;
    std::optional<Index> m_initialSelection;
    Action m_action;
    QList<PickerWheel *> m_columns;
};
