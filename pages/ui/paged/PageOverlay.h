#pragma once

#include "pages/ui/dialog/PageToast.h"

#include <QWidget>

class QVBoxLayout;

namespace lumen {

// A layer over the whole module page: a centred dialog (margins 25 left and right) or a sheet from the bottom,
// over a dimmed background. A tap on the dimmed part closes a sheet; a dialog closes through its own button.
class PageOverlay : public QWidget
{
    Q_OBJECT
public:
    enum Kind { dialog, sheet };
    // Shown over the root of the page; content is the overlay's child from then on.
    static PageOverlay *open(QWidget *page, QWidget *content, Kind kind);
    QWidget *content() const { return m_content; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PageOverlay(QWidget *host, QWidget *content, Kind kind);
    QWidget *m_content;
    Kind m_kind;
};

} // namespace lumen
