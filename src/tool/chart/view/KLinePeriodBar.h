#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

// The chart's period bar: titles side by side, the selected one in the theme colour over a short rounded line.
// Stands in for the UI kit's segmented title bar until the kit offers one; it keeps that bar's arguments.
class KLinePeriodBar : public QWidget
{
    Q_OBJECT
public:
    struct Style
    {
        QColor normalColor;
        QColor selectedColor;
        QFont normalFont;
        QFont selectedFont;
        QColor indicatorColor;
        double indicatorWidth = 16;
        double indicatorHeight = 4.5;
        double indicatorCornerRadius = 2.25;
    };

    KLinePeriodBar(const QStringList &titles, const Style &style, QWidget *parent = nullptr);

    void setItemWidth(double width);
    double itemWidth() const { return m_itemWidth; }
    int selectedIndex() const { return m_selected; }
    const QStringList &titles() const { return m_titles; }
    QRectF itemRect(int index) const;
    // Selects a title as a tap does, telling didSelect.
    void tap(int index);

Q_SIGNALS:
    void didSelect(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QStringList m_titles;
    Style m_style;
    double m_itemWidth = 0;
    int m_selected = 0;
};
