#include "support/DrawnTexts.h"

#include "app/TabBarItemButton.h"
#include "base/cell/BaseCollectionViewCell.h"
#include "base/view/KitButton.h"
#include "base/view/OneLineLabel.h"
#include "base/view/collection/CollectionView.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/label/TailLabel.h"
#include "base/view/paging/PagingListContainerView.h"
#include "base/view/paging/SegmentedTitleBar.h"
#include "base/view/scroll/ScrollView.h"
#include "base/view/table/TableView.h"
#include "base/view/table/TableViewCell.h"
#include "class/live/view/LiveDescriptionLabel.h"
#include "class/live/view/LiveTextLayout.h"
#include "class/quotation/view/QuotationPriceLabel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <functional>
#include <memory>

namespace DrawnTexts {

namespace {

// Ink past its box by at most this many pixels is not judged: a glyph's tip (the top of a Devanagari line, the hook
// of a "J") can light one row or column of pixels beyond an otherwise fitting box, and nothing of the text is lost.
constexpr double kInkTolerancePx = 1.0;

// The outlines of a laid-out line's glyphs, the line drawn at `at`.
QRectF lineInk(const QTextLine &line, QPointF at)
{
    QRectF ink;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            const QRectF glyph = raw.boundingRect(glyphs[g]);
            if (!glyph.isEmpty())
                ink |= glyph.translated(positions[g] + at);
        }
    }
    return ink;
}

// The pixels a drawing lights enough to be seen (a third of a pixel's cover and more), searched near its outlines.
QRectF inkOf(const QRectF &outline, const std::function<void(QPainter &)> &draw)
{
    constexpr int seen = 85;
    const QRect area = outline.toAlignedRect().adjusted(-2, -2, 2, 2);
    if (area.isEmpty())
        return {};
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        draw(painter);
    }
    int left = area.width(), top = area.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) >= seen) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return QRectF(area.left() + left, area.top() + top, right - left + 1, bottom - top + 1);
}

// A rich text's document drawn with its top left at `at`.
Layout layOutDocument(const QTextDocument &document, QPointF at)
{
    Layout out;
    out.bounds = QRectF(at, document.size());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QRectF ink = lineInk(line, at + layout->position());
            out.lineInks.append(ink);
            out.lineTexts.append(block.text().mid(line.textStart(), line.textLength()).trimmed());
            out.ink |= ink;
        }
    }
    return out;
}

} // namespace

Layout layOut(const QFont &font, const QRectF &box, int flags, const QString &input)
{
    QString text = input;
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option; // word wrap, though a line wraps only where the flags give it the box's width
    if (flags & Qt::TextWrapAnywhere)
        option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const qreal lineWidth = wraps ? std::max<qreal>(0, box.width()) : qreal(0x01000000);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // Lines start on whole pixels, as the painter places them.
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    const auto across = [&](qreal extent) {
        if (flags & Qt::AlignRight)
            return box.width() - extent;
        if (flags & Qt::AlignHCenter)
            return (box.width() - extent) / 2;
        return qreal(0);
    };
    qreal down = 0;
    if (flags & Qt::AlignBottom)
        down = box.height() - height;
    else if (flags & Qt::AlignVCenter)
        down = (box.height() - height) / 2;
    Layout out;
    out.bounds = QRectF(box.x() + across(width), box.y() + down, width, height);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QRectF ink = lineInk(line, QPointF(box.x() + across(line.horizontalAdvance()), box.y() + down));
        out.lineInks.append(ink);
        out.lineTexts.append(text.mid(line.textStart(), line.textLength()).trimmed());
        out.ink |= ink;
    }
    return out;
}

QRectF paintedInk(const QFont &font, const QRectF &box, int flags, const QString &text, const QRectF &outline)
{
    return inkOf(outline, [&](QPainter &painter) {
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(box, flags | Qt::TextDontClip, text);
    });
}

QStringList missingGlyphs(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QStringList missing;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format ||
            c == 0xFFFC /* object replacement */)
            continue;
        if (!metrics.inFontUcs4(c))
            missing << QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    }
    return missing;
}

