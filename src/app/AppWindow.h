#pragma once

#include <QWidget>

// The phone screen: a fixed window of the configured device size that hosts the app's root screen.
class AppWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultWidth = 375;
    static constexpr int DefaultHeight = 812;

    explicit AppWindow(QWidget *parent = nullptr);

    QSize sizeHint() const override;
};
