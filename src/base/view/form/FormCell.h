#pragma once

#include <QWidget>

class EdgeLabel;

// One cell of the grid form: its text centred inside 8/15 insets.
class FormCell : public QWidget
{
    Q_OBJECT
public:
    explicit FormCell(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    EdgeLabel *textLabel() const { return m_textLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_text;
    EdgeLabel *m_textLabel = nullptr;
};
