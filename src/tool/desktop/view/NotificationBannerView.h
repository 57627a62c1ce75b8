#pragma once

#include "base/view/KitView.h"

class QLabel;

// A notification shown inside the app, across the top of the window: a white card with the title over the body.
// A click on it emits clicked.
class NotificationBannerView : public KitView
{
    Q_OBJECT
public:
    static constexpr int SideMargin = 10;
    static constexpr int Padding = 14;

    explicit NotificationBannerView(QWidget *parent = nullptr);

    void setNotice(const QString &title, const QString &body);
    QString title() const;
    QString body() const;

    // Places the banner across the top of host, below its status bar, as high as its texts need.
    void placeIn(QWidget *host);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int heightFor(int width) const;

    QLabel *m_title;
    QLabel *m_body;
    bool m_pressed = false;
};
