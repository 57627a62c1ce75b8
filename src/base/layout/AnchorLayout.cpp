/*
 * Lays out a container's children from rules that tie their edges, centres and sizes to anchors on
 * other views, and measures the height the container needs for a width. A Maker adds rules to the
 * entry of its view; solve turns the entries into frames with an Axis, horizontal values first and
 * then the vertical ones. apply sets those frames, while fittingHeight solves without a height.
 * Both keep the sizes and frames they read, with the rules' version, and the event filter compares
 * these with the present ones to decide whether to lay out again and tell the parent.
 */
#include "AnchorLayout.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace {
const char *const kLayoutProperty = "_orv_anchorLayout";

bool isHorizontal(AnchorLayout::Attr a)
{
    using A = AnchorLayout::Attr;
    return a == A::Left || a == A::Right || a == A::CenterX || a == A::Width;
}
} // namespace

AnchorLayout::Maker &AnchorLayout::Maker::add(Attr attr, Rel rel, Anchor target, double c)
{
    if (auto *e = m_layout->entryFor(m_view))
        e->rules.push_back({attr, rel, target, 1, c});
    return *this;
}

AnchorLayout::Maker &AnchorLayout::Maker::width(Anchor a, double multiplier, double c)
{
    if (auto *e = m_layout->entryFor(m_view))
        e->rules.push_back({Attr::Width, Rel::Equal, a, multiplier, c});
    return *this;
}

AnchorLayout::Maker &AnchorLayout::Maker::height(Anchor a, double multiplier, double c)
{
    if (auto *e = m_layout->entryFor(m_view))
        e->rules.push_back({Attr::Height, Rel::Equal, a, multiplier, c});
    return *this;
}

AnchorLayout::Maker &AnchorLayout::Maker::edges(QWidget *other, QMarginsF m)
{
    // Constants count to the right and down, so the right and bottom margins are negated: margins
    // of 16 in a 300 wide container give left 16 and right 284.
    return left(leftOf(other), m.left())
        .right(rightOf(other), -m.right())
        .top(topOf(other), m.top())
        .bottom(bottomOf(other), -m.bottom());
}

AnchorLayout::Maker &AnchorLayout::Maker::stretchVertically()
{
    if (auto *e = m_layout->entryFor(m_view))
        e->stretch = true;
    return *this;
}

AnchorLayout::AnchorLayout(QWidget *container)
    : QObject(container)
    , m_container(container)
{
    container->installEventFilter(this);
}

AnchorLayout *AnchorLayout::of(QWidget *container)
{
    if (!container)
        return nullptr;
    if (auto *existing = container->property(kLayoutProperty).value<AnchorLayout *>())
        return existing;
    auto *layout = new AnchorLayout(container);
    container->setProperty(kLayoutProperty, QVariant::fromValue(layout));
    return layout;
}

AnchorLayout::Maker AnchorLayout::make(QWidget *view)
{
    // The view must have its parent before its first rule, since the rules belong to the parent's
    // layout.
    AnchorLayout *layout = of(view->parentWidget());
    Q_ASSERT_X(layout, "AnchorLayout::make", "the view needs a parent widget");
    return Maker(layout, view);
}

AnchorLayout::Maker AnchorLayout::remake(QWidget *view)
{
    AnchorLayout *layout = of(view->parentWidget());
    layout->removeRules(view);
    return Maker(layout, view);
}

AnchorLayout::Entry *AnchorLayout::entryFor(QWidget *view)
{
    if (!view)
        return nullptr;
    // Makes the readings taken so far stale, so the next check lays out again.
    ++m_rulesVersion; // a rule is added
    for (auto &e : m_entries) {
        if (e.view == view)
            return &e;
    }
    m_entries.push_back({view, {}, false});
    view->installEventFilter(this);
    return &m_entries.back();
}

void AnchorLayout::removeRules(QWidget *view)
{
    ++m_rulesVersion;
    std::erase_if(m_entries, [view](const Entry &e) { return e.view == view || e.view.isNull(); });
}

