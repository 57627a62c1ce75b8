/*
 * Animates a page between a floating window's disc and its full bounds by changing the page's
 * mask, while a dimming layer covers the other page. animateTransition keeps the context, blocks
 * the mouse on both pages, moves the bars into the container and stacks the layers; one animation
 * then drives mask and dimming together. endHandling puts the bars and mouse handling back. A
 * spread completes there, whereas a shrink first fades the window in. The animations are children
 * of this object, so it must live until completeTransition is called.
 */
#include "class/home/floating/view/FloatingWindowTransition.h"

#include "class/home/floating/view/FloatingWindowView.h"
#include "extension/ui/Palette.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRegion>
#include <QVariantAnimation>

namespace {

// The black layer over the page below; its alpha is animated.
class DimmingView : public QWidget
{
public:
    explicit DimmingView(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // From 0 (clear) to 1; it replaces the palette colour's own alpha, and a change shows only
    // after update().
    double alpha = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QColor dim = Palette::dimOverlay();
        dim.setAlphaF(float(alpha));
        p.fillRect(rect(), dim);
    }
};

QRectF lerp(const QRectF &a, const QRectF &b, double t)
{
    return {a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t, a.width() + (b.width() - a.width()) * t,
            a.height() + (b.height() - a.height()) * t};
}

QPainterPath rounded(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The polygon is rounded to whole pixels, and the mask clips the page's child widgets as well.
void applyMask(QWidget *view, const QPainterPath &path)
{
    if (view)
        view->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

} // namespace

FloatingWindowTransition::FloatingWindowTransition(CommonTransitionType type, FloatingWindowView *windowView,
                                                   QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_windowView(windowView)
{}

// With a disc 55 wide the radius is 27.5. A spread at 0.4 has t = 0.5, eased to 0.75, so the
// outline is three quarters of the way to the bounds; at 0.9 the radius is halfway down, 13.8. The
// two phases meet without a jump, as both give the full bounds with the disc's radius at 0.8.
QPainterPath FloatingWindowTransition::maskPath(CommonTransitionType type, const QRectF &disc, const QRectF &bounds,
                                                double progress)
{
    const double discRadius = disc.width() / 2;
    if (type == CommonTransitionType::spread) {
        // Disc to full rounded bounds in the first 80 % (ease-out), then the rounding goes.
        if (progress < 0.8) {
            const double t = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress / 0.8);
            return rounded(lerp(disc, bounds, t), discRadius);
        }
        const double t = (progress - 0.8) / 0.2;
        return rounded(bounds, discRadius + (0.1 - discRadius) * t);
    }
    // Shrink: round the corners in the first 20 %, then close into the disc (ease-out).
    if (progress < 0.2) {
        const double t = progress / 0.2;
        return rounded(bounds, 0.1 + (discRadius - 0.1) * t);
    }
    const double t = QEasingCurve(QEasingCurve::OutQuad).valueForProgress((progress - 0.2) / 0.8);
    return rounded(lerp(bounds, disc, t), discRadius);
}

// The window's place in the coordinates of the given widget, reached through their common
// top-level window, which mapTo needs as an ancestor of both. An empty result makes the page grow
// from, or shrink to, its top left corner.
QRectF FloatingWindowTransition::windowRect(QWidget *in) const
{
    if (!m_windowView || !m_windowView->parentWidget() || !in)
        return {};
    const QPoint topLeft = m_windowView->parentWidget()->mapTo(in->window(), m_windowView->pos());
    return QRectF(in->mapFrom(in->window(), topLeft), QSizeF(m_windowView->size()));
}

void FloatingWindowTransition::lift(Lifted &lifted, QWidget *view)
{
    if (!view || !view->parentWidget())
        return;
    lifted.view = view;
    lifted.superview = view->parentWidget();
    lifted.geometry = view->geometry();
    lifted.had = true;
    // Qt keeps child widgets in stacking order, so the first widget after this one lies just above
    // it; children that are not widgets are skipped.
    const QObjectList siblings = lifted.superview->children();
    const qsizetype index = siblings.indexOf(view);
    for (qsizetype i = index + 1; i < siblings.size(); ++i) {
        if (auto *w = qobject_cast<QWidget *>(siblings[i])) {
            lifted.above = w;
            break;
        }
    }
    // Worked out before the move, because setParent puts the view at (0, 0) and hides it; hence
    // also the show() below.
    const QPoint inContainer = lifted.superview->mapTo(m_context.containerView, view->pos());
    view->setParent(m_context.containerView);
    view->move(inContainer);
    view->show();
}

void FloatingWindowTransition::putBack(Lifted &lifted, bool show)
{
    if (!lifted.had || !lifted.view || !lifted.superview)
        return;
    lifted.view->setParent(lifted.superview);
    lifted.view->setGeometry(lifted.geometry);
    // stackUnder needs a sibling with the same parent. Otherwise the view stays on top, where
    // setParent places it.
    if (lifted.above && lifted.above->parentWidget() == lifted.superview)
        lifted.view->stackUnder(lifted.above);
    lifted.view->setVisible(show);
}

void FloatingWindowTransition::animateTransition(FloatingWindowTransitionContext context)
{
    m_context = std::move(context);
    QWidget *container = m_context.containerView;
    QWidget *from = m_context.fromView;
    QWidget *to = m_context.toView;
    const QRectF windowBounds = m_context.window ? QRectF(m_context.window->rect()) : QRectF();
    // Remembered before the attribute is set, so a page that already ignored the mouse still does
    // so afterwards.
    m_fromOriginEnabled = from ? !from->testAttribute(Qt::WA_TransparentForMouseEvents) : true;
    m_toOriginEnabled = to ? !to->testAttribute(Qt::WA_TransparentForMouseEvents) : true;
    if (from)
        from->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (to)
        to->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *background = new DimmingView(container);
    background->setGeometry(container ? container->rect() : QRect());
    m_backgroundView = background;
    const bool spread = m_type == CommonTransitionType::spread;
    background->alpha = spread ? 0 : 1;

    // The page whose mask is animated: the one being opened on a spread, the one being left on a
    // shrink.
    QWidget *page = spread ? to : from;
    if (spread && m_context.isHideToVCNavBar && to && m_context.window)
        to->setGeometry(windowBounds.toRect());
    // Mapped into the page's own coordinates, so the page must have its final geometry by now.
    const QRectF disc = windowRect(page);
    // From here on the page stands in for the window.
    if (m_windowView)
        m_windowView->setAlpha(0);

    // Bottom to top: the page below, the lifted bars, the dimming, the page that grows or shrinks.
    QWidget *below = spread ? from : to;
    if (below) {
        below->show();
        below->raise();
    }
    lift(m_tabBar, m_context.tabBar);
    if (m_tabBar.view) {
        m_tabBar.view->raise();
        m_tabBar.view->move(0, m_tabBar.view->y());
        if (spread) {
            // The tab bar slides out sideways unless the page takes the whole window.
            auto *slide = new QPropertyAnimation(m_tabBar.view, "pos", this);
            slide->setDuration(durationMs);
            slide->setEasingCurve(QEasingCurve::OutQuad);
            // No start value is set, so the slide begins at the x of 0 given above; an end of 0
            // keeps the bar still.
            slide->setEndValue(QPoint(m_context.isHideToVCNavBar || !m_context.window ? 0 : m_context.window->width(),
                                      m_tabBar.view->y()));
            slide->start(QAbstractAnimation::DeleteWhenStopped);
        } else {
            // It reappears only once the window is back.
            m_tabBar.view->hide();
        }
    }
    // When the bar is not lifted, m_navBar.had stays false and the later putBack does nothing.
    if ((spread ? m_context.isHideToVCNavBar : m_context.isHideFromVCNavBar) && m_context.navBar) {
        lift(m_navBar, m_context.navBar);
        if (m_navBar.view)
            m_navBar.view->raise();
    }
    background->show();
    background->raise();
    if (page) {
        page->show();
        page->raise();
    }

    const QRectF bounds = page ? QRectF(page->rect()) : QRectF();
    // Clips the page to its starting outline before it can be painted whole.
    applyMask(page, maskPath(m_type, disc, bounds, 0));

    auto *animation = new QVariantAnimation(this);
    animation->setDuration(durationMs);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this, page, disc, bounds, spread](const QVariant &v) {
        const double progress = v.toDouble();
        applyMask(page, maskPath(m_type, disc, bounds, progress));
        if (m_backgroundView) {
            // The mask gets the raw progress because maskPath eases each phase itself. At 0.5 the
            // eased value is 0.75, so the layer's alpha is 0.75 on a spread and 0.25 on a shrink.
            const double eased = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress);
            static_cast<DimmingView *>(m_backgroundView.data())->alpha = spread ? eased : 1 - eased;
            m_backgroundView->update();
        }
    });
    connect(animation, &QVariantAnimation::finished, this, &FloatingWindowTransition::endHandling);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void FloatingWindowTransition::endHandling()
{
    // The flag is never reset, so one object serves one transition. On a shrink it turns true
    // before the fade, ahead of completeTransition.
    if (m_completed)
        return;
    m_completed = true;
    const bool spread = m_type == CommonTransitionType::spread;
    // After a shrink the tab bar goes back hidden and is shown when the fade ends.
    putBack(m_tabBar, spread);
    putBack(m_navBar, true);
    QWidget *from = m_context.fromView;
    QWidget *to = m_context.toView;
    if (from)
        from->setAttribute(Qt::WA_TransparentForMouseEvents, !m_fromOriginEnabled);
    if (to)
        to->setAttribute(Qt::WA_TransparentForMouseEvents, !m_toOriginEnabled);

    if (spread) {
        delete m_backgroundView.data();
        if (to) {
            to->raise();
            // The last mask is a fixed region and would cut the page off if it grew later.
            to->clearMask();
        }
        if (m_context.completeTransition)
            m_context.completeTransition(true);
        return;
    }
    // The window fades in while the shrunken page fades out.
    auto *fade = new QVariantAnimation(this);
    // Runs after the main animation, so a shrink completes after about 350 + 200 = 550 ms, while
    // transitionDuration() gives 350.
    fade->setDuration(fadeMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        // The first value above 0 also lets the window take the mouse again, through setAlpha.
        if (m_windowView)
            m_windowView->setAlpha(v.toDouble());
    });
    connect(fade, &QVariantAnimation::finished, this, [this, from] {
        delete m_backgroundView.data();
        if (from) {
            // Hidden before the mask goes, so the whole page does not show again.
            from->hide();
            from->clearMask();
        }
        if (m_tabBar.view)
            m_tabBar.view->show();
        if (m_context.completeTransition)
            m_context.completeTransition(true);
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}
