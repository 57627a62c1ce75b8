#include "base/view/picker/PickerViewViewController.h"

#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>

PickerViewViewController::PickerViewViewController(const QList<QStringList> &values,
                                                   std::optional<Index> initialSelection, Action action,
                                                   QWidget *parent)
    : QWidget(parent)
    , m_values(values)
    , m_initialSelection(initialSelection)
    , m_action(std::move(action))
{
    setFixedHeight(preferredContentHeight);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < m_values.size(); ++c) {
        auto *list = new QListWidget(this);
        list->setFrameShape(QFrame::NoFrame);
        list->setFont(Fonts::system(16));
        list->addItems(m_values[c]);
        for (int r = 0; r < list->count(); ++r)
            list->item(r)->setTextAlignment(Qt::AlignCenter);
        connect(list, &QListWidget::currentRowChanged, this, [this, c](int row) {
            if (row >= 0 && m_action)
                m_action(this, pickerView(), {c, row}, m_values);
        });
        layout->addWidget(list);
        m_columns << list;
    }
}

QListWidget *PickerViewViewController::column(int index) const
{
    return index >= 0 && index < m_columns.size() ? m_columns[index] : nullptr;
}

int PickerViewViewController::selectedRow(int column) const
{
    const QListWidget *list = this->column(column);
    return list ? list->currentRow() : -1;
}

void PickerViewViewController::pick(int column, int row)
{
    if (QListWidget *list = this->column(column); list && row >= 0 && row < list->count())
        list->setCurrentRow(row);
}

void PickerViewViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The initial selection is shown every time the picker comes on screen, without telling the action; one
    // outside the values is ignored.
    if (!m_initialSelection)
        return;
    const auto [c, r] = *m_initialSelection;
    if (c < 0 || c >= m_values.size() || r < 0 || r >= m_values[c].size())
        return;
    QSignalBlocker block(m_columns[c]);
    m_columns[c]->setCurrentRow(r);
    m_columns[c]->scrollToItem(m_columns[c]->item(r), QAbstractItemView::PositionAtCenter);
}