bool AnchorLayout::hasRules(QWidget *view) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [view](const Entry &e) { return e.view == view; });
}

double AnchorLayout::intrinsicWidth(QWidget *view)
{
    const QSize hint = view->sizeHint();
    return hint.isValid() ? hint.width() : view->width();
}

double AnchorLayout::intrinsicHeight(QWidget *view, double width)
{
    // The first source that applies wins: the view's own anchor rules, its height for width, its
    // layout's, the size hint, the present height. heightForWidth takes whole numbers, so a width
    // of 99.2 is asked as 100.
    if (auto *nested = view->property(kLayoutProperty).value<AnchorLayout *>()) {
        if (!nested->m_entries.empty())
            return nested->fittingHeight(width);
    }
    if (view->hasHeightForWidth())
        return view->heightForWidth(int(std::ceil(width)));
    if (view->layout() && view->layout()->hasHeightForWidth())
        return view->layout()->totalHeightForWidth(int(std::ceil(width)));
    const QSize hint = view->sizeHint();
    return hint.isValid() ? hint.height() : view->height();
}

namespace {
// The frame of a view without rules here, in the container's coordinates.
QRectF outsideFrame(const QWidget *view, const QWidget *container)
{
    if (view->parentWidget() == container)
        return view->geometry();
    // mapTo needs the container among the view's ancestors, so an anchor may point to a deeper
    // descendant but not to a view elsewhere.
    return QRectF(view->mapTo(container, QPoint(0, 0)), QSizeF(view->size()));
}
} // namespace

// The working state of one solve. height is empty while the fitting height is measured; a view's
// frame holds a usable x or y part only once xDone or yDone says so. extra is added to a
// stretching view's own height, and readings, when given, collects what came from outside the
// rules.
struct AnchorLayout::Axis
{
    const AnchorLayout *layout;
    double width;
    std::optional<double> height;
    QHash<QWidget *, QRectF> frames;
    QHash<QWidget *, bool> xDone, yDone;
    QHash<QWidget *, double> extra;
    std::vector<AnchorLayout::Reading> *readings = nullptr;

    void read(QWidget *view, AnchorLayout::Reading::Kind kind, double input, const QRectF &value) const
    {
        if (readings)
            readings->push_back({view, kind, input, value});
    }

    // The value of an anchor in container coordinates, when it is known yet.
    std::optional<double> value(const Anchor &a) const
    {
        if (!a.view)
            return 0.0;
        QWidget *c = layout->m_container;
        if (a.view == c) {
            switch (a.attr) {
            case Attr::Left:
            case Attr::Top:
                return 0.0;
            case Attr::Right:
            case Attr::Width:
                return width;
            case Attr::CenterX:
                return width / 2;
            case Attr::Bottom:
            case Attr::Height:
                return height;
            case Attr::CenterY:
                return height ? std::optional<double>(*height / 2) : std::nullopt;
            }
        }
        QRectF r;
        if (layout->hasRules(a.view)) {
            // Only the axis in question must be solved: a width can be read before the view's y is
            // known.
            const bool h = isHorizontal(a.attr);
            if (!(h ? xDone.value(a.view) : yDone.value(a.view)))
                return std::nullopt;
            r = frames.value(a.view);
        } else {
            r = outsideFrame(a.view, c);
            read(a.view, AnchorLayout::Reading::Kind::frame, 0, r);
        }
        switch (a.attr) {
        case Attr::Left:
            return r.left();
        case Attr::Right:
            return r.right();
        case Attr::Top:
            return r.top();
        case Attr::Bottom:
            return r.bottom();
        case Attr::CenterX:
            return r.center().x();
        case Attr::CenterY:
            return r.center().y();
        case Attr::Width:
            return r.width();
        case Attr::Height:
            return r.height();
        }
        return std::nullopt;
    }

