/*
 * Draws a button's fill, border, image and title itself, and measures them for layout.
 * titleLayout() breaks, elides and places the title and keeps the result until one of its inputs
 * differs; titleRect() and shownTitle() read from it, while imageRect() is worked out on each
 * call. Painting goes through the paint cache under the key from paintKey(), or straight to the
 * widget, and drawLook() does the drawing either way.
 */
#include "base/view/KitButton.h"
#include "base/view/KitButtonTitle.h"
#include "extension/ui/Fonts.h"

#include <cmath>

#include <QDataStream>
#include <QPainter>
#include <QPainterPath>

KitButton::KitButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // A tap leaves the keyboard focus where it was, for example in a text field, and Tab skips the
    // button.
    setFocusPolicy(Qt::NoFocus);
    // Connected once; the action is looked up at each click, so addTapAction() only has to replace
    // the member.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action) {
            auto action = m_action; // the action may replace itself
            action(this);
        }
    });
}

void KitButton::setTitle(const QString &title)
{
    setText(title);
    updateGeometry();
    update();
}

void KitButton::setTitleFont(const QFont &f)
{
    setFont(f);
    updateGeometry();
}

void KitButton::setBackgroundColor(const QColor &normal, const QColor &disabled)
{
    m_background = normal;
    m_disabledBackground = disabled;
    update();
}

QColor KitButton::currentBackgroundColor() const
{
    // Without a valid disabled colour, a disabled button keeps its normal fill.
    if (!isEnabled() && m_disabledBackground.isValid())
        return m_disabledBackground;
    return m_background;
}

void KitButton::setBorder(double width, const QColor &color)
{
    if (m_borderWidth == width && m_borderColor == color)
        return;
    m_borderWidth = width;
    m_borderColor = color;
    update();
}

void KitButton::setUnderlined(bool u)
{
    QFont f = font();
    f.setUnderline(u);
    setFont(f);
}

QPixmap KitButton::currentImage() const
{
    // A selected button without a selected image goes on showing the normal one.
    return (m_selected && !m_selectedImage.isNull()) ? m_selectedImage : m_image;
}

void KitButton::addTapAction(std::function<void(KitButton *)> action)
{
    m_action = std::move(action);
}

// Measured from the normal image in both states, so selecting the button leaves the hint alone.
// With a title of 40 by 16, an image of 20 by 20 and spacing 4.5 (rounded up to 5), the content is
// 65 by 20 side by side and 40 by 41 stacked; the insets are added to that.
QSize KitButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const QSize img = m_image.isNull() ? QSize() : m_image.deviceIndependentSize().toSize();
    int w = text().isEmpty() ? 0 : fm.horizontalAdvance(text());
    int h = text().isEmpty() ? 0 : fm.height();
    const int gap = text().isEmpty() ? 0 : int(std::ceil(m_spacing));
    const bool vertical = m_position == Position::top || m_position == Position::bottom;
    if (!img.isEmpty() && vertical) {
        w = std::max(w, img.width());
        h += img.height() + gap;
    } else if (!img.isEmpty()) {
        w += img.width() + gap;
        h = std::max(h, img.height());
    }
    return QSize(w + m_insets.left() + m_insets.right(), h + m_insets.top() + m_insets.bottom());
}

void KitButton::adjustAt(Position position, double spacing)
{
    m_position = position;
    m_spacing = spacing;
    updateGeometry();
    update();
}

