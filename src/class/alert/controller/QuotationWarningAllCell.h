#pragma once

#include "base/view/table/TableViewCell.h"
#include "class/alert/model/QuotationWarningModel.h"

#include <QPointer>

#include <functional>

class KitButton;
class QHBoxLayout;
class QuotationWarningCell;

// A row of all alerts: the alert's condition and frequency. A tap reports itself; a swipe to the left reveals the
// row's delete button, and the next touch hides it again.
class QuotationWarningAllCell : public TableViewCell
{
    Q_OBJECT
public:
    explicit QuotationWarningAllCell(QWidget *parent = nullptr);
    void setModel(const QuotationWarningModel &model);
    std::function<void()> tapBlock;
    std::function<void()> deleteBlock;
    void prepareForReuse() override;

protected:
    void setupUI() override;
    // Room before the alert's text.
    virtual int indent() const { return 0; }

private:
    QHBoxLayout *m_line = nullptr;
    KitButton *m_delete = nullptr;
    QPointer<QuotationWarningCell> m_content;
};

// The editing variant: the text lines up with the symbol code after its header's check.
class QuotationWarningAllEditingCell : public QuotationWarningAllCell
{
    Q_OBJECT
public:
    using QuotationWarningAllCell::QuotationWarningAllCell;

protected:
    int indent() const override { return 27; }
};
