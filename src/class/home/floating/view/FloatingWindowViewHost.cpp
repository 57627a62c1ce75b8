/*
 * Turns the manager's reset, add, remove and update signals into FloatingWindowView widgets, held
 * in one list that the lookups and transitions read. Views can exist before there is a window;
 * setWindow then reparents and shows them and reports the screen size to the manager, as the event
 * filter does again on a resize. The delete zone is made lazily and slides in and out beneath the
 * views. A page transition is tied to the view and page noted by setCurrentFloatingWindowView,
 * until that page is popped or gone.
 */
#include "class/home/floating/view/FloatingWindowViewHost.h"

#include "base/controller/KeyWindow.h"
#include "base/navigation/NavigationController.h"
#include "class/home/floating/view/FloatingWindowDeleteView.h"
#include "class/home/floating/view/FloatingWindowTransition.h"
#include "class/home/floating/view/FloatingWindowView.h"

#include <QEvent>
#include <QPropertyAnimation>
#include <QWidget>

#include <algorithm>

FloatingWindowViewHost &FloatingWindowViewHost::shared()
{
    // The app's composition root creates it at start-up, gives it the window and installs its transitions.
    static auto *host = new FloatingWindowViewHost(FloatingWindowManager::shared());
    return *host;
}

FloatingWindowViewHost::FloatingWindowViewHost(FloatingWindowManager &manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
{
    connect(&manager, &FloatingWindowManager::windowsReset, this, &FloatingWindowViewHost::clearViews);
    connect(&manager, &FloatingWindowManager::windowAdded, this, &FloatingWindowViewHost::addView);
    connect(&manager, &FloatingWindowManager::windowRemoved, this, &FloatingWindowViewHost::removeViews);
    // An update for a symbol without a view is ignored; otherwise the first matching view gets the
    // new record before it refreshes its content.
    connect(&manager, &FloatingWindowManager::windowUpdated, this, [this](const FloatingWindowManager::Record &r) {
        const auto views = windowViews(r->symbolCode);
        if (!views.isEmpty()) {
            views.first()->setViewModel(r);
            views.first()->updateContent();
        }
    });
    // Records the manager already held gave no signal to this host, so their views are made here,
    // still without a window.
    for (const auto &record : manager.floatingWindowModels())
        addView(record);
}

FloatingWindowViewHost::~FloatingWindowViewHost()
{
    clearViews();
    delete m_deleteView;
}

void FloatingWindowViewHost::setWindow(QWidget *window)
{
    // Without this the former window's resizes would still pass through eventFilter. The pointer
    // is a QPointer, so a destroyed window reads as null here.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!window)
        return;
    window->installEventFilter(this);
    // The zone is made when a window is first dragged (see setDeleteZoneShown); a zone made already comes along,
    // in first, so every window lies above it.
    if (m_deleteView) {
        m_deleteView->setParent(window);
        m_deleteView->show();
        placeDeleteZone();
    }
    for (FloatingWindowView *view : std::as_const(m_views)) {
        // Changing the parent hides a widget in Qt, so show() must follow. Raising in list order
        // leaves the last added view on top.
        view->setParent(window);
        view->show();
        view->raise();
    }
    const QSizeF screen = window->size();
    m_manager.setScreen(screen, m_manager.defaultRightFloatingWindowFrame().y());
}

// The result is a separate list, which lets removeViews take entries out of m_views while it walks
// the matches.
QList<FloatingWindowView *> FloatingWindowViewHost::windowViews(const QString &symbolCode) const
{
    QList<FloatingWindowView *> out;
    for (FloatingWindowView *view : m_views) {
        if (view->symbolCode() == symbolCode)
            out.append(view);
    }
    return out;
}

// The result follows from the record and the origin frame; the view's present geometry is not
// passed on.
QRectF FloatingWindowViewHost::snapFrame(FloatingWindowView *view) const
{
    return m_manager.snapFrame(*view->viewModel(), view->originFrame());
}

// Both are kept as QPointers and turn null when the view or page is destroyed. A view set without
// a page is dropped at the next animationControllerForOperation call.
void FloatingWindowViewHost::setCurrentFloatingWindowView(FloatingWindowView *view, QObject *page)
{
    m_current = view;
    m_currentPage = page;
}

std::unique_ptr<FloatingWindowTransition>
FloatingWindowViewHost::animationControllerForOperation(bool isPop, QObject *from, QObject *to)
{
    if (!m_current || !m_currentPage) {
        // The page went another way (released, replaced): the window is no one's any more.
        setCurrentFloatingWindowView(nullptr);
        return nullptr;
    }
    // The page arrives on a push and leaves on a pop. Pushing another page on top of it matches
    // neither case, so the window stays current for the later pop.
    if ((isPop ? from : to) != m_currentPage)
        return nullptr;
    auto transition = std::make_unique<FloatingWindowTransition>(
        isPop ? CommonTransitionType::shrink : CommonTransitionType::spread, m_current.data());
    // Cleared only after the transition has been given the view, because this empties m_current.
    // After a push the pair is kept so that the pop can shrink into the same window.
    if (isPop)
        setCurrentFloatingWindowView(nullptr);
    return transition;
}

void FloatingWindowViewHost::restoreFloatingWindowsAlpha()
{
    // With no callback set there is no top symbol, and all views become opaque. A view that
    // matches the top page keeps the alpha it has.
    const std::optional<QString> top = topDetailSymbolCode ? topDetailSymbolCode() : std::nullopt;
    for (FloatingWindowView *view : std::as_const(m_views)) {
        if (top && *top == view->symbolCode())
            continue;
        view->setAlpha(1);
    }
}

void FloatingWindowViewHost::setDeleteZoneShown(bool shown, bool animated)
{
    // Recorded even without a window, so a later placeDeleteZone call uses the latest state.
    m_zoneShown = shown;
    if (!m_window)
        return;
    if (!m_deleteView) {
        if (!shown)
            return;
        // Made on the first drag, out of sight below the screen, directly under the lowest window.
        m_deleteView = new FloatingWindowDeleteView(m_window);
        m_deleteView->move((m_window->width() - FloatingWindowDeleteView::zoneWidth) / 2, m_window->height());
        m_deleteView->show();
        // Qt keeps child widgets in stacking order, lowest first, so the first match is the lowest
        // window. Checking m_views leaves out views already removed but not yet deleted.
        const QObjectList siblings = m_window->children();
        const auto lowest = std::find_if(siblings.begin(), siblings.end(), [this](QObject *child) {
            auto *view = qobject_cast<FloatingWindowView *>(child);
            return view && m_views.contains(view);
        });
        if (lowest != siblings.end())
            m_deleteView->stackUnder(static_cast<QWidget *>(*lowest));
    }
    // Shown, the zone's bottom edge meets the window's; hidden, its top edge lies on the window's
    // bottom edge, just out of sight.
    const QPoint target((m_window->width() - FloatingWindowDeleteView::zoneWidth) / 2,
                        m_window->height() - (shown ? FloatingWindowDeleteView::zoneHeight : 0));
    if (!animated) {
        m_deleteView->move(target);
        return;
    }
    // No start value is set, so the slide begins wherever the zone is now, also half-way through
    // an earlier one.
    auto *animation = new QPropertyAnimation(m_deleteView, "pos", m_deleteView);
    animation->setDuration(settleMs);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

bool FloatingWindowViewHost::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed: passing it to the base class lets the window handle its own
    // resize.
    if (watched == m_window && event->type() == QEvent::Resize) {
        placeDeleteZone();
        m_manager.setScreen(m_window->size(), m_manager.defaultRightFloatingWindowFrame().y());
    }
    return QObject::eventFilter(watched, event);
}

void FloatingWindowViewHost::placeDeleteZone()
{
    setDeleteZoneShown(m_zoneShown, false);
}

// Without a window the view is created with no parent and stays hidden until setWindow adopts it.
void FloatingWindowViewHost::addView(const FloatingWindowManager::Record &record)
{
    auto *view = new FloatingWindowView(record, *this, m_window);
    if (m_window)
        view->show();
    view->raise();
    m_views.append(view);
}

void FloatingWindowViewHost::removeViews(const QString &symbolCode)
{
    const auto views = windowViews(symbolCode);
    for (FloatingWindowView *view : views) {
        m_views.removeOne(view);
        // Deferred deletion keeps the view alive until control returns to the event loop, so a
        // removal set off by its own event handler does not destroy it under that handler.
        view->deleteLater();
        view->hide();
    }
}

void FloatingWindowViewHost::clearViews()
{
    for (FloatingWindowView *view : std::as_const(m_views)) {
        view->hide();
        view->deleteLater();
    }
    // Emptied at once, so lookups no longer find the views although their deletion is still
    // pending.
    m_views.clear();
}
