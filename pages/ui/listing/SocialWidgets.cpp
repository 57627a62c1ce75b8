#include "SocialWidgets.h"

#include "SocialStyle.h"
#include "pages/widget/DragScroll.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace lumen::SocialWidgets {

QLabel *label(const QString &text, QRgb color, int size, bool bold, const QString &name)
{
    auto *l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    // Font and palette, not a style sheet of its own: a ranking makes a hundred of these at once, and each sheet is
    // parsed and polished on its own.
    QFont font = l->font();
    font.setPixelSize(size);
    font.setBold(bold);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, AppTheme::color(color));
    l->setPalette(palette);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QWidget *card(const QString &name, QRgb color, int radius)
{
    auto *w = new QWidget;
    w->setObjectName(name);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border-radius: %3px; }").arg(name, AppTheme::css(color)).arg(radius));
    return w;
}

QScrollArea *pageScroll()
{
    auto *scroll = new QScrollArea;
    DragScroll::install(scroll);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

void replaceBody(QScrollArea *scroll, QWidget *body)
{
    const int offset = scroll->verticalScrollBar()->value();
    delete scroll->takeWidget();
    scroll->setWidget(body);
    scroll->verticalScrollBar()->setValue(offset);
}

} // namespace lumen::SocialWidgets
