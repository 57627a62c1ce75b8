#pragma once

#include <QWidget>

class QLineEdit;

// Four boxes of one digit each, typed on the number pad. Reports every change with whether all boxes are filled.
class CodeInputView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int codeLength = 4;
    static constexpr int boxSize = 60;

    explicit CodeInputView(QWidget *parent = nullptr);

    QString text() const;
    QLineEdit *input() const { return m_input; }
    // Starts editing, so the number pad opens with the screen.
    void beginEditing();

Q_SIGNALS:
    void textChanged(const QString &text, bool filled);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRectF boxRect(int index) const;

    QLineEdit *m_input;
};
