#include "TabBarItemButton.h"

#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QFile>
#include <QPainter>

namespace {
QIcon namedImage(const QString &name)
{
    const QString path = QStringLiteral(":/images/tabbar/%1.svg").arg(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}
} // namespace

TabBarItemButton::TabBarItemButton(const QString &title, const QString &image, const QString &selectedImage,
                                   QWidget *parent)
    : QAbstractButton(parent)
    , m_imageName(image)
    , m_image(namedImage(image))
    , m_selectedImage(namedImage(selectedImage))
{
    setText(title);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoExclusive(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void TabBarItemButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool selected = isChecked();
    const QIcon &icon = selected ? m_selectedImage : m_image;
    constexpr int imageSide = 24;
    const QRect imageRect((width() - imageSide) / 2, 6, imageSide, imageSide);
    if (!icon.isNull())
        icon.paint(&painter, imageRect);
    painter.setFont(Fonts::pingFang(10));
    painter.setPen(selected ? Palette::theme() : Palette::subText());
    painter.drawText(QRect(0, imageRect.bottom() + 3, width(), 14), Qt::AlignHCenter | Qt::AlignTop, text());
}
