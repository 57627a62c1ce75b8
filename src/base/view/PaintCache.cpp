/*
 * Keeps a widget's painted look as a pixmap and copies it to the screen until the key, size or
 * pixel ratio changes. paint() builds the full key, has isCurrent() compare it, and calls the draw
 * function only for a missing or stale picture.
 */
#include "base/view/PaintCache.h"

#include "extension/ui/Palette.h"

#include <QDataStream>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {
QSize pixelSize(const QWidget *widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    // Rounded up so the last partial pixel is covered: 101 wide at ratio 1.25 is 126.25, so 127.
    return QSize(int(std::ceil(widget->width() * ratio)), int(std::ceil(widget->height() * ratio)));
}
} // namespace

bool PaintCache::isCurrent(const QWidget *widget, const QByteArray &key) const
{
    return !m_picture.isNull() && m_picture.size() == pixelSize(widget) &&
           m_picture.devicePixelRatio() == widget->devicePixelRatioF() && m_key == key;
}

QPixmap PaintCache::blankPicture(const QWidget *widget, const QColor &under) const
{
    QPixmap picture(pixelSize(widget));
    picture.setDevicePixelRatio(widget->devicePixelRatioF());
    // A new pixmap's contents are undefined, so it is filled either way; a translucent colour
    // counts as none.
    picture.fill(under.isValid() && under.alpha() == 255 ? under : Palette::clear());
    return picture;
}

void PaintCache::paint(QWidget *widget, const QByteArray &key, const std::function<void(QPainter &)> &draw,
                       const QColor &under)
{
    if (widget->width() <= 0 || widget->height() <= 0)
        return;
    // The colour is baked into the picture, so it joins the key and a change of it redraws.
    const QByteArray fullKey = under.isValid() ? key + under.name(QColor::HexArgb).toLatin1() : key;
    if (!isCurrent(widget, fullKey)) {
        m_picture = blankPicture(widget, under);
        QPainter painter(&m_picture);
        draw(painter);
        m_key = fullKey;
    }
    QPainter painter(widget);
    painter.drawPixmap(0, 0, m_picture);
}

void PaintCache::clear()
{
    m_picture = QPixmap();
    m_key.clear();
}

QByteArray PaintCache::labelKey(const QLabel *label)
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    // Palette and pixmap enter by cacheKey(), which changes when they are modified, instead of by
    // their contents.
    out << label->text() << label->font() << label->palette().cacheKey() << label->isEnabled()
        << int(label->foregroundRole()) << int(label->alignment()) << label->wordWrap() << label->indent()
        << label->margin() << int(label->textFormat()) << label->pixmap().cacheKey() << label->hasScaledContents()
        << label->contentsMargins() << int(label->layoutDirection());
    return key;
}
