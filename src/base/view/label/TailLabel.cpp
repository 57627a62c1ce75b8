/*
 * Decides whether a label's text fits and paints a shortened form when it does not. Painting and
 * shownLines both begin with isCut, which compares a snapshot of the label's inputs with the last
 * one and measures again only when they differ. That step also drops the laid-out lines, which are
 * rebuilt when next asked for. For wrapped text the check goes through heightForWidth, which has a
 * small cache of its own under the same kind of snapshot without the size.
 */
#include "base/view/label/TailLabel.h"

#include "extension/ui/Fonts.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

TailLabel::TailLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{}

// contentsRect already leaves out the frame and the contents margins; QLabel's own margin comes
// off on top of that.
QRect TailLabel::textArea() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

TailLabel::Shape TailLabel::shape() const
{
    // The braces fill Shape by position, so the order must follow its members. Several are plain
    // ints, and two of them swapped would still compile.
    return {text(),           font(),
            size(),           contentsMargins(),
            margin(),         indent(),
            int(alignment()), int(textFormat()),
            wordWrap(),       !pixmap().isNull(),
            logicalDpiY()};
}

bool TailLabel::isCut() const
{
    Shape now = shape();
    if (m_measured != now) {
        m_cut = measureCut();
        // Dropped together with the old verdict; otherwise lines laid out for an earlier text or
        // size would be painted.
        m_cutLines.reset();
        m_measured = std::move(now);
    }
    return m_cut;
}

int TailLabel::heightForWidth(int width) const
{
    Shape now = shape();
    // The width comes in as the argument, so a resize of the label itself must not empty the
    // remembered heights.
    now.size = QSize();
    if (m_heightsShape != now) {
        m_heights.clear();
        m_heightsShape = std::move(now);
    }
    for (const auto &[w, h] : std::as_const(m_heights)) {
        if (w == width)
            return h;
    }
    const int height = QLabel::heightForWidth(width);
    // A few widths: those a layout tries while it settles.
    if (m_heights.size() == 4)
        m_heights.removeFirst();
    // The oldest entry goes first: with 100, 110, 120 and 130 remembered, asking for 140 drops
    // 100.
    m_heights.append({width, height});
    return height;
}

bool TailLabel::measureCut() const
{
    const QString full = text();
    if (!pixmap().isNull() || full.isEmpty() || textArea().width() <= 0)
        return false;
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(full)))
        return false;
    // Whole widget sizes are compared, as QLabel's height includes the margins. One pixel is
    // tolerated: in a label 40 high, a text needing 41 counts as fitting and one needing 42 as
    // cut.
    if (wordWrap())
        return heightForWidth(width()) > height() + 1;
    return !full.contains(u'\n') && fontMetrics().horizontalAdvance(full) > textArea().width();
}

QStringList TailLabel::shownLines() const
{
    // Must run before m_cutLines is read, since it clears lines that belong to an earlier shape.
    if (!isCut())
        return {text()};
    if (!m_cutLines)
        m_cutLines = layOutCutLines();
    QStringList lines;
    for (const CutLine &line : std::as_const(*m_cutLines))
        lines.append(line.text);
    return lines;
}

QList<TailLabel::CutLine> TailLabel::layOutCutLines() const
{
    const QString full = text();
    const QRect area = textArea();
    const QFontMetrics metrics(font());
    if (!wordWrap())
        return {{metrics.elidedText(full, Qt::ElideRight, area.width()), Fonts::lineHeight(font())}};
    // The lines that fit in the height, the last of them ending in "…" as text is left over. Each line is as tall as
    // the fonts its characters are drawn in (a CJK or Thai family behind a Latin one makes it taller), as a wrapped
    // label stacks them.
    QTextLayout layout(full, font());
    QTextOption option;
    // A word wider than the area is broken inside instead of running past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    struct Range
    {
        int start, length;
        qreal height;
    };
    QList<Range> ranges;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(area.width());
        ranges.append({line.textStart(), line.textLength(), line.height()});
    }
    layout.endLayout();
    qsizetype fitting = 0;
    qreal used = 0;
    // Whole lines are taken while they fit, with a pixel to spare. In an area 40 high with lines
    // of 18, the sums 18 and 36 pass and 54 exceeds 41, so two lines stay.
    while (fitting < ranges.size() && used + ranges[fitting].height <= area.height() + 1.0)
        used += ranges[fitting++].height;
    // Even an area lower than one line keeps its first line, so a cut label is not left blank.
    fitting = std::max<qsizetype>(1, fitting);
    QList<CutLine> lines;
    for (qsizetype i = 0; i < ranges.size() && i < fitting; ++i) {
        const int height = int(std::ceil(ranges[i].height));
        if (i == fitting - 1 && ranges.size() > fitting) {
            // The last row takes all the text from its start to the end, not just its own range,
            // so that elidedText has an overflow to shorten. Line breaks become spaces to keep it
            // on one row.
            const QString rest = full.mid(ranges[i].start).replace(u'\n', u' ').simplified();
            lines.append({metrics.elidedText(rest, Qt::ElideRight, area.width()), height});
            break;
        }
        lines.append({full.mid(ranges[i].start, ranges[i].length).trimmed(), height});
    }
    return lines;
}

void TailLabel::paintEvent(QPaintEvent *event)
{
    if (!isCut()) {
        QLabel::paintEvent(event);
        return;
    }
    if (!m_cutLines)
        m_cutLines = layOutCutLines();
    const QRect area = textArea();
    int total = 0;
    for (const CutLine &line : std::as_const(*m_cutLines))
        total += line.height;
    // Resolves the alignment for the layout direction, so left and right swap in a right-to-left
    // label.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    int top = area.top();
    // QRect::bottom is the last row inside, hence the + 1. With an area from 0 to 39 and lines
    // totalling 36, the bottom case starts at 4 and the centred one at 2.
    if (align & Qt::AlignBottom)
        top = area.bottom() + 1 - total;
    else if (align & Qt::AlignVCenter)
        top = area.top() + (area.height() - total) / 2;
    QPainter painter(this);
    for (const CutLine &line : std::as_const(*m_cutLines)) {
        const QRect row(area.left(), top, area.width(), line.height);
        style()->drawItemText(&painter, row, int(align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, palette(),
                              isEnabled(), line.text, foregroundRole());
        top += line.height;
    }
}
