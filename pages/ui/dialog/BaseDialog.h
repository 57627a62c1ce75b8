#pragma once

#include "pages/config/AppTheme.h"

#include <QRgb>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace lumen {

// A centred dialog frame over a dimmed page: the content spans the width less the margins, in a rounded box, and
// scrolls inside the frame when it is taller than the screen. It grows from its centre when first shown.
class BaseDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int growMs = 360;

    BaseDialog(QList<QWidget *> children, double radius, int margin = 25, QRgb color = AppTheme::white,
               QWidget *parent = nullptr);
    QWidget *frame() const { return m_frame; }
    QScrollArea *scrollArea() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void place();

    double m_radius;
    int m_margin;
    QRgb m_color;
    QWidget *m_frame;
    QScrollArea *m_scroll;
    bool m_grown = false;
};

// Shows dialogs and bottom sheets over the module page a widget belongs to, and closes the top one.
namespace DialogUtil {
// A centred dialog; a tap on the dimmed area around it closes it.
void show(QWidget *inPage, BaseDialog *dialog);
// The content alone in a column at the bottom edge, not scrolling, over the dimmed page.
QWidget *bottomShow(QWidget *inPage, QWidget *content);
// Closes the dialog or sheet on top; false (and nothing changes) when none is open.
bool dismiss(QWidget *inPage);
// The dialogs and sheets open over the page, bottom first.
QList<QWidget *> openDialogs(QWidget *inPage);
} // namespace DialogUtil

} // namespace lumen