    // Finds the equality rule of attr; known is false when it exists but cannot be evaluated yet.
    std::optional<double> equal(const Entry &e, Attr attr, bool &blocked) const
    {
        // The first equality found for attr wins, a second one is ignored. Half of a 320 wide
        // container with constant -8 gives 320 * 0.5 - 8 = 152.
        for (const Rule &r : e.rules) {
            if (r.attr != attr || r.rel != Rel::Equal)
                continue;
            if (!r.target.view)
                return r.constant;
            auto v = value(r.target);
            if (!v) {
                blocked = true;
                return std::nullopt;
            }
            return *v * r.multiplier + r.constant;
        }
        return std::nullopt;
    }

    std::optional<double> bound(const Entry &e, Attr attr, Rel rel, bool &blocked) const
    {
        std::optional<double> out;
        for (const Rule &r : e.rules) {
            if (r.attr != attr || r.rel != rel)
                continue;
            auto v = r.target.view ? value(r.target) : std::optional<double>(0.0);
            if (!v) {
                blocked = true;
                continue;
            }
            const double b = *v * r.multiplier + r.constant;
            out = out ? (rel == Rel::AtLeast ? std::max(*out, b) : std::min(*out, b)) : b;
        }
        return out;
    }

    // lenient: rules whose targets never resolve (the container's bottom while measuring) are left out.
    bool solveX(const Entry &e, bool lenient)
    {
        QWidget *v = e.view;
        bool blocked = false;
        auto w = equal(e, Attr::Width, blocked);
        auto l = equal(e, Attr::Left, blocked);
        auto r = equal(e, Attr::Right, blocked);
        auto cx = equal(e, Attr::CenterX, blocked);
        auto lMin = bound(e, Attr::Left, Rel::AtLeast, blocked);
        auto rMax = bound(e, Attr::Right, Rel::AtMost, blocked);
        auto wMin = bound(e, Attr::Width, Rel::AtLeast, blocked);
        auto wMax = bound(e, Attr::Width, Rel::AtMost, blocked);
        // Nothing has been stored yet, so a blocked view can simply be tried again in the next
        // sweep.
        if (blocked && !lenient)
            return false;
        double width;
        // Two known positions fix the width: left 20 and centre 100 give 2 * 80 = 160. The view's
        // own size is asked for last, and recorded, since the result then depends on it.
        if (w)
            width = *w;
        else if (l && r)
            width = *r - *l;
        else if (l && cx)
            width = 2 * (*cx - *l);
        else if (r && cx)
            width = 2 * (*r - *cx);
        else {
            width = intrinsicWidth(v);
            read(v, AnchorLayout::Reading::Kind::width, 0, QRectF(0, 0, width, 0));
        }
        // The upper bound is applied last and wins: at least 200 and at most 150 give 150.
        if (wMin)
            width = std::max(width, *wMin);
        if (wMax)
            width = std::min(width, *wMax);
        double left;
        if (l)
            left = *l;
        else if (r)
            left = *r - width;
        else if (cx)
            left = *cx - width / 2;
        else if (lMin)
            left = *lMin;
        else
            left = v->x();
        if (lMin && left < *lMin) {
            // A centred view keeps its centre and loses width on both sides: centre 100, width 180
            // and a minimum left of 16 start at left 10 and end at left 16, width 168.
            if (cx && !l) {
                width = std::max(0.0, width - 2 * (*lMin - left));
                left = *lMin;
            } else {
                left = *lMin;
            }
        }
        // The far bound cuts the width and leaves left alone: left 16, width 400 and a limit of
        // 304 give 288.
        if (rMax && left + width > *rMax)
            width = std::max(0.0, *rMax - left);
        QRectF f = frames.value(v);
        // setX moves the left edge and keeps the right one, so it changes the width; setWidth must
        // follow.
        f.setX(left);
        f.setWidth(std::max(0.0, width));
        frames[v] = f;
        xDone[v] = true;
        return true;
    }

