/*
 * Adds behaviour to existing widgets without subclassing them, and builds the standard labels,
 * buttons and rules. Tap actions and shakes live in child objects, while badges and busy covers
 * are remembered in dynamic properties, so a later call finds what an earlier one left and can
 * replace, remove or respect it. The properties hold weak pointers, so a badge or indicator that
 * has been deleted reads back as none. The layout helpers pass constraints on to AnchorLayout and
 * need views that already have a parent.
 */
#include "base/view/ViewExtensions.h"
#include "base/view/label/TailLabel.h"

#include "base/view/ActivityIndicatorView.h"
#include "base/view/KitButton.h"
#include "base/view/KitView.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

namespace {
const char *const kTapAction = "actionBlock";
const char *const kBadge = "UIViewExtension_Badge";
const char *const kIndicator = "UIViewExtension_ActivityIndicator";

// Turns a press and release on a view into a call of the stored action. It is a child of the view,
// so it goes when the view goes, and its object name is how addTapAction and hasTapAction find it.
class TapAction : public QObject
{
public:
    TapAction(QWidget *view, std::function<void(QWidget *)> action)
        : QObject(view)
        , m_view(view)
        , m_action(std::move(action))
    {
        setObjectName(QLatin1String(kTapAction));
        view->installEventFilter(this);
    }
    void replace(std::function<void(QWidget *)> action) { m_action = std::move(action); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Consuming the press keeps it from the view's own handler. The release is consumed only
        // when a press came first.
        if (e->type() == QEvent::MouseButtonPress) {
            m_pressed = true;
            m_pressAt = static_cast<QMouseEvent *>(e)->position();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease && m_pressed) {
            m_pressed = false;
            const QPointF at = static_cast<QMouseEvent *>(e)->position();
            // A tap is a release inside the view with less than 10 pixels of travel, counted as
            // across plus down: 4 across and 5 down makes 9 and taps, 6 and 4 makes 10 and does
            // not.
            if (m_view->rect().contains(at.toPoint()) && (at - m_pressAt).manhattanLength() < 10 && m_action) {
                // Called through a copy, because the action may store a new one or delete the
                // view, and this filter with it, while it runs. For the same reason no member is
                // touched after the call.
                auto action = m_action;
                QPointer<QWidget> guard(m_view);
                action(m_view);
                Q_UNUSED(guard);
            }
            return true;
        }
        return false;
    }

private:
    QWidget *m_view;
    std::function<void(QWidget *)> m_action;
    bool m_pressed = false;
    QPointF m_pressAt;
};

// An unset property and a widget deleted since both come back as null, so callers need a single
// check.
QWidget *storedWidget(QWidget *view, const char *key)
{
    return view->property(key).value<QPointer<QWidget>>().data();
}
} // namespace

Q_DECLARE_METATYPE(QPointer<QWidget>)

void addTapAction(QWidget *view, std::function<void(QWidget *)> action)
{
    if (!view)
        return;
    // A KitButton takes the action through its own addTapAction and gets no TapAction child, which
    // is what hasTapAction looks for.
    if (auto *button = qobject_cast<KitButton *>(view)) {
        button->addTapAction([action](KitButton *b) { action(b); });
        return;
    }
    // Only direct children are searched, so the tap action of a view nested inside this one is not
    // replaced by mistake.
    if (auto *existing = view->findChild<TapAction *>(QLatin1String(kTapAction), Qt::FindDirectChildrenOnly)) {
        existing->replace(std::move(action));
        return;
    }
    new TapAction(view, std::move(action));
}

bool hasTapAction(QWidget *view)
{
    return view && view->findChild<TapAction *>(QLatin1String(kTapAction), Qt::FindDirectChildrenOnly);
}

QLabel *makeLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
{
    // Created empty, so that the plain-text format is in force before the text arrives.
    auto *label = new TailLabel(QString(), parent);
    // Names, titles and messages come from the server or from users: a text that starts with a tag must show as
    // typed, not as markup. A label that shows rich text the app builds opts in with Qt::RichText.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    setLabelColor(label, color);
    label->setWordWrap(true);
    return label;
}

