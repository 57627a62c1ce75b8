#pragma once

#include <QTimer>
#include <QWidget>

// A cover in the background colour with a spinning indicator, shown over the chart while history loads.
class KLineLoadingCover : public QWidget
{
    Q_OBJECT
public:
    explicit KLineLoadingCover(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_timer;
    int m_step = 0;
};
