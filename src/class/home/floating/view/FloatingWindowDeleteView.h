#pragma once

#include <QWidget>

class QToolButton;

// The delete zone: a dark half-disc with a close icon and text that rises from the bottom edge while a window is
// dragged and turns red while the window touches it.
class FloatingWindowDeleteView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int zoneWidth = 220;
    static constexpr int zoneHeight = 100;

    explicit FloatingWindowDeleteView(QWidget *parent = nullptr);

    bool highlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    QColor circleColor() const;
    QToolButton *deleteButton() const { return m_deleteButton; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_highlighted = false;
    QToolButton *m_deleteButton;
};
