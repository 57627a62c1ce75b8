#pragma once

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

// A caption above its value, each line optionally followed by a small picture that may take a tap.
class TitleValueLabelImageView : public QWidget
{
    Q_OBJECT
public:
    struct Picture
    {
        QSize size;
        double gap = 3;
        QPixmap image;
        std::function<void()> tapAction;
    };

    TitleValueLabelImageView(const QString &title, const QString &value, const QColor &titleColor,
                             const QColor &valueColor, const QFont &titleFont, const QFont &valueFont, double spacing,
                             double inset, const Picture &top, const Picture &bottom, bool centred,
                             QWidget *parent = nullptr);

    QLabel *topLabel() const { return m_topLabel; }
    QLabel *bottomLabel() const { return m_bottomLabel; }
    // Present only when that line got a picture of a non-zero size.
    QLabel *topImageView() const { return m_topImageView; }
    QLabel *bottomImageView() const { return m_bottomImageView; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Places both lines; false when nothing it reads changed since the last time (always: place them anyway).
    bool layoutLabels(bool always = false);
    QLabel *makePicture(const Picture &picture);
    void placeLine(QLabel *label, QLabel *image, const Picture &picture, int y, int height);

    QLabel *m_topLabel = nullptr;
    QLabel *m_bottomLabel = nullptr;
    QLabel *m_topImageView = nullptr;
    QLabel *m_bottomImageView = nullptr;
    Picture m_top;
    Picture m_bottom;
    double m_spacing = 4;
    double m_inset = 0;
    bool m_centred = false;
    // What the last placing read.
    struct Placed
    {
        int width;
        QSize top, bottom;
        QFont topFont, bottomFont;
        bool operator==(const Placed &) const = default;
    };
    std::optional<Placed> m_placed;
};
