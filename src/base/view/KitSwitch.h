#pragma once

#include <QAbstractButton>

// An on/off switch drawn as a rounded track with a knob.
class KitSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit KitSwitch(QWidget *parent = nullptr);
    QSize sizeHint() const override { return QSize(44, 26); }

protected:
    void paintEvent(QPaintEvent *) override;
};
