/*
 * Declares a busy wheel that a timer turns between startAnimating() and stopAnimating(), with
 * colour and hiding as settings.
 */
#pragma once

#include "extension/ui/Palette.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

// A spinning busy indicator (the medium style: 20 points, twelve fading spokes).
class ActivityIndicatorView : public QWidget
{
    Q_OBJECT
public:
    explicit ActivityIndicatorView(QWidget *parent = nullptr);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_timer.isActive(); }
    void setColor(const QColor &c)
    {
        m_color = c;
        update();
    }
    void setHidesWhenStopped(bool hides) { m_hidesWhenStopped = hides; }

    QSize sizeHint() const override { return QSize(20, 20); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QTimer m_timer;
    int m_step = 0;
    QColor m_color = Palette::systemGray();
    // Read only when stopAnimating() runs, so changing it on a stopped view neither hides nor
    // shows it.
    bool m_hidesWhenStopped = true;
};
