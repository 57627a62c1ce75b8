#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractScrollArea;
class QWidget;

namespace lumen {

class Flick;

// Drag scrolling for a page's scroll area, as the app's own lists do: a drag anywhere on it, also over its rows and
// buttons, moves the content with the finger, and a drag is no tap. Past the top or the end the content stays and
// the drag reports how far it was pulled there (pull-to-refresh). The innermost area under the finger takes a drag.
// Let go while moving, the content coasts on and slows down as a phone's does; a touch stops it, and that touch is
// no tap on what lies under it.
class DragScroll : public QObject
{
    Q_OBJECT
public:
    static DragScroll *install(QAbstractScrollArea *area);
    ~DragScroll() override;

    // How far the drag is pulled past the top (positive) or past the end (negative); 0 while inside the content.
    std::function<void(int pulled)> moved;
    // The drag let go, with how far it was pulled at the end.
    std::function<void(int pulled)> released;

    bool isDragging() const { return m_dragging; }
    // Coasting after a flick.
    bool isCoasting() const;

    static constexpr int slop = 8;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DragScroll(QAbstractScrollArea *area);
    bool owns(QWidget *widget) const;
    void begin();
    int follow(int dy);
    void cancelPress();

    QPointer<QAbstractScrollArea> m_area;
    QPointer<QWidget> m_pressTarget;
    bool m_tracking = false;
    bool m_dragging = false;
    bool m_cancelling = false;
    // The press that stopped a coasting: it and its release reach nothing.
    bool m_stopPress = false;
    int m_startY = 0;
    int m_startValue = 0;
    int m_coastFrom = 0;
    Flick *m_flick;
};

} // namespace lumen
