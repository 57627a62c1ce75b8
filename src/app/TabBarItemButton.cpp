/*
 * Draws a tab bar item by hand from two pictures and a title, with the button's checked state
 * choosing the picture and the text colour. The constructor turns both names into image paths and
 * prefetches them at the size and pixel ratio that paintEvent later asks for, so the two must stay
 * in step.
 */
#include "TabBarItemButton.h"

#include "base/view/KitImage.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QPainter>

namespace {
QString namedImage(const QString &name)
{
    return QStringLiteral("tabbar/") + name;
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
    // Among buttons of the same parent, checking one unchecks the others, so the bar shows one
    // selected item.
    setAutoExclusive(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // The bar shows with the first frame: its pictures are drawn meanwhile.
    for (const QString &name : {m_image, m_selectedImage})
        KitImage::prefetchSized(name, QSize(imageSide, imageSide), devicePixelRatioF());
}

bool TabBarItemButton::hasImages() const
{
    return KitImage::exists(m_image) && KitImage::exists(m_selectedImage);
}

QRect TabBarItemButton::titleRect() const
{
    // The title starts at 6 + 24 + 2 = 32 and is 14 high, ending at 46 within the hinted height of
    // 49. The 6 is the same top margin that paintEvent gives the image.
    return QRect(0, 6 + imageSide + 2, width(), 14);
}

QFont TabBarItemButton::titleFont()
{
    return Fonts::pingFang(10);
}

void TabBarItemButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool selected = isChecked();
    const QRect imageRect((width() - imageSide) / 2, 6, imageSide, imageSide);
    const QPixmap image = KitImage::sized(selected ? m_selectedImage : m_image, imageRect.size(), devicePixelRatioF());
    if (!image.isNull()) {
        QRectF drawn(QPointF(), image.deviceIndependentSize());
        // A picture that does not fill the square is centred, not stretched: at width 60 the
        // square starts at x 18, and a 24 by 18 picture is drawn from y 9.
        drawn.moveCenter(QRectF(imageRect).center());
        // The source rectangle counts device pixels and the target logical ones; at ratio 2, 48
        // pixels go into 24 units.
        painter.drawPixmap(drawn, image, QRectF(image.rect()));
    }
    painter.setFont(titleFont());
    painter.setPen(selected ? Palette::theme() : Palette::subText());
    painter.drawText(titleRect(), Qt::AlignHCenter | Qt::AlignTop, text());
}
