#pragma once

#include <QWidget>

class QLabel;

// The small speech bubble over the last completed step of the box track: a rounded strip with the text and a
// point under it. 19 high and 20 wider than its text.
class TaskBubble : public QWidget
{
    Q_OBJECT
public:
    explicit TaskBubble(const QString &title, QWidget *parent = nullptr);
    QString title() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLabel *m_titleLabel;
};
