/*
 * Builds one wheel for each inner list of values and reports a pick as column and row. The wheels
 * are made once, in the order of the values, so one column index serves the wheels, the action and
 * the initial selection.
 */
#include "base/view/picker/PickerViewViewController.h"

#include "base/view/picker/PickerWheel.h"

PickerViewViewController::PickerViewViewController(const QList<QStringList> &values,
                                                   std::optional<Index> initialSelection, Action action,
                                                   QWidget *parent)
    : QWidget(parent)
    , m_values(values)
    , m_initialSelection(initialSelection)
    , m_action(std::move(action))
{
    resize(375, preferredContentHeight);
    for (int c = 0; c < m_values.size(); ++c) {
        auto *wheel = new PickerWheel(m_values[c], this);
        // The wheel reports just its row, so the column is captured by value.
        connect(wheel, &PickerWheel::picked, this, [this, c](int row) {
            if (m_action)
                m_action(this, pickerView(), {c, row}, m_values);
        });
        m_columns << wheel;
    }
}

PickerWheel *PickerViewViewController::column(int index) const
{
    return index >= 0 && index < m_columns.size() ? m_columns[index] : nullptr;
}

int PickerViewViewController::selectedRow(int column) const
{
    const PickerWheel *wheel = this->column(column);
    // -1 means there is no such column.
    return wheel ? wheel->selectedRow() : -1;
}

void PickerViewViewController::resizeEvent(QResizeEvent *)
{
    // The wheels share the width evenly.
    const int n = int(m_columns.size());
    for (int c = 0; c < n; ++c) {
        // Taking both edges from the full width spreads the remainder: 100 across three wheels
        // gives 33, 33 and 34.
        const int left = width() * c / n, right = width() * (c + 1) / n;
        m_columns[c]->setGeometry(left, 0, right - left, height());
    }
}

void PickerViewViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The initial selection is shown every time the picker comes on screen, without telling the action; one
    // outside the values is ignored.
    if (!m_initialSelection)
        return;
    const auto [c, r] = *m_initialSelection;
    // The column is checked first because the row check indexes by it.
    if (c < 0 || c >= m_values.size() || r < 0 || r >= m_values[c].size())
        return;
    // An earlier pick in this column is replaced on each showing; the other columns are not
    // touched.
    m_columns[c]->selectRow(r, true);
}
