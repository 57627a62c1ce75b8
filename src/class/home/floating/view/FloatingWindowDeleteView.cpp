#include "class/home/floating/view/FloatingWindowDeleteView.h"

#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QToolButton>

namespace {

// The close mark of the zone: a thin cross in a ring, drawn once.
QIcon deleteIcon()
{
    QPixmap pixmap(44, 44);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawEllipse(QRectF(1, 1, 20, 20));
    p.drawLine(QPointF(7.5, 7.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(14.5, 7.5), QPointF(7.5, 14.5));
    return QIcon(pixmap);
}

} // namespace

FloatingWindowDeleteView::FloatingWindowDeleteView(QWidget *parent)
    : QWidget(parent)
    , m_deleteButton(new QToolButton(this))
{
    setGeometry(0, 0, zoneWidth, zoneHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    m_deleteButton->setGeometry(rect());
    m_deleteButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_deleteButton->setIcon(deleteIcon());
    m_deleteButton->setIconSize(QSize(22, 22));
    m_deleteButton->setText(localized(QStringLiteral("Float_Window_Delete")));
    QFont font = m_deleteButton->font();
    font.setPixelSize(10);
    m_deleteButton->setFont(font);
    m_deleteButton->setStyleSheet(
        QStringLiteral("QToolButton { color: white; background: transparent; border: none; padding-top: 7px; }"));
    // The button has no action: a touch on the shown zone goes no further.
    m_deleteButton->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FloatingWindowDeleteView::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

QColor FloatingWindowDeleteView::circleColor() const
{
    return m_highlighted ? Palette::deleteZoneActive() : Palette::deleteZone();
}

void FloatingWindowDeleteView::paintEvent(QPaintEvent *)
{
    // A 220-point disc whose upper 100 points lie in the zone; the rest hangs below the screen.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(circleColor());
    p.drawEllipse(QRectF(0, 0, zoneWidth, zoneWidth));
}