namespace {

// The row of a list's cell: cells are reused in any order, their rows are what stays.
QString rowOf(const QWidget *cell)
{
    const QWidget *content = cell->parentWidget();
    const QWidget *list = content ? content->parentWidget() : nullptr;
    if (const auto *table = qobject_cast<const TableView *>(list); table && qobject_cast<const TableViewCell *>(cell)) {
        for (int s = 0; s < table->numberOfSections(); ++s) {
            for (int r = 0; r < table->numberOfRows(s); ++r) {
                if (table->cellForRow({s, r}) == cell)
                    return QStringLiteral("%1.%2").arg(s).arg(r);
            }
        }
    }
    if (const auto *grid = qobject_cast<const CollectionView *>(list);
        grid && qobject_cast<const BaseCollectionViewCell *>(cell)) {
        for (int s = 0; s < grid->numberOfSections(); ++s) {
            for (int r = 0; r < grid->numberOfItems(s); ++r) {
                if (grid->cellForItem({s, r}) == cell)
                    return QStringLiteral("%1.%2").arg(s).arg(r);
            }
        }
    }
    return {};
}

// A view that moves its content under a finger: what it hides is scrolled away, not cut.
bool scrolls(const QWidget *w)
{
    if (qobject_cast<const ScrollView *>(w))
        return true;
    const auto *area = w->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(w->parentWidget()) : nullptr;
    return area && area->viewport() == w;
}

QString boxText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

QRectF inRoot(const QWidget *w, const QRectF &r, const QWidget *root)
{
    return r.translated(w->mapTo(root, QPoint()));
}

// One piece of text as a widget hands it to the painter: the box it is drawn in (clipped to it), in the widget's
// coordinates.
struct Piece
{
    QRectF box;
    int flags = 0;
    QString text;
    std::optional<QFont> font; // the painting's own when none
    bool clips = true;         // drawn at a point, not in a box, nothing but the widget clips it
    // Rich text: this document drawn at the origin (the box's top left when none), clipped to the box.
    std::shared_ptr<QTextDocument> document;
    std::optional<QPointF> origin; // where the document is drawn, when not at the box's top left
};

struct Painting
{
    QList<Piece> pieces;
    QFont font;
    QString whole;
    bool elided = false;
    bool wraps = false;
    int neededLines = 1;
    // The widget itself scrolls what it paints (a title bar too narrow for its titles).
    bool ownScroll = false;
};

QString flat(QString text)
{
    return text.replace(u'\n', u' ').simplified();
}

int linesAtWidth(const QFont &font, const QString &text, qreal width, int flags)
{
    return int(layOut(font, QRectF(0, 0, width, 1e6), flags | Qt::AlignLeft | Qt::AlignTop, text).lineInks.size());
}

QRectF labelArea(const QLabel *label)
{
    QRectF area =
        QRectF(label->contentsRect()).adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const int indent = label->indent();
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    return area;
}

bool richText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

std::optional<Painting> labelPainting(const QLabel *label)
{
    if (!label->pixmap().isNull() || label->text().trimmed().isEmpty())
        return std::nullopt;
    Painting p;
    p.font = label->font();
    p.whole = label->text();
    if (const auto *price = qobject_cast<const QuotationPriceLabel *>(label);
        price && !price->price().spans().isEmpty()) {
        // Its runs on one baseline, each in its own font.
        const QList<QPointF> origins = price->runOrigins();
        for (qsizetype i = 0; i < origins.size(); ++i) {
            const auto &span = price->price().spans().at(i);
            const QRectF line(origins[i].x(), origins[i].y() - QFontMetricsF(span.font).ascent(), 1e6, 1e6);
            p.pieces.append({line, int(Qt::AlignLeft | Qt::AlignTop), span.text, span.font, false});
        }
        return p;
    }
    p.wraps = label->wordWrap();
    const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())) |
                      (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    if (richText(label)) {
        // A document at the label's width, with no margin, set to the label's alignment and wrapping, and placed as
        // the label places it: centred or at the bottom only where it is lower than the label.
        auto document = std::make_shared<QTextDocument>();
        document->setDefaultFont(label->font());
        document->setHtml(label->text());
        QTextOption option = document->defaultTextOption();
        option.setAlignment(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        document->setDefaultTextOption(option);
        document->setDocumentMargin(0);
        const QRectF area = labelArea(label);
        document->setTextWidth(area.width());
        const qreal height = document->size().height();
        qreal down = 0;
        if (label->alignment() & Qt::AlignVCenter)
            down = std::max((area.height() - height) / 2, qreal(0));
        else if (label->alignment() & Qt::AlignBottom)
            down = std::max(area.height() - height, qreal(0));
        p.whole = document->toPlainText();
        // The label draws and clips its document on whole pixels, the box pushed out to them.
        Piece piece{QRectF(area.translated(0, down).toAlignedRect()), 0, p.whole};
        piece.document = document;
        p.pieces.append(piece);
        if (p.wraps) {
            QTextDocument wide;
            wide.setDefaultFont(label->font());
            wide.setHtml(label->text());
            wide.setDocumentMargin(0);
            wide.setTextWidth(area.width());
            p.neededLines = int(layOutDocument(wide, {}).lineInks.size());
        }
        return p;
    }
    if (const auto *live = qobject_cast<const LiveDescriptionLabel *>(label)) {
        // Its own document, lines broken anywhere with room between them, drawn inside its insets and clipped to
        // the label.
        const QRectF area = QRectF(live->rect()).marginsRemoved(live->edge());
        auto document = std::make_shared<QTextDocument>();
        LiveTextLayout::layOut(*document, LiveTextLayout::paragraphHtml(live->text().toHtmlEscaped()), live->font(),
                               area.width());
        Piece piece{QRectF(live->rect()), 0, live->text()};
        piece.document = document;
        piece.origin = area.topLeft();
        p.pieces.append(piece);
        return p;
    }
    if (const auto *edge = qobject_cast<const EdgeLabel *>(label); edge && edge->contentsMargins().isNull()) {
        p.pieces.append({QRectF(edge->rect()).marginsRemoved(edge->edge()), flags, label->text()});
        return p;
    }
    const QRectF area = labelArea(label);
    if (const auto *one = qobject_cast<const OneLineLabel *>(label)) {
        p.whole = one->fullText();
        p.elided = one->text() != one->fullText();
    }
    if (const auto *tail = qobject_cast<const TailLabel *>(label); tail && tail->isCut()) {
        // The lines that fit, stacked as the label stacks them, each as tall as its own line.
        const QStringList lines = tail->shownLines();
        QList<qreal> heights;
        qreal total = 0;
        for (const QString &line : lines) {
            const Layout alone = layOut(p.font, QRectF(0, 0, area.width(), 1e6), Qt::AlignLeft | Qt::AlignTop, line);
            heights.append(std::ceil(alone.bounds.height()));
            total += heights.last();
        }
        qreal top = area.top();
        if (flags & Qt::AlignBottom)
            top = area.bottom() - total;
        else if (flags & Qt::AlignVCenter)
            top = area.top() + std::floor((area.height() - total) / 2);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            p.pieces.append({QRectF(area.left(), top, area.width(), heights[i]),
                             (flags & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, lines[i]});
            top += heights[i];
        }
        // A label shorter than its one line calls itself cut, yet draws the whole text.
        p.elided = flat(lines.join(u' ')) != flat(p.whole);
    } else {
        p.pieces.append({area, flags, label->text()});
    }
    if (p.wraps)
        p.neededLines = linesAtWidth(p.font, p.whole, area.width(), Qt::TextWordWrap);
    return p;
}

std::optional<Painting> kitButtonPainting(const KitButton *button)
{
    if (button->text().trimmed().isEmpty() || button->titleRect().isEmpty())
        return std::nullopt;
    Painting p;
    p.font = button->font();
    p.whole = button->text();
    p.pieces.append({button->titleRect().adjusted(0, 0, 1, 0), Qt::AlignCenter, button->shownTitle()});
    p.elided = flat(button->shownTitle()) != flat(button->text());
    return p;
}

} // namespace

