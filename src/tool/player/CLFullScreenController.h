#pragma once

#include <QPointer>
#include <QWidget>

// The black stage that covers the whole window while the player is full screen. It is shown in landscape only: a
// window standing upright turns while the stage is up and stands up again when it goes.
class CLFullScreenController : public QWidget
{
    Q_OBJECT
public:
    explicit CLFullScreenController(QWidget *window);
    ~CLFullScreenController() override;

    // The landscape side the stage prefers.
    virtual Qt::ScreenOrientation preferredOrientation() const = 0;
    // Takes the stage down: the window stands upright again. Also done when the stage is deleted.
    void dismiss();

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    bool m_dismissed = false;
};

class CLFullScreenLeftController : public CLFullScreenController
{
    Q_OBJECT
public:
    explicit CLFullScreenLeftController(QWidget *window);
    ~CLFullScreenLeftController() override;
    Qt::ScreenOrientation preferredOrientation() const override { return Qt::InvertedLandscapeOrientation; }
};

class CLFullScreenRightController : public CLFullScreenController
{
    Q_OBJECT
public:
    explicit CLFullScreenRightController(QWidget *window);
    ~CLFullScreenRightController() override;
    Qt::ScreenOrientation preferredOrientation() const override { return Qt::LandscapeOrientation; }
};