void setLabelColor(QLabel *label, const QColor &color)
{
    // Figures that follow ticks set their colour on every refresh and mostly keep it: when the label's own palette
    // already holds it in every group, setting it again would change nothing, so the palette is not rebuilt.
    if (label->testAttribute(Qt::WA_SetPalette)) {
        const QPalette &current = label->palette();
        const QBrush wanted(color);
        bool same = true;
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            same = same && current.isBrushSet(group, QPalette::WindowText) &&
                   current.brush(group, QPalette::WindowText) == wanted;
        if (same)
            return;
    }
    // A label without a palette of its own comes here even when the inherited colour matches: that
    // colour would change with the parent's, and the caller wants it fixed.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

void fillWithColour(QWidget *view, const QColor &color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
    view->setAutoFillBackground(true);
}

KitButton *makeLinkButton(const QString &title, const QColor &color, const QFont &font,
                          std::function<void(KitButton *)> action, QWidget *parent)
{
    auto *b = new KitButton(parent);
    b->setTitleFont(font);
    b->setUnderlined(true);
    b->setTitle(title);
    b->setTitleColor(color);
    b->addTapAction(std::move(action));
    // Sized last, since the title and its font decide the size hint.
    b->resize(b->sizeHint());
    return b;
}

KitButton *themeButton(const QString &title, const QFont &font, const QColor &normal, const QColor &disabled,
                       std::function<void(KitButton *)> action, double cornerRadius, QWidget *parent)
{
    auto *b = new KitButton(parent);
    b->setTitle(title);
    b->setTitleFont(font);
    b->setTitleColor(Palette::whiteText());
    b->setBackgroundColor(normal, disabled);
    b->setCornerRadius(cornerRadius);
    if (action)
        b->addTapAction(std::move(action));
    return b;
}

KitButton *imageBackgroundButton(const QString &title, const QFont &font, const QPixmap &image, const QColor &normal,
                                 const QColor &disabled, std::function<void(KitButton *)> action, double cornerRadius,
                                 QWidget *parent)
{
    auto *b = themeButton(title, font, normal, disabled, std::move(action), cornerRadius, parent);
    if (!image.isNull())
        b->setImage(image);
    return b;
}

void roundCorners(QWidget *view, int corners, double radius)
{
    if (auto *kv = qobject_cast<KitView *>(view)) {
        kv->setCornerRadius(radius, corners);
        return;
    }
    // A temporary KitView, never shown, lends its outline for the mask. The mask is cut for the
    // view's present size, so call this after sizing the view, and again when its size changes.
    KitView shape;
    shape.resize(view->size());
    shape.setCornerRadius(radius, corners);
    view->setMask(QRegion(shape.shapePath().toFillPolygon().toPolygon()));
}

void addShadow(KitView *view, const QColor &color, double radius, QPointF offset, double opacity)
{
    view->setShadow(color, radius, offset, opacity);
}

void shake(QWidget *view, double d)
{
    // A shake already running keeps its home: a second one would take a moved place for home.
    if (!view || view->property("orvShaking").toBool())
        return;
    view->setProperty("orvShaking", true);
    const QPoint home = view->pos();
    auto *anim = new QVariantAnimation(view);
    anim->setObjectName(QStringLiteral("shake"));
    anim->setDuration(600);
    const double values[] = {-d, d, -d, d, -d / 2, d / 2, -d / 4, d / 4, d / 4};
    // The nine values sit at tenths of the 600 ms, one each 60 ms. With d = 8 the offsets run -8,
    // 8, -8, 8, -4, 4, -2, 2, 2 and end at 0.
    anim->setStartValue(0.0);
    for (int i = 0; i < 9; ++i)
        anim->setKeyValueAt((i + 1) / 10.0, values[i]);
    anim->setEndValue(0.0);
    QPointer<QWidget> guard(view);
    // Each step is an offset from home, not from the present place, so steps do not add up and
    // rounding leaves no drift.
    QObject::connect(anim, &QVariantAnimation::valueChanged, view, [guard, home](const QVariant &v) {
        if (guard)
            guard->move(home + QPoint(qRound(v.toDouble()), 0));
    });
    // Clearing the mark here is what allows the next shake; while it is set, calls return without
    // doing anything.
    QObject::connect(anim, &QVariantAnimation::finished, view, [guard, home] {
        if (guard) {
            guard->move(home);
            guard->setProperty("orvShaking", false);
        }
    });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

QWidget *badgeView(QWidget *view)
{
    return view ? storedWidget(view, kBadge) : nullptr;
}

namespace {

// Keeps a badge at its view's top-right corner. The badge reaches beyond the view, and a widget draws nothing
// outside its parent: it lives in the nearest ancestor that holds it whole, and follows the view as the view or
// any widget up to that ancestor is laid out, moved or given another parent (a bar button handed to a bar).
class BadgePlacer : public QObject
{
public:
    // A child of the dot, so deleting the dot also ends the placing and drops the event filters.
    BadgePlacer(QWidget *view, QWidget *dot, double diameter, double dx, double dy)
        : QObject(dot)
        , m_view(view)
        , m_dot(dot)
        , m_diameter(diameter)
        , m_dx(dx)
        , m_dy(dy)
    {
        place();
    }

    void place()
    {
        if (!m_view)
            return;
        // Right edge = view's right + d/2 + dx, top = view's top + dy - d/2.
        const QRect inView(qRound(m_view->width() + m_diameter / 2 + m_dx - m_diameter), qRound(m_dy - m_diameter / 2),
                           qRound(m_diameter), qRound(m_diameter));
        // For a view 40 wide with a diameter of 10, dx 0 and dy 2, the rectangle is at x 35, y -3,
        // so it crosses the top and right edges. The search starts at the parent, because the view
        // itself cannot hold that; a view with no parent has to host the dot itself.
        QWidget *host = m_view->parentWidget() ? m_view->parentWidget() : m_view.data();
        // Climbs until the rectangle fits. A window ends the climb even when it does not fit, as
        // there is nothing further up to draw in.
        while (host != m_view && !host->isWindow() &&
               !host->rect().contains(QRect(m_view->mapTo(host, inView.topLeft()), inView.size())))
            host = host->parentWidget();
        if (m_dot->parentWidget() != host) {
            // setParent hides a widget, so the dot's state is read before and put back after.
            // isHidden tells whether the dot itself was hidden, where isVisible would also be
            // false for an ancestor off screen.
            const bool hidden = m_dot->isHidden();
            m_dot->setParent(host);
            m_dot->setVisible(!hidden);
        }
        // The dot lives in an ancestor (up to the window) and would stay there when its view goes off screen (a bar
        // button taken off the bar for a pushed screen, a tab turned away): it then takes no room, and comes back
        // with its view. Whether it shows at all stays its owner's choice.
        const bool viewShown = host == m_view ? true : m_view->isVisibleTo(host);
        m_dot->setGeometry(QRect(host == m_view ? inView.topLeft() : m_view->mapTo(host, inView.topLeft()),
                                 viewShown ? inView.size() : QSize(0, 0)));
        m_dot->raise();
        // The chain depends on the host just chosen, so the filters are brought up to date last.
        watchUpTo(host);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // These events can change where the corner lies, which ancestor holds the dot, or whether
        // the view shows. The dot is not among the watched widgets, so moving it from here does
        // not lead back into this filter. Returning false lets the widget handle the event as
        // usual.
        const auto type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::ParentChange || type == QEvent::Show ||
            type == QEvent::Hide)
            place();
        return false;
    }

private:
    // Collects the widgets from the view up to and including the host, then moves the filters over
    // to them. The host counts too, since the dot may no longer fit once it is resized.
    void watchUpTo(QWidget *host)
    {
        QList<QPointer<QWidget>> chain;
        for (QWidget *w = m_view; w; w = w->parentWidget()) {
            chain.append(w);
            if (w == host)
                break;
        }
        // The usual case for a plain move or resize: the same widgets, so no filter is touched.
        if (chain == m_watched)
            return;
        // Filters left on former ancestors would go on triggering placement for a place the view
        // has left. Entries whose widget has been deleted are null and are skipped.
        for (const QPointer<QWidget> &w : std::as_const(m_watched)) {
            if (w)
                w->removeEventFilter(this);
        }
        for (const QPointer<QWidget> &w : std::as_const(chain))
            w->installEventFilter(this);
        m_watched = chain;
    }

    QPointer<QWidget> m_view;
    QWidget *m_dot;
    double m_diameter, m_dx, m_dy;
    QList<QPointer<QWidget>> m_watched;
};

} // namespace

QWidget *showBadge(QWidget *view, const QColor &color, double diameter, double dx, double dy)
{
    // The old dot is still alive until the event loop deletes it, so it is hidden now to keep two
    // from showing together.
    if (QWidget *old = badgeView(view))
        old->deleteLater(), old->hide();
    QWidget *host = view->parentWidget() ? view->parentWidget() : view;
    auto *dot = new KitView(host);
    dot->setBackgroundColor(color);
    dot->setCornerRadius(diameter / 2);
    dot->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The constructor places the dot, so it has its final parent and position before it is shown.
    // The dot owns the placer, which is why no pointer is kept.
    new BadgePlacer(view, dot, diameter, dx, dy);
    dot->show();
    dot->raise();
    view->setProperty(kBadge, QVariant::fromValue(QPointer<QWidget>(dot)));
    return dot;
}

ActivityIndicatorView *activityIndicator(QWidget *view)
{
    return view ? qobject_cast<ActivityIndicatorView *>(storedWidget(view, kIndicator)) : nullptr;
}

void hideActivityIndicator(QWidget *view)
{
    auto *indicator = activityIndicator(view);
    if (!indicator)
        return;
    indicator->stopAnimating();
    // The indicator is a child of the cover, so deleting the cover removes both.
    if (QWidget *cover = indicator->parentWidget()) {
        cover->hide();
        cover->deleteLater();
    }
    // Cleared now, because the indicator lives on until the event loop deletes it and would still
    // be reported as showing.
    view->setProperty(kIndicator, QVariant());
}

ActivityIndicatorView *showActivityIndicator(QWidget *view, const QColor &coverColor)
{
    // Must come before the property is overwritten: an earlier cover would otherwise stay over the
    // view with nothing left that refers to it.
    hideActivityIndicator(view);
    auto *cover = new KitView(view);
    cover->setObjectName(QStringLiteral("activityCover"));
    cover->setBackgroundColor(coverColor);
    // Cover and indicator take the view's present rectangle, so the view should have its size
    // before this call.
    cover->setGeometry(view->rect());
    auto *indicator = new ActivityIndicatorView(cover);
    indicator->setGeometry(cover->rect());
    indicator->startAnimating();
    cover->show();
    cover->raise();
    view->setProperty(kIndicator, QVariant::fromValue(QPointer<QWidget>(indicator)));
    return indicator;
}

KitView *addShadowBackground(QWidget *view, const QColor &shadowColor, double radius, QPointF offset, double opacity)
{
    // The card is a sibling of the view, since stackUnder works only between children of one
    // parent. Without a parent there is no place for it and the result is null.
    QWidget *host = view->parentWidget();
    if (!host)
        return nullptr;
    auto *card = new KitView(host);
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(radius);
    card->stackUnder(view);
    AnchorLayout::make(card).edges(view);
    // The present frame is copied as well, so the card has a place and size by the time it is
    // shown.
    card->setGeometry(view->geometry());
    card->setShadow(shadowColor, radius, offset, opacity);
    card->show();
    return card;
}

QPixmap snapshotImage(QWidget *view)
{
    return view ? view->grab() : QPixmap();
}

void addSubviews(QWidget *parent, const std::vector<QWidget *> &views)
{
    for (QWidget *v : views) {
        v->setParent(parent);
        // setParent hides a widget, so each one has to be shown again.
        v->show();
    }
}

QPixmap tinted(const QPixmap &image, const QColor &color)
{
    QPixmap out(image.size());
    // Set before painting starts, so that the painter works in logical units: a 40 by 40 pixel
    // image with a ratio of 2 is filled as 20 by 20.
    out.setDevicePixelRatio(image.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), color);
    // DestinationIn keeps the flat colour and scales its alpha by the image's. With an opaque
    // colour, a half-transparent pixel becomes that colour at half strength and a clear one stays
    // clear; the image's own colours are lost.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawPixmap(0, 0, image);
    return out;
}