    bool solveY(const Entry &e, bool lenient)
    {
        QWidget *v = e.view;
        bool blocked = false;
        auto h = equal(e, Attr::Height, blocked);
        auto t = equal(e, Attr::Top, blocked);
        auto b = equal(e, Attr::Bottom, blocked);
        auto cy = equal(e, Attr::CenterY, blocked);
        auto tMin = bound(e, Attr::Top, Rel::AtLeast, blocked);
        auto hMin = bound(e, Attr::Height, Rel::AtLeast, blocked);
        if (blocked && !lenient)
            return false;
        // Already holds the solved x and width, which a wrapping text needs for its height.
        QRectF f = frames.value(v);
        double height;
        if (h)
            height = *h;
        else if (t && b)
            height = *b - *t;
        else if (t && cy)
            height = 2 * (*cy - *t);
        else if (b && cy)
            height = 2 * (*b - *cy);
        else {
            const double own = intrinsicHeight(v, f.width());
            // Noted without extra, and in the width slot of the rectangle, where holds looks for
            // it.
            read(v, AnchorLayout::Reading::Kind::height, f.width(), QRectF(0, 0, own, 0));
            height = own + extra.value(v, 0.0);
        }
        if (hMin)
            height = std::max(height, *hMin);
        double top;
        if (t)
            top = *t;
        else if (b)
            top = *b - height;
        else if (cy)
            top = *cy - height / 2;
        else if (tMin)
            top = *tMin;
        else
            top = v->y();
        // Moves the view without shrinking it: a bottom at 100 and height 80 give top 20, and a
        // minimum of 30 puts the bottom at 110.
        if (tMin && top < *tMin)
            top = *tMin;
        f.setY(top);
        f.setHeight(std::max(0.0, height));
        frames[v] = f;
        yDone[v] = true;
        return true;
    }

    void run()
    {
        const auto &entries = layout->m_entries;
        // Sweeps the entries until none waits, so rules may name views added later: the first
        // sweep settles the target, the next its dependant. When a sweep settles nothing, as with
        // the container's bottom while measuring or two views tied to each other, a lenient sweep
        // leaves the unknown rules out and settles all that still wait, in entry order.
        for (auto phase : {0, 1}) {
            bool lenient = false;
            for (;;) {
                bool progress = false;
                bool pending = false;
                for (const Entry &e : entries) {
                    if (!e.view)
                        continue;
                    auto &done = phase == 0 ? xDone : yDone;
                    if (done.value(e.view))
                        continue;
                    const bool ok = phase == 0 ? solveX(e, lenient) : solveY(e, lenient);
                    progress = progress || ok;
                    pending = pending || !ok;
                }
                if (!pending)
                    break;
                if (progress) {
                    lenient = false;
                    continue;
                }
                if (lenient)
                    break;
                lenient = true;
            }
        }
    }
};

QHash<QWidget *, QRectF> AnchorLayout::solve(double width, std::optional<double> height) const
{
    return solve(width, height, nullptr);
}

QHash<QWidget *, QRectF> AnchorLayout::solve(double width, std::optional<double> height,
                                             std::vector<Reading> *readings) const
{
    Axis axis{this, width, height, {}, {}, {}, {}, readings};
    if (height) {
        // First solves without a height to learn what the content needs. In a container 600 high
        // with a need of 450, a stretching view whose own height is 100 gets 150 more, 250. Each
        // stretching view gets the full spare; when space is short nothing shrinks here.
        bool anyStretch = std::any_of(m_entries.begin(), m_entries.end(), [](const Entry &e) { return e.stretch; });
        if (anyStretch) {
            Axis natural{this, width, std::nullopt, {}, {}, {}, {}, readings};
            natural.run();
            const double need = chainHeight(natural.frames);
            const double spare = *height - need;
            if (spare > 0) {
                for (const Entry &e : m_entries) {
                    if (e.stretch && e.view)
                        axis.extra[e.view] = spare;
                }
            }
        }
    }
    axis.run();
    return axis.frames;
}

