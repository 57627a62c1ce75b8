#pragma once

#include <QWidget>

class ActivityIndicatorView;
class QLabel;

// The kit's "reconnecting" hint for prices that are no longer live: a small spinner with the localised text, hidden
// while prices are live. Band spans its parent's width (the top of a list); Pill sits beside a title; Compact is
// the spinner alone on a small disc, for a view with no room for text (its text is the accessible name).
class ReconnectingHintView : public QWidget
{
    Q_OBJECT
public:
    enum class Style {
        Band,
        Pill,
        Compact,
    };

    explicit ReconnectingHintView(Style style, QWidget *parent = nullptr);

    // Shown with its spinner running while on; hidden otherwise. Its size hint counts the text only while on: a
    // layout that sizes it by its hint lays it out again when it shows (updateGeometry).
    void setReconnecting(bool on);
    bool isReconnecting() const { return m_on; }
    Style style() const { return m_style; }
    QString text() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    Style m_style;
    bool m_on = false;
    ActivityIndicatorView *m_spinner = nullptr;
    QLabel *m_label = nullptr;
};
