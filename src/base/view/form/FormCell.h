#pragma once

#include "base/cell/BaseCollectionViewCell.h"

class EdgeLabel;

// One cell of the grid form: its text centred inside 8/15 insets.
class FormCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    explicit FormCell(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    EdgeLabel *textLabel() const { return m_textLabel; }

protected:
    void setupUI() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_text;
    EdgeLabel *m_textLabel = nullptr;
};
