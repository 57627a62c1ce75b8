#pragma once

#include <QWidget>

// The black stage that covers the whole window while the player is full screen.
class CLFullScreenController : public QWidget
{
    Q_OBJECT
public:
    explicit CLFullScreenController(QWidget *window);

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
