#pragma once

#include <QHash>
#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

class QWidget;

// Geometry rules written one line per row of a constraint table ("top 22 below the title", "centred on the card",
// "38 high"). Each container widget gets one layout that resolves the frames of its children from these rules
// whenever the container is resized or a child asks for a new layout. The two axes are solved separately, rule
// targets must be the container itself or already solvable siblings, and equalities win over inequalities.
class AnchorLayout : public QObject
{
    Q_OBJECT
public:
    enum class Attr { Left, Right, Top, Bottom, CenterX, CenterY, Width, Height };
    enum class Rel { Equal, AtLeast, AtMost };

    struct Anchor
    {
        QWidget *view = nullptr; // nullptr: a plain constant
        Attr attr = Attr::Left;
    };

    struct Rule
    {
        Attr attr;
        Rel rel;
        Anchor target;
        double multiplier = 1;
        double constant = 0;
    };

    // Builds the rules of one view; each call adds one rule.
    class Maker
    {
    public:
        Maker(AnchorLayout *layout, QWidget *view)
            : m_layout(layout)
            , m_view(view)
        {}
        Maker &left(Anchor a, double c = 0) { return add(Attr::Left, Rel::Equal, a, c); }
        Maker &right(Anchor a, double c = 0) { return add(Attr::Right, Rel::Equal, a, c); }
        Maker &top(Anchor a, double c = 0) { return add(Attr::Top, Rel::Equal, a, c); }
        Maker &bottom(Anchor a, double c = 0) { return add(Attr::Bottom, Rel::Equal, a, c); }
        Maker &centerX(Anchor a, double c = 0) { return add(Attr::CenterX, Rel::Equal, a, c); }
        Maker &centerY(Anchor a, double c = 0) { return add(Attr::CenterY, Rel::Equal, a, c); }
        Maker &leftAtLeast(Anchor a, double c = 0) { return add(Attr::Left, Rel::AtLeast, a, c); }
        Maker &rightAtMost(Anchor a, double c = 0) { return add(Attr::Right, Rel::AtMost, a, c); }
        Maker &topAtLeast(Anchor a, double c = 0) { return add(Attr::Top, Rel::AtLeast, a, c); }
        Maker &width(double w) { return add(Attr::Width, Rel::Equal, {}, w); }
        Maker &height(double h) { return add(Attr::Height, Rel::Equal, {}, h); }
        Maker &size(double w, double h) { return width(w).height(h); }
        Maker &size(QSizeF s) { return width(s.width()).height(s.height()); }
        Maker &widthAtLeast(double w) { return add(Attr::Width, Rel::AtLeast, {}, w); }
        Maker &widthAtMost(double w) { return add(Attr::Width, Rel::AtMost, {}, w); }
        Maker &heightAtLeast(double h) { return add(Attr::Height, Rel::AtLeast, {}, h); }
        Maker &width(Anchor a, double multiplier = 1, double c = 0);
        Maker &height(Anchor a, double multiplier = 1, double c = 0);
        // All four edges on those of another view, inset by margins.
        Maker &edges(QWidget *other, QMarginsF margins = {});
        // Takes the space left over when the container is taller than its content (the text that stretches).
        Maker &stretchVertically();

    private:
        Maker &add(Attr attr, Rel rel, Anchor target, double c);
        AnchorLayout *m_layout;
        QWidget *m_view;
    };

    // The layout of a container, created on first use.
    static AnchorLayout *of(QWidget *container);
    // Rules for view, kept by the layout of its parent widget.
    static Maker make(QWidget *view);
    // Drops the earlier rules of view, then starts new ones.
    static Maker remake(QWidget *view);

    QWidget *container() const { return m_container; }
    void removeRules(QWidget *view);
    bool hasRules(QWidget *view) const;
    void setMinimumHeight(double h)
    {
        m_minimumHeight = h;
        ++m_rulesVersion;
    }
    double minimumHeight() const { return m_minimumHeight; }

    // Resolves and applies the children's frames for the container's current size.
    void apply();
    // apply(), unless nothing the last one read has changed since (rules, the container's size, the sizes the
    // children ask for, the frames of views outside the rules): a text that changes but keeps its size costs no
    // new layout.
    void applyIfChanged();
    // The height the children need at width (the bottom-most rule that ends on the container's bottom), at least
    // the minimum height. Nested containers with layouts of their own answer by their own rules.
    double fittingHeight(double width) const;
    // What a view needs in height at a width: its layout's fitting height, its height-for-width or its size hint.
    static double intrinsicHeight(QWidget *view, double width);
    static double intrinsicWidth(QWidget *view);

    // Frames of a solve, without applying them (tests and nested measuring).
    QHash<QWidget *, QRectF> solve(double width, std::optional<double> height) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AnchorLayout(QWidget *container);

    // One value a solve read from outside its rules.
    struct Reading
    {
        enum class Kind { width, height, frame };
        QPointer<QWidget> view;
        Kind kind;
        double input; // the width a height was asked at
        QRectF value; // a frame, or the size in value.width()
    };
    // What one solve read, and for which rules.
    struct Readings
    {
        std::vector<Reading> values;
        quint64 rulesVersion = 0;
        bool taken = false;
    };
    QHash<QWidget *, QRectF> solve(double width, std::optional<double> height, std::vector<Reading> *readings) const;
    bool holds(const Readings &readings) const;
    bool appliedReadingsHold() const;

    struct Entry
    {
        QPointer<QWidget> view;
        std::vector<Rule> rules;
        bool stretch = false;
    };
    struct Axis;
    Entry *entryFor(QWidget *view);
    double chainHeight(const QHash<QWidget *, QRectF> &frames) const;

    QWidget *m_container;
    std::vector<Entry> m_entries;
    double m_minimumHeight = 0;
    bool m_applying = false;
    quint64 m_rulesVersion = 0;
    Readings m_applied;
    QSize m_appliedSize;
    // Those of the last fitting height a parent asked for: while they hold, the parent has nothing to measure again.
    mutable Readings m_fitted;
};

// Anchors of a view, for the right-hand side of a rule.
inline AnchorLayout::Anchor leftOf(QWidget *v)
{
    return {v, AnchorLayout::Attr::Left};
}
inline AnchorLayout::Anchor rightOf(QWidget *v)
{
    return {v, AnchorLayout::Attr::Right};
}
inline AnchorLayout::Anchor topOf(QWidget *v)
{
    return {v, AnchorLayout::Attr::Top};
}
inline AnchorLayout::Anchor bottomOf(QWidget *v)
{
    return {v, AnchorLayout::Attr::Bottom};
}
inline AnchorLayout::Anchor centerXOf(QWidget *v)
{
    return {v, AnchorLayout::Attr::CenterX};
}
inline AnchorLayout::Anchor centerYOf(QWidget *v)
{
    return {v, AnchorLayout::Attr::CenterY};
}
inline AnchorLayout::Anchor widthOf(QWidget *v)
{
    return {v, AnchorLayout::Attr::Width};
}
inline AnchorLayout::Anchor heightOf(QWidget *v)
{
    return {v, AnchorLayout::Attr::Height};
}
