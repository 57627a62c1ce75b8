#pragma once

#include "base/navigation/NavigationTransitionContext.h"
#include "base/view/CommonTransitionType.h"

#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>

class FloatingWindowView;
class QVariantAnimation;

using FloatingWindowTransitionContext = NavigationTransitionContext;

// The page growing out of a floating window's disc on a push (spread) and shrinking back into it on a pop
// (shrink), with the screen below darkening or brightening. Not interactive, never cancelled.
class FloatingWindowTransition : public QObject
{
    Q_OBJECT
public:
    static constexpr int durationMs = 350;
    static constexpr int fadeMs = 200;

    FloatingWindowTransition(CommonTransitionType type, FloatingWindowView *windowView, QObject *parent = nullptr);

    CommonTransitionType transitionType() const { return m_type; }
    int transitionDuration() const { return durationMs; }
    void animateTransition(FloatingWindowTransitionContext context);
    bool isTransitionCompletion() const { return m_completed; }

    // The page's outline at progress 0..1: between the window's disc and the full bounds.
    static QPainterPath maskPath(CommonTransitionType type, const QRectF &disc, const QRectF &bounds, double progress);

private:
    struct Lifted
    {
        QPointer<QWidget> view;
        QPointer<QWidget> superview;
        QRect geometry;
        QPointer<QWidget> above; // the sibling it lay just below
        bool had = false;
    };

    void lift(Lifted &lifted, QWidget *view);
    void putBack(Lifted &lifted, bool show);
    void endHandling();
    QRectF windowRect(QWidget *in) const;

    CommonTransitionType m_type;
    QPointer<FloatingWindowView> m_windowView;
    FloatingWindowTransitionContext m_context;
    QPointer<QWidget> m_backgroundView;
    Lifted m_tabBar;
    Lifted m_navBar;
    bool m_completed = false;
    bool m_fromOriginEnabled = true;
    bool m_toOriginEnabled = true;
};