// Insets are given as positive distances inwards, while anchor offsets grow to the right and
// downwards, so the right one is negated: an inset of 16 ends the rule 16 before the superview's
// right edge.
void makeTopHairline(QWidget *view, QMarginsF insets)
{
    QWidget *sup = view->parentWidget();
    AnchorLayout::make(view)
        .height(Metrics::kOnePixel())
        .left(leftOf(sup), insets.left())
        .right(rightOf(sup), -insets.right())
        .top(topOf(sup), insets.top());
}

void makeBottomHairline(QWidget *view, QMarginsF insets)
{
    QWidget *sup = view->parentWidget();
    // Here the bottom inset is negated too, which lifts the rule above the superview's lower edge.
    AnchorLayout::make(view)
        .height(Metrics::kOnePixel())
        .left(leftOf(sup), insets.left())
        .right(rightOf(sup), -insets.right())
        .bottom(bottomOf(sup), -insets.bottom());
}

void distributeViewsAlong(const std::vector<QWidget *> &views, bool vertical, AnchorLayout::Anchor start,
                          AnchorLayout::Anchor center, AnchorLayout::Anchor end, double startInset, double spacing,
                          double endInset)
{
    for (std::size_t i = 0; i < views.size(); ++i) {
        QWidget *v = views[i];
        // WA_Resized tells a size that was set from the default size of a new widget, which says
        // nothing about the content. An empty size is replaced as well, as it would be fixed
        // below.
        if (!v->testAttribute(Qt::WA_Resized) || v->size().isEmpty())
            v->resize(v->sizeHint());
        auto make = AnchorLayout::make(v);
        if (vertical) {
            make.top(i == 0 ? start : bottomOf(views[i - 1]), i == 0 ? startInset : spacing).centerX(center);
            if (i + 1 == views.size())
                make.bottom(end, -endInset);
        } else {
            // Three views 50 wide with a start inset of 10 and a spacing of 8 begin at 10, 68 and
            // 126. The last is also tied to the end, so with an end inset of 10 the distance from
            // start to end comes to 186. A single view is tied to both ends.
            make.left(i == 0 ? start : rightOf(views[i - 1]), i == 0 ? startInset : spacing).centerY(center);
            if (i + 1 == views.size())
                make.right(end, -endInset);
        }
        make.size(v->width(), v->height());
    }
}