namespace {
struct Placement
{
    QRectF title, image;
};

// The title and image of a button centred together in the content area, the title on the given side.
Placement place(const QRectF &area, QSizeF title, QSizeF image, double spacing, KitButton::Position position)
{
    // Spacing counts only between two parts, so a lone title or image is not pushed off centre by
    // it.
    const double gap = (title.isEmpty() || image.isEmpty()) ? 0 : spacing;
    const QPointF c = area.center();
    Placement out;
    if (position == KitButton::Position::top || position == KitButton::Position::bottom) {
        const double total = title.height() + gap + image.height();
        const double top = c.y() - total / 2;
        const bool titleFirst = position == KitButton::Position::top;
        const double titleTop = titleFirst ? top : top + image.height() + gap;
        const double imageTop = titleFirst ? top + title.height() + gap : top;
        out.title = QRectF(c.x() - title.width() / 2, titleTop, title.width(), title.height());
        out.image = QRectF(QPointF(c.x() - image.width() / 2, imageTop), image);
    } else {
        // In an area of 100 by 40, a 40 wide title left of a 20 wide image with spacing 4 makes a
        // total of 64: the title starts at 18 and the image at 62. Each part is centred vertically
        // by its own height.
        const double total = title.width() + gap + image.width();
        const double left = c.x() - total / 2;
        const bool titleFirst = position == KitButton::Position::left;
        const double titleLeft = titleFirst ? left : left + image.width() + gap;
        const double imageLeft = titleFirst ? left + title.width() + gap : left;
        out.title = QRectF(titleLeft, c.y() - title.height() / 2, title.width(), title.height());
        out.image = QRectF(QPointF(imageLeft, c.y() - image.height() / 2), image);
    }
    return out;
}

// A title line too wide for room breaks between words, when the height takes the extra lines; otherwise (and for a
// line without a blank) it stays whole, to be elided.
QStringList wrappedTitle(const QStringList &lines, const QFontMetricsF &fm, double room, double height)
{
    QStringList wrapped;
    for (const QString &line : lines) {
        if (fm.horizontalAdvance(line) <= room || !line.contains(u' ')) {
            wrapped.append(line);
            continue;
        }
        QString current;
        // Runs of blanks shrink to one blank in a line that is broken again here.
        for (const QString &word : line.split(u' ', Qt::SkipEmptyParts)) {
            const QString joined = current.isEmpty() ? word : current + u' ' + word;
            // The first word of a line is taken even when it is wider than room, since it has no
            // blank to break at. With room for 10 equally wide characters, "open new account"
            // becomes "open new" and "account".
            if (!current.isEmpty() && fm.horizontalAdvance(joined) > room) {
                wrapped.append(current);
                current = word;
            } else {
                current = joined;
            }
        }
        wrapped.append(current);
    }
    // The breaks are kept or dropped for the title as a whole. Three lines of height 16 need 48,
    // so in a height of 40 a title given as one line comes back as that one line.
    return wrapped.size() > lines.size() && fm.height() * wrapped.size() > height ? lines : wrapped;
}

// A title line as tall as the fonts its text is drawn in, since the painter clips the title to its box: a script
// family behind the first one (Devanagari, Thai) draws taller than the first family's metrics say.
double titleLineHeight(const QFont &font)
{
    const QFontMetricsF fm(font);
    const int drawn = Fonts::lineHeight(font);
    // The taller height counts only when it exceeds the first family's height and leading
    // together. With height 16 and leading 2, a drawn height of 18 keeps 16, while 22 gives 20.
    return drawn > std::ceil(fm.height() + fm.leading()) ? drawn - fm.leading() : fm.height();
}
} // namespace

// The reference points into m_titleLayout, so what it shows changes when a later call lays the
// title out again.
const KitButton::TitleLayout &KitButton::titleLayout() const
{
    const QPixmap img = currentImage();
    const QSizeF imgSize = img.isNull() ? QSizeF() : img.deviceIndependentSize();
    const QString &label = text();
    const QFont &f = font();
    const QSizeF size = QSizeF(this->size());
    const TitleLayout *kept = m_titleLayout ? &*m_titleLayout : nullptr;
    // No setter clears the kept layout; it goes stale only through this comparison. A new value
    // that affects the title's place or breaks must be stored in TitleLayout and compared here
    // too.
    if (kept && kept->text == label && kept->size == size && kept->image == imgSize && kept->insets == m_insets &&
        kept->position == m_position && kept->spacing == m_spacing && kept->font == f)
        return *kept;

    TitleLayout layout{label, f, size, imgSize, m_insets, m_position, m_spacing, {}, {}};
    const QRectF area = QRectF(QPointF(), size).marginsRemoved(QMarginsF(m_insets));
    const QFontMetricsF fm(f);
    const bool horizontal = m_position == Position::left || m_position == Position::right;
    // Beside a 20 wide image with spacing 4, an area of 100 leaves the title 76; above or below
    // the image it has the full 100.
    const double room = horizontal ? area.width() - imgSize.width() - (img.isNull() ? 0 : m_spacing) : area.width();
    const QStringList lines = wrappedTitle(label.split(u'\n'), fm, room, area.height());
    double widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    // Room turns negative in a button narrower than its image and insets. Raising it to 0 keeps
    // the upper bound of std::clamp from falling below the lower one, which would be undefined
    // behaviour.
    const QSizeF title = label.isEmpty()
                             ? QSizeF()
                             : QSizeF(std::clamp(widest, 0.0, std::max(0.0, room)), titleLineHeight(f) * lines.size());
    layout.rect = place(area, title, imgSize, m_spacing, m_position).title;
    // A title with no width or height leaves the shown text empty; drawLook() tests the same
    // rectangle.
    if (!layout.rect.isEmpty()) {
        // Each line of a multi-line title is elided on its own, in the breaks the rectangle was laid out with.
        QStringList shown = wrappedTitle(label.split(u'\n'), fm, layout.rect.width(), layout.rect.height() + 1);
        // The extra point keeps a rounding difference from eliding a line that fits exactly.
        for (QString &line : shown)
            line = fm.elidedText(line, Qt::ElideRight, layout.rect.width() + 1);
        layout.shown = shown.join(u'\n');
    }
    m_titleLayout = std::move(layout);
    return *m_titleLayout;
}

