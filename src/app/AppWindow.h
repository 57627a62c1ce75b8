#pragma once

#include <QWidget>

class ViewController;

// The phone screen: a fixed window of the configured device size that hosts the app's root screen.
class AppWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultWidth = 375;
    static constexpr int DefaultHeight = 812;

    explicit AppWindow(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // The root screen fills the window and becomes the key window's root (the top-screen lookup starts there).
    void setRootViewController(ViewController *root);
    ViewController *rootViewController() const;

    void makeKeyAndVisible();
    static AppWindow *keyWindow();
};
