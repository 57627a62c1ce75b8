/*
 * Shows one message as a white rounded card: title with a dot, content, a dividing line and the
 * date. The card keeps its own copy of the message and reports a tap only when the message carries
 * a link. A tap is worked out from a press and a release together, so that dragging a list of
 * cards does not open one.
 */
#include "MsgItemWidget.h"

#include "pages/config/AppTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumen {

namespace {
constexpr int dotSize = 6;

QLabel *label(const QString &name, const QString &text, QRgb color, int size, bool bold)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    l->setWordWrap(true);
    // Message texts are shown literally; without this QLabel would guess, and could render a text
    // that looks like HTML.
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: %2px; font-weight: %3;")
                         .arg(AppTheme::css(color))
                         .arg(size)
                         .arg(bold ? 700 : 400));
    return l;
}

class Dot : public QWidget
{
public:
    Dot()
    {
        setObjectName(QStringLiteral("msgDot"));
        setFixedSize(dotSize, dotSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::color(AppTheme::dot));
        // Fills whatever size the widget has, so it stays a full dot when scaled.
        p.drawEllipse(rect());
    }
};
} // namespace

MsgItemWidget::MsgItemWidget(const MsgModel &message, QWidget *parent)
    : QWidget(parent)
    , m_message(message)
{
    setObjectName(QStringLiteral("msgItem"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(15, 15, 15, 12);
    column->setSpacing(8);
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    // The stretch gives the title all the width the dot leaves, so a long title wraps beside the
    // dot. A missing title or content leaves an empty label.
    top->addWidget(label(QStringLiteral("msgTitle"), message.title.value_or(QString()), AppTheme::titleText, 15, true),
                   1);
    top->addWidget(new Dot, 0, Qt::AlignTop | Qt::AlignRight);
    column->addLayout(top);
    column->addWidget(
        label(QStringLiteral("msgContent"), message.content.value_or(QString()), AppTheme::tabUnselected, 13, false));
    auto *line = new QWidget;
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::divider)));
    column->addWidget(line);
    column->addWidget(label(QStringLiteral("msgDate"), message.getMsgDate(), AppTheme::subText, 12, false));
    // The hand cursor follows the same condition as the tap below; the two should change together.
    if (message.link && !message.link->isEmpty())
        setCursor(Qt::PointingHandCursor);
}

// The card is painted here, beneath the labels, and its rounded corners leave the background
// visible.
void MsgItemWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), 8, 8);
    p.fillPath(card, AppTheme::color(AppTheme::white));
}

void MsgItemWidget::mousePressEvent(QMouseEvent *event)
{
    // Kept as the start of a possible tap, in the card's own coordinates.
    m_press = event->position().toPoint();
}

void MsgItemWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Movement is the sum of both directions and must stay under 10: 4 across and 5 down is 9 and
    // counts, 5 and 5 is 10 and does not. The release must also lie within the card, and without a
    // recorded press there is no tap.
    const bool tap = m_press && (event->position().toPoint() - *m_press).manhattanLength() < 10 &&
                     rect().contains(event->position().toPoint());
    // Cleared whatever the outcome, so that a press serves one release only.
    m_press.reset();
    if (tap && m_message.link && !m_message.link->isEmpty())
        Q_EMIT linkTapped(*m_message.link);
}

} // namespace lumen
