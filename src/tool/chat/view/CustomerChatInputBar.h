#pragma once

#include <QWidget>

class KitButton;
class QLineEdit;

// The customer chat's input: a line to type in and a send button (Return sends too).
class CustomerChatInputBar : public QWidget
{
    Q_OBJECT
public:
    explicit CustomerChatInputBar(QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    static constexpr double kHeight = 56;

Q_SIGNALS:
    void sendRequested(const QString &text);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void send();

    QLineEdit *m_field;
    KitButton *m_send;
};
