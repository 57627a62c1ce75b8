#include "TabPlaceholderScreen.h"

#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QPainter>

TabPlaceholderScreen::TabPlaceholderScreen(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TabPlaceholderScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::background());
    const int barHeight = static_cast<int>(Metrics::navigationBarHeight());
    const int statusHeight = barHeight - 44;
    painter.setPen(Palette::text());
    painter.setFont(Fonts::system(17, QFont::DemiBold));
    painter.drawText(QRect(0, statusHeight, width(), 44), Qt::AlignCenter, m_title);
}