QRectF KitButton::titleRect() const
{
    return titleLayout().rect;
}

QRectF KitButton::imageRect() const
{
    const QPixmap img = currentImage();
    const QSizeF imgSize = img.isNull() ? QSizeF() : img.deviceIndependentSize();
    const QRectF area = QRectF(rect()).marginsRemoved(QMarginsF(m_insets));
    const QFontMetricsF fm(font());
    const QSizeF title = text().isEmpty() ? QSizeF() : QSizeF(fm.horizontalAdvance(text()), titleLineHeight(font()));
    const bool horizontal = m_position == Position::left || m_position == Position::right;
    const double room = horizontal ? area.width() - imgSize.width() - (img.isNull() ? 0 : m_spacing) : area.width();
    // A long title is cut to its room before placing, so it cannot push the image out of the area.
    // In an area of 100, a title of 150 left of a 20 wide image with spacing 4 counts as 76, and
    // the image starts at 80.
    const QSizeF shown(std::clamp(title.width(), 0.0, std::max(0.0, room)), title.height());
    return place(area, shown, imgSize, m_spacing, m_position).image;
}

// Holds the values drawLook() depends on, so a new property that changes the look belongs here
// too, or a cached picture could outlast the change. Images enter by cacheKey(), which identifies
// their content without writing out pixels.
QByteArray KitButton::paintKey() const
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << text() << font() << m_titleColor << m_selectedTitleColor << m_background << m_disabledBackground << m_radius
        << m_borderWidth << m_borderColor << m_image.cacheKey() << m_selectedImage.cacheKey() << m_insets << m_selected
        << int(m_position) << m_spacing << isDown() << isEnabled();
    return key;
}

void KitButton::hideEvent(QHideEvent *e)
{
    m_paintCache.clear();
    QAbstractButton::hideEvent(e);
}

void KitButton::paintEvent(QPaintEvent *)
{
    // A subclass may paint more than the look the key holds; a border's edge, and a title with no fill under it,
    // blend differently on a clear picture than on the screen: those paint for real.
    const bool keepable = metaObject() == &KitButton::staticMetaObject && m_borderWidth <= 0 &&
                          (text().isEmpty() || currentBackgroundColor().alpha() == 255);
    if (keepable) {
        m_paintCache.paint(this, paintKey(), [this](QPainter &p) { drawLook(p); });
        return;
    }
    QPainter p(this);
    drawLook(p);
}

void KitButton::drawLook(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A pen is centred on its path, so the path moves in by half the border: with a border of 2, a
    // 100 by 40 button gets a 98 by 38 path and the stroke stays inside the widget.
    const QRectF r =
        QRectF(rect()).adjusted(m_borderWidth / 2, m_borderWidth / 2, -m_borderWidth / 2, -m_borderWidth / 2);
    QPainterPath path;
    path.addRoundedRect(r, m_radius, m_radius);
    QColor fill = currentBackgroundColor();
    // Pressing shows only as a darker fill, so a button with a clear fill looks the same while
    // held down.
    if (isDown() && fill.alpha() > 0)
        fill = fill.darker(110);
    if (fill.alpha() > 0)
        p.fillPath(path, fill);
    if (m_borderWidth > 0) {
        p.setPen(QPen(m_borderColor, m_borderWidth));
        p.drawPath(path);
    }
    const QPixmap img = currentImage();
    if (!img.isNull())
        p.drawPixmap(imageRect().topLeft(), img);
    const QRectF title = titleRect();
    if (!title.isEmpty()) {
        p.setPen((m_selected && m_selectedTitleColor.isValid()) ? m_selectedTitleColor : m_titleColor);
        p.setFont(font());
        // The line breaks are already in the text, so no word wrap is asked for; the added point
        // of width guards against clipping by rounding.
        p.drawText(title.adjusted(0, 0, 1, 0), Qt::AlignCenter, shownTitle());
    }
}

// Callers get by with the forward declaration in KitButtonTitle.h and need not include the
// button's class.
QString KitButtonTitle::shown(const KitButton &button)
{
    return button.shownTitle();
}
