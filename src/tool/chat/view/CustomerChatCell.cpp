/*
 * Measures and paints one chat line. bubbleFor breaks the text into lines and places the bubble
 * around them, heightFor adds the room for the note and the gap to that, and paintEvent draws at
 * the same places. Measuring and painting share layOut, textFont and textWidthFor; a change made
 * to one side alone would let text run out of its bubble or its row.
 */
#include "CustomerChatCell.h"

#include "base/KitScreen.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSide = 15;
constexpr double kGap = 6;
constexpr double kPadX = 12;
constexpr double kPadY = 9;
constexpr double kAuthorHeight = 18;
constexpr double kNoteHeight = 18;

QFont textFont()
{
    return Fonts::system(14);
}

QFont noteFont()
{
    return Fonts::system(11);
}

bool fromDesk(const CustomerChatLine &line)
{
    return line.from == CustomerChatLine::From::Desk;
}

// The widest a text line may get: 72% of the cell less the padding on both sides. A cell 400 wide
// gives 288 - 24 = 264.
double textWidthFor(double width)
{
    return width * 0.72 - 2 * kPadX;
}

// Breaks the text at words, and inside a word (a long link) too wide for a line.
void layOut(QTextLayout &layout, double widest)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double top = 0;
    // createLine returns an invalid line once the text is used up. Lines are not stacked by
    // QTextLayout itself, so each is placed below the heights added up so far.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widest);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
}

} // namespace

CustomerChatCell::CustomerChatCell(QWidget *parent)
    : TableViewCell(QStringLiteral("CustomerChatCell"), parent)
{
    setSelectionStyle(SelectionStyle::None);
}

void CustomerChatCell::setLine(const CustomerChatLine &line)
{
    m_line = line;
    update();
}

CustomerChatCell::Bubble CustomerChatCell::bubbleFor(const CustomerChatLine &line, double width)
{
    // A table not laid out yet has no width: the screen's stands in.
    if (width <= 0)
        width = KitScreen::width();
    QTextLayout layout(line.text, textFont());
    layOut(layout, textWidthFor(width));
    Bubble bubble;
    double textWidth = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine shown = layout.lineAt(i);
        // The bubble shrinks to its widest line instead of taking the full width allowed.
        textWidth = std::max(textWidth, shown.naturalTextWidth());
        bubble.lines.append(line.text.mid(shown.textStart(), shown.textLength()));
    }
    // Rounded up, so that a fraction of a pixel is not cut from the text's room.
    const QSizeF text(std::ceil(textWidth), std::ceil(layout.boundingRect().height()));
    const double top = kGap + (fromDesk(line) ? kAuthorHeight : 0);
    const double bubbleWidth = text.width() + 2 * kPadX;
    // The desk's bubble starts at the left margin, the visitor's is set back from the right one.
    // For a text 100 wide in a cell of 400 the bubble is 124 wide and starts at 400 - 15 - 124 =
    // 261.
    const double left = fromDesk(line) ? kSide : width - kSide - bubbleWidth;
    bubble.rect = QRectF(left, top, bubbleWidth, text.height() + 2 * kPadY);
    bubble.textRect = bubble.rect.adjusted(kPadX, kPadY, -kPadX, -kPadY);
    return bubble;
}

// For a visitor's text 17 high the bubble spans 6 to 41, so the row is 47 high, or 65 with a note.
// The desk's author line moves the bubble down by 18 as well.
double CustomerChatCell::heightFor(const CustomerChatLine &line, double width)
{
    return bubbleFor(line, width).rect.bottom() + (noteFor(line).isEmpty() ? 0 : kNoteHeight) + kGap;
}

// Failure is tested first and wins if both flags are set.
QString CustomerChatCell::noteFor(const CustomerChatLine &line)
{
    if (line.failed)
        return localized(QStringLiteral("Load_Tip_NetError"));
    if (line.sending)
        return localized(QStringLiteral("Service_Chat_Sending"));
    return QString();
}

void CustomerChatCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool desk = fromDesk(m_line);
    if (desk) {
        painter.setFont(noteFont());
        painter.setPen(Palette::subText());
        painter.drawText(QRectF(kSide, kGap, width() - 2 * kSide, kAuthorHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         m_line.author);
    }
    const Bubble shown = bubble();
    painter.setPen(Qt::NoPen);
    painter.setBrush(desk ? Palette::lightBackground() : Palette::theme());
    painter.drawRoundedRect(shown.rect, 12, 12);
    // Bubble keeps the lines as plain strings, so the layout is built again here for drawing, with
    // the same breaks.
    QTextLayout layout(m_line.text, textFont());
    layOut(layout, textWidthFor(width()));
    painter.setPen(desk ? Palette::text() : Palette::whiteText());
    layout.draw(&painter, shown.textRect.topLeft());
    const QString noted = note();
    if (!noted.isEmpty()) {
        painter.setFont(noteFont());
        painter.setPen(m_line.failed ? Palette::red() : Palette::subText());
        // The note starts right at the bubble's bottom and fills the strip that heightFor added
        // for it.
        painter.drawText(QRectF(kSide, shown.rect.bottom(), width() - 2 * kSide, kNoteHeight),
                         Qt::AlignRight | Qt::AlignVCenter, noted);
    }
}