double AnchorLayout::chainHeight(const QHash<QWidget *, QRectF> &frames) const
{
    double h = 0;
    bool found = false;
    for (const Entry &e : m_entries) {
        if (!e.view || !frames.contains(e.view))
            continue;
        for (const Rule &r : e.rules) {
            if (r.attr == Attr::Bottom && r.target.view == m_container && r.target.attr == Attr::Bottom &&
                r.rel == Rel::Equal) {
                // Undoes the inset: a view ending at 440 with constant -16 to the container's
                // bottom asks for 456. If several views are tied to the bottom, the largest need
                // counts; if none is, the lowest edge of the views with rules.
                h = std::max(h, frames.value(e.view).bottom() - r.constant);
                found = true;
            }
        }
    }
    if (!found) {
        for (auto it = frames.begin(); it != frames.end(); ++it)
            h = std::max(h, it.value().bottom());
    }
    return h;
}

double AnchorLayout::fittingHeight(double width) const
{
    std::vector<Reading> readings;
    // Measuring leaves the present frames alone; it only records its readings for the event
    // filter.
    const double height = std::max(m_minimumHeight, chainHeight(solve(width, std::nullopt, &readings)));
    m_fitted = {std::move(readings), m_rulesVersion, true};
    return height;
}

void AnchorLayout::apply()
{
    // Setting a child's geometry can send events that come back to this filter; without the guard
    // they would start a layout inside the layout.
    if (m_applying)
        return;
    m_applying = true;
    std::erase_if(m_entries, [](const Entry &e) { return e.view.isNull(); });
    std::vector<Reading> readings;
    const auto frames = solve(m_container->width(), m_container->height(), &readings);
    for (auto it = frames.begin(); it != frames.end(); ++it) {
        const QRectF &f = it.value();
        it.key()->setGeometry(QRect(qRound(f.x()), qRound(f.y()), qRound(f.width()), qRound(f.height())));
    }
    m_applied = {std::move(readings), m_rulesVersion, true};
    m_appliedSize = m_container->size();
    m_applying = false;
}

bool AnchorLayout::appliedReadingsHold() const
{
    return m_container->size() == m_appliedSize && holds(m_applied);
}

bool AnchorLayout::holds(const Readings &readings) const
{
    // Readings count as outdated when none were taken, a rule changed or a view is gone; otherwise
    // each value is asked for again and compared.
    if (!readings.taken || readings.rulesVersion != m_rulesVersion)
        return false;
    for (const Reading &r : readings.values) {
        if (!r.view)
            return false;
        switch (r.kind) {
        case Reading::Kind::width:
            if (intrinsicWidth(r.view) != r.value.width())
                return false;
            break;
        case Reading::Kind::height:
            if (intrinsicHeight(r.view, r.input) != r.value.width())
                return false;
            break;
        case Reading::Kind::frame:
            if (outsideFrame(r.view, m_container) != r.value)
                return false;
            break;
        }
    }
    return true;
}

void AnchorLayout::applyIfChanged()
{
    if (!appliedReadingsHold())
        apply();
}

bool AnchorLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            apply();
        else if (event->type() == QEvent::LayoutRequest)
            applyIfChanged(); // a child's text changed; its size may not have
    } else if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::ShowToParent) {
        // A child's content may have changed its size: lay out again and let our own parent know. The parent measured
        // us without our height, a solve that reads views ours does not (pinned top and bottom): its readings tell
        // whether our fitting height may have moved.
        if (m_applying)
            return QObject::eventFilter(watched, event);
        // Asked before apply, which renews the readings and would hide the change.
        const bool laidOut = appliedReadingsHold();
        if (!laidOut)
            apply();
        if (!laidOut || (m_fitted.taken && !holds(m_fitted)))
            m_container->updateGeometry();
    }
    return QObject::eventFilter(watched, event);
}
