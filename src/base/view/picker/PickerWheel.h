#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QVariantAnimation;

// One wheel of a picker: the rows turn under a centred selection band, the neighbours fade with their distance
// from it, and the wheel always comes to rest on a row. A drag turns it (a short drag or a tap on a row brings
// that row to the band), the mouse wheel and the arrow keys step it. `picked` is told each time the user brings
// it to rest on another row; selecting from code tells nobody.
class PickerWheel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 32;

    explicit PickerWheel(const QStringList &rows = {}, QWidget *parent = nullptr);

    QStringList rows() const { return m_rows; }
    // Keeps the selected row where it can (clamped into the new rows).
    void setRows(const QStringList &rows);
    // The row at rest in the band (0 for a new wheel), -1 when the wheel has no rows.
    int selectedRow() const;
    void selectRow(int row, bool animated = false);
    // The band's frame in the wheel.
    QRect selectionBand() const;
    QSize sizeHint() const override { return QSize(80, 216); }

Q_SIGNALS:
    void picked(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    double maxOffset() const;
    // Turns the wheel to a row and, once there, tells `picked` when the row changed.
    void settle(int row, bool byUser);

    QStringList m_rows;
    double m_offset = 0; // the top of row 0 above the band's top, in points
    int m_row = 0;
    double m_pressY = 0;
    double m_pressOffset = 0;
    bool m_dragged = false;
    QPointer<QVariantAnimation> m_anim;
};
