#pragma once

#include <QPointer>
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

    // The root screen fills the window; the window owns it. Replacing it deletes the previous one.
    void setRootViewController(QWidget *root);
    QWidget *rootViewController() const { return m_root; }

    // Shows the window and makes it the app's key window.
    void makeKeyAndVisible();
    static AppWindow *keyWindow();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QWidget> m_root;
};
