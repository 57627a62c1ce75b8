#pragma once

#include <QWidget>

namespace lumen {

// A view that reports a tap (press and release inside it), for rows and podium places; it can paint a card.
class TapArea : public QWidget
{
    Q_OBJECT
public:
    explicit TapArea(QWidget *parent = nullptr);
    // A rounded white card with a soft edge behind the content.
    void setCard(bool card);

Q_SIGNALS:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
    bool m_card = false;
    double m_pressY = 0;
};

} // namespace lumen
