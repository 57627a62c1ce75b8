/*
 * Owns the popup as a child while it is on screen, and drives its entrance and exit from one
 * progress value between 0 and 1. placeView turns that value into the popup's frame and opacity
 * and into the strength of the dimming, which paintEvent draws. Resizing reapplies the last value.
 * When the dismissal ends, the popup is unparented before the presenter deletes itself, so the
 * popup can outlive it.
 */
#include "base/popup/PopupPresenter.h"

#include "base/popup/BasePopupView.h"
#include "base/view/KitAnimation.h"
#include "extension/ui/Palette.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

PopupPresenter::PopupPresenter(BasePopupView *view, Style style, Transition transition)
    : m_view(view)
    , m_style(style)
    , m_transition(transition)
{
    setObjectName(QStringLiteral("popupPresenter"));
    setAttribute(Qt::WA_StyledBackground, false);
}

PopupPresenter *PopupPresenter::make(BasePopupView *view, Style style, Transition transition)
{
    if (!view)
        return nullptr;
    auto *p = new PopupPresenter(view, style, transition);
    view->setParent(p);
    view->setVisible(true);
    // Once gone, the presenter lets the popup go (its caller or the queue may show it again) and ends itself.
    QPointer<BasePopupView> guard(view);
    connect(p, &ViewController::dismissed, p, [p, guard] {
        // The popup may have moved to another parent by now, and then it must be left as it is.
        if (guard && guard->parentWidget() == p) {
            guard->setVisible(false);
            guard->setGraphicsEffect(nullptr);
            guard->setParent(nullptr);
        }
        p->deleteLater();
    });
    return p;
}

QRect PopupPresenter::popupFrame() const
{
    if (!m_view)
        return {};
    // An alert's width comes from the margins: 390 - 2 * 65 = 260. The lower bound of 0 covers a
    // presenter narrower than both margins, for instance before it has been sized.
    const double w = m_style == Style::Alert ? std::max(0.0, width() - 2 * alertStyleEdging) : m_view->width();
    const double h = m_view->popupHeight(w);
    if (m_style == Style::Alert)
        return QRect(qRound((width() - w) / 2), qRound((height() - h) / 2), qRound(w), qRound(h));
    return QRect(qRound((width() - w) / 2), qRound(height() - h), qRound(w), qRound(h));
}

void PopupPresenter::placeView(double progress)
{
    // A popup let go while its entrance still runs is no longer this presenter's to place or dress.
    if (!m_view || m_view->parentWidget() != this)
        return;
    // The value is kept so that painting and a resize in mid-animation use the same progress.
    m_dim = progress;
    QRect f = popupFrame();
    if (m_style == Style::ActionSheet) {
        // A sheet 300 high in a presenter 800 high rests at top 500; at progress 0 it starts at
        // 800, just under the edge, and at 0.5 it is at 650.
        f.moveTop(qRound(f.top() + (1 - progress) * f.height()));
    } else if (m_transition == Transition::ScaleFade) {
        // The alert grows from 90 percent, so a width of 260 starts at 234. setSize keeps the top
        // left corner, so the centre is restored afterwards.
        const double s = 0.9 + 0.1 * progress;
        const QPoint c = f.center();
        f.setSize(QSize(qRound(f.width() * s), qRound(f.height() * s)));
        f.moveCenter(c);
    }
    m_view->setGeometry(f);
    if (m_style == Style::Alert) {
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_view->graphicsEffect());
        // A fully shown alert needs no opacity effect, so it is dropped here and made again when
        // the exit takes progress under 1.
        if (progress >= 1) {
            if (effect)
                m_view->setGraphicsEffect(nullptr);
        } else {
            if (!effect) {
                effect = new QGraphicsOpacityEffect(m_view);
                m_view->setGraphicsEffect(effect);
            }
            effect->setOpacity(progress);
        }
    }
    update();
}

void PopupPresenter::animatePresentation(bool appearing, bool animated, std::function<void()> done)
{
    const int ms = KitAnimation::duration(appearing ? 250 : 200);
    // A duration of zero counts as not animated: the end state is set directly and done is still
    // scheduled.
    if (!animated || ms == 0) {
        placeView(appearing ? 1 : 0);
        KitAnimation::after(this, 0, std::move(done));
        return;
    }
    auto *anim = new QVariantAnimation(this);
    anim->setStartValue(appearing ? 0.0 : 1.0);
    anim->setEndValue(appearing ? 1.0 : 0.0);
    anim->setDuration(ms);
    anim->setEasingCurve(appearing ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
    connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { placeView(v.toDouble()); });
    connect(anim, &QVariantAnimation::finished, this, [done = std::move(done)] { done(); });
    // The first frame is set before the start so that the popup does not flash in its old place.
    placeView(appearing ? 0.0 : 1.0);
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void PopupPresenter::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    if (didHide) {
        // The copy stays alive if the callback replaces didHide. For a popup shown through
        // BasePopupView, this call moves the queue on.
        auto callback = didHide;
        callback();
    }
}

void PopupPresenter::resizeEvent(QResizeEvent *)
{
    placeView(m_dim);
}

void PopupPresenter::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    QColor dim = Palette::dimOverlay();
    // The overlay's own alpha is scaled, so 0.4 at progress 0.5 paints at 0.2.
    dim.setAlphaF(dim.alphaF() * float(m_dim));
    // Only what is repainted (the same pixels): ticks under the dim repaint a few small figures, and blending the
    // whole screen clipped to them costs far more.
    for (const QRect &r : event->region())
        p.fillRect(r, dim);
}

void PopupPresenter::mousePressEvent(QMouseEvent *e)
{
    // The press is remembered because a tap counts as outside when it both starts and ends there;
    // a drag out of the popup does not close it. With no popup left, every point is outside.
    m_pressOutside = !(m_view && m_view->geometry().contains(e->position().toPoint()));
    e->accept();
}

void PopupPresenter::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    const bool outside = !(m_view && m_view->geometry().contains(e->position().toPoint()));
    if (m_pressOutside && outside)
        tapBackground();
    m_pressOutside = false;
}

void PopupPresenter::tapBackground()
{
    // A second tap during the exit is ignored, so the dismissal is not started twice.
    if (!backgoundTapDismissEnable || isBeingDismissed())
        return;
    QPointer<PopupPresenter> self(this);
    dismiss(true, [self] {
        if (!self)
            return;
        if (self->dismissComplete) {
            // The callback is read when the dismissal completes, so one set during the exit still
            // counts. The copy and the check after it allow for a block that replaces the callback
            // or destroys the presenter.
            auto block = self->dismissComplete;
            block();
        }
        if (self && self->m_view)
            self->m_view->releaseIfUnused();
    });
}

void PopupPresenter::hideFromController(QWidget *view)
{
    // The search starts at the parent and stops at the nearest presenter. A null view, or one
    // outside a presenter, changes nothing.
    for (QWidget *w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *presenter = qobject_cast<PopupPresenter *>(w)) {
            presenter->dismiss(true);
            return;
        }
    }
}