QString placeOf(const QWidget *widget, const QWidget *root)
{
    QStringList chain;
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget()) {
        QString step = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty())
            step += u'#' + w->objectName();
        QString order = rowOf(w);
        if (order.isEmpty()) {
            // Siblings of one class are told apart by their order.
            int before = 0;
            if (const QWidget *parent = w->parentWidget()) {
                for (const QObject *sibling : parent->children()) {
                    if (sibling == w)
                        break;
                    if (sibling->metaObject() == w->metaObject())
                        ++before;
                }
            }
            order = QString::number(before);
        }
        chain.prepend(step + u'[' + order + u']');
    }
    return chain.join(u'/');
}

QList<DrawnText> collect(QWidget *root)
{
    QList<DrawnText> drawn;
    const auto judge = [&](const QWidget *w, const QString &suffix, const Painting &p) {
        // The boxes that hold the text, in root coordinates: the widget, then every widget holding it up to the
        // innermost view that scrolls it (what that view and the widgets around it hide is scrolled away, not cut).
        QList<std::pair<QRectF, const QWidget *>> holders;
        QRectF visible(-1e6, -1e6, 2e6, 2e6);
        bool scrolled = p.ownScroll;
        for (const QWidget *holder = w; holder; holder = holder->parentWidget()) {
            const QRectF area = inRoot(holder, QRectF(holder->rect()), root);
            visible &= area;
            scrolled = scrolled || (holder != w && scrolls(holder));
            if (!scrolled)
                holders.append({area, holder});
            if (holder == root)
                break;
        }
        struct Laid
        {
            const Piece *piece;
            Layout layout;
        };
        QList<Laid> laid;
        for (const Piece &piece : p.pieces) {
            laid.append({&piece, piece.document
                                     ? layOutDocument(*piece.document, piece.origin.value_or(piece.box.topLeft()))
                                     : layOut(piece.font.value_or(p.font), piece.box, piece.flags, piece.text)});
        }
        // The innermost box that clips the ink, "" when none does.
        const auto cutting = [&](bool painted) -> QString {
            const double slack = painted ? kInkTolerancePx : 0;
            for (const Laid &l : laid) {
                const QRectF ink = painted ? l.layout.painted : l.layout.ink;
                if (l.piece->clips && !ink.isEmpty() &&
                    !l.piece->box.adjusted(-slack, -slack, slack, slack).contains(ink))
                    return QStringLiteral("its own box ") + boxText(inRoot(w, l.piece->box, root));
            }
            for (const auto &[area, holder] : holders) {
                for (const Laid &l : laid) {
                    const QRectF ink = inRoot(w, painted ? l.layout.painted : l.layout.ink, root);
                    if (!ink.isEmpty() && !area.adjusted(-slack, -slack, slack, slack).contains(ink))
                        return holder == w
                                   ? QStringLiteral("the widget")
                                   : QString::fromLatin1(holder->metaObject()->className()) +
                                         (holder->objectName().isEmpty() ? QString() : u'#' + holder->objectName());
                }
            }
            return {};
        };
        QRectF ink;
        for (const Laid &l : laid)
            ink |= inRoot(w, l.layout.ink, root);
        if (ink.isEmpty())
            return;
        // Scrolled away, or off the screen on a page beside this one.
        if (scrolled && !visible.intersects(ink))
            return;
        QString cutBy = cutting(false);
        if (!cutBy.isEmpty()) {
            // Outlines reach a little past the pixels they light: where they leave a box, the pixels judge.
            for (Laid &l : laid) {
                const Piece &piece = *l.piece;
                l.layout.painted =
                    piece.document
                        ? inkOf(l.layout.ink,
                                [&](QPainter &painter) {
                                    painter.translate(piece.origin.value_or(piece.box.topLeft()));
                                    piece.document->drawContents(&painter);
                                })
                        : paintedInk(piece.font.value_or(p.font), piece.box, piece.flags, piece.text, l.layout.ink);
            }
            cutBy = cutting(true);
            ink = QRectF();
            for (const Laid &l : laid)
                ink |= inRoot(w, l.layout.painted, root);
        }
        QRectF shown = visible;
        for (const auto &[area, holder] : holders)
            shown &= area;
        DrawnText text;
        text.place = placeOf(w, root) + suffix;
        text.text = p.whole;
        // The lines seen: all of them where nothing clips the text, else those whose outlines lie inside.
        for (const Laid &l : laid) {
            for (qsizetype i = 0; i < l.layout.lineInks.size(); ++i) {
                const QRectF line = l.layout.lineInks[i];
                const bool inBox = !l.piece->clips || l.piece->box.adjusted(-1, -1, 1, 1).contains(line);
                const bool seen = inBox && shown.adjusted(-1, -1, 1, 1).contains(inRoot(w, line, root));
                if (!line.isEmpty() && (cutBy.isEmpty() || seen))
                    text.lines.append(l.layout.lineTexts[i]);
            }
        }
        text.neededLines = p.neededLines;
        text.wraps = p.wraps;
        text.elided = p.elided;
        text.ink = ink;
        text.shown = shown;
        text.cutBy = cutBy;
        text.missingGlyphs = missingGlyphs(p.font, p.whole);
        drawn.append(text);
    };
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (const auto painting = labelPainting(label))
                judge(label, QString(), *painting);
        } else if (auto *kit = qobject_cast<KitButton *>(w)) {
            if (const auto painting = kitButtonPainting(kit))
                judge(kit, QString(), *painting);
        } else if (auto *item = qobject_cast<TabBarItemButton *>(w)) {
            Painting p;
            p.font = TabBarItemButton::titleFont();
            p.whole = item->text();
            p.pieces.append({QRectF(item->titleRect()), int(Qt::AlignHCenter | Qt::AlignTop), item->text()});
            judge(item, QString(), p);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().trimmed().isEmpty())
                continue;
            Painting p;
            p.font = button->font();
            p.whole = button->text();
            p.pieces.append({QRectF(button->rect()), Qt::AlignCenter, button->text()});
            judge(button, QString(), p);
        } else if (auto *bar = qobject_cast<SegmentedTitleBar *>(w)) {
            for (int i = 0; i < bar->dataSource.titles.size(); ++i) {
                Painting p;
                p.font = bar->titleFont(i);
                p.whole = bar->dataSource.titles[i];
                p.pieces.append({bar->itemFrame(i), Qt::AlignCenter, p.whole});
                p.ownScroll = true;
                judge(bar, QStringLiteral(":title%1").arg(i), p);
            }
        } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
            // A field's hint is judged for its glyphs only: the field scrolls what it holds.
            if (field->text().isEmpty() && !field->placeholderText().trimmed().isEmpty()) {
                DrawnText text;
                text.place = placeOf(field, root) + QStringLiteral(":placeholder");
                text.text = field->placeholderText();
                text.lines = {text.text};
                text.missingGlyphs = missingGlyphs(field->font(), text.text);
                drawn.append(text);
            }
        }
    }
    return drawn;
}

} // namespace DrawnTexts
