#pragma once

#include "class/home/floating/manager/FloatingWindowManager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class FloatingWindowDeleteView;
class FloatingWindowTransition;
class FloatingWindowView;
class QWidget;

// The screen side of the floating windows: puts one view per record on the key window above every screen, owns
// the delete zone and follows the manager's changes.
class FloatingWindowViewHost : public QObject
{
    Q_OBJECT
public:
    static constexpr int settleMs = 250;

    static FloatingWindowViewHost &shared();

    explicit FloatingWindowViewHost(FloatingWindowManager &manager, QObject *parent = nullptr);
    ~FloatingWindowViewHost() override;

    // The key window the views and the zone are added to; without one, views are kept but not shown.
    void setWindow(QWidget *window);
    QWidget *window() const { return m_window; }
    FloatingWindowManager &manager() const { return m_manager; }

    const QList<FloatingWindowView *> &floatingWindowViews() const { return m_views; }
    QList<FloatingWindowView *> windowViews(const QString &symbolCode) const;
    FloatingWindowDeleteView *floatingWindowDeleteView() const { return m_deleteView; }
    FloatingWindowView *currentFloatingWindowView() const { return m_current; }
    // The window a page is opened from or shrinks into, and that page: only the page's own push and pop animate
    // from the window, and the window is forgotten once the page has gone.
    void setCurrentFloatingWindowView(FloatingWindowView *view, QObject *page = nullptr);
    QObject *currentFloatingWindowPage() const { return m_currentPage; }

    QRectF snapFrame(FloatingWindowView *view) const;
    // The navigation stack's question for a push or pop it is about to animate: the spread of the current
    // window's page being pushed, the shrink of that page being popped (which ends the window's turn), or none
    // for the stack's own animation.
    std::unique_ptr<FloatingWindowTransition> animationControllerForOperation(bool isPop, QObject *from, QObject *to);
    // Shows every window again except the one whose symbol's detail page is on top.
    void restoreFloatingWindowsAlpha();
    void setDeleteZoneShown(bool shown, bool animated = true);
    bool deleteZoneShown() const { return m_zoneShown; }

    // Set by the symbol detail screens: the symbol of the detail page on top (none when another screen is on top),
    // and the push of a symbol's detail page from a window (with the spread transition).
    std::function<std::optional<QString>()> topDetailSymbolCode;
    std::function<void(FloatingWindowView *)> openDetail;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addView(const FloatingWindowManager::Record &record);
    void removeViews(const QString &symbolCode);
    void clearViews();
    void placeDeleteZone();

    FloatingWindowManager &m_manager;
    QPointer<QWidget> m_window;
    QList<FloatingWindowView *> m_views;
    FloatingWindowDeleteView *m_deleteView = nullptr;
    QPointer<FloatingWindowView> m_current;
    QPointer<QObject> m_currentPage;
    bool m_zoneShown = false;
};
