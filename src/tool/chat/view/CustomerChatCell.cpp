#include "CustomerChatCell.h"

#include "base/KitScreen.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double kSide = 15;
constexpr double kGap = 6;
constexpr double kPadX = 12;
constexpr double kPadY = 9;
constexpr double kAuthorHeight = 18;
constexpr double kFailedHeight = 18;
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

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

QSizeF textSize(const QString &text, double width)
{
    // A table not laid out yet has no width: the screen's stands in.
    const double widest = (width > 0 ? width : KitScreen::width()) * 0.72 - 2 * kPadX;
    return QFontMetricsF(textFont()).boundingRect(QRectF(0, 0, widest, 1e6), kTextFlags, text).size();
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

double CustomerChatCell::heightFor(const CustomerChatLine &line, double width)
{
    return kGap + (fromDesk(line) ? kAuthorHeight : 0) + textSize(line.text, width).height() + 2 * kPadY +
           (line.failed ? kFailedHeight : 0) + kGap;
}

void CustomerChatCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool desk = fromDesk(m_line);
    double top = kGap;
    if (desk) {
        painter.setFont(noteFont());
        painter.setPen(Palette::subText());
        painter.drawText(QRectF(kSide, top, width() - 2 * kSide, kAuthorHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         m_line.author);
        top += kAuthorHeight;
    }
    const QSizeF text = textSize(m_line.text, width());
    const double bubbleWidth = text.width() + 2 * kPadX;
    const double left = desk ? kSide : width() - kSide - bubbleWidth;
    const QRectF bubble(left, top, bubbleWidth, text.height() + 2 * kPadY);
    painter.setPen(Qt::NoPen);
    painter.setBrush(desk ? Palette::lightBackground() : Palette::theme());
    painter.drawRoundedRect(bubble, 12, 12);
    painter.setFont(textFont());
    painter.setPen(desk ? Palette::text() : Palette::whiteText());
    painter.drawText(bubble.adjusted(kPadX, kPadY, -kPadX, -kPadY), kTextFlags, m_line.text);
    if (m_line.failed) {
        painter.setFont(noteFont());
        painter.setPen(Palette::red());
        painter.drawText(QRectF(kSide, bubble.bottom(), width() - 2 * kSide, kFailedHeight),
                         Qt::AlignRight | Qt::AlignVCenter, localized(QStringLiteral("Load_Tip_NetError")));
    }
}
