#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

// A row of rounded text buttons with a highlight behind the selected one; tells the tapped button's text.
// Stands in for the UI kit's segment view until the kit offers one.
class KLineSegmentButtons : public QWidget
{
    Q_OBJECT
public:
    KLineSegmentButtons(const QStringList &values, double cornerRadius, double sliderCornerRadius,
                        double horizontalSideMargin, double verticalSideMargin, double padding,
                        QWidget *parent = nullptr);

    std::function<void(const QString &)> selectValueChangedBlock;

    const QStringList &values() const { return m_values; }
    int selectedIndex() const { return m_selected; }
    // The button rectangle of a value (tests tap it).
    QRectF buttonRect(int index) const;
    void tap(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QStringList m_values;
    double m_cornerRadius;
    double m_sliderCornerRadius;
    double m_horizontalSideMargin;
    double m_verticalSideMargin;
    double m_padding;
    int m_selected = 0;
};
