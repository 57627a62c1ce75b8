#include "base/view/KitButton.h"

#include <QPainter>
#include <QPainterPath>

KitButton::KitButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action) {
            auto action = m_action; // the action may replace itself
            action(this);
        }
    });
}

void KitButton::setTitle(const QString &title)
{
    setText(title);
    updateGeometry();
    update();
}

void KitButton::setTitleFont(const QFont &f)
{
    setFont(f);
    updateGeometry();
}

void KitButton::setBackgroundColor(const QColor &normal, const QColor &disabled)
{
    m_background = normal;
    m_disabledBackground = disabled;
    update();
}

QColor KitButton::currentBackgroundColor() const
{
    if (!isEnabled() && m_disabledBackground.isValid())
        return m_disabledBackground;
    return m_background;
}

void KitButton::setBorder(double width, const QColor &color)
{
    m_borderWidth = width;
    m_borderColor = color;
    update();
}

void KitButton::setUnderlined(bool u)
{
    QFont f = font();
    f.setUnderline(u);
    setFont(f);
}

QPixmap KitButton::currentImage() const
{
    return (m_selected && !m_selectedImage.isNull()) ? m_selectedImage : m_image;
}

void KitButton::addTapAction(std::function<void(KitButton *)> action)
{
    m_action = std::move(action);
}

QSize KitButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const QSize img = m_image.isNull() ? QSize() : m_image.deviceIndependentSize().toSize();
    int w = text().isEmpty() ? 0 : fm.horizontalAdvance(text());
    int h = text().isEmpty() ? 0 : fm.height();
    if (!img.isEmpty()) {
        w += img.width() + (text().isEmpty() ? 0 : int(m_spacing));
        h = std::max(h, img.height());
    }
    return QSize(w + m_insets.left() + m_insets.right(), h + m_insets.top() + m_insets.bottom());
}

void KitButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r = QRectF(rect()).adjusted(m_borderWidth / 2, m_borderWidth / 2, -m_borderWidth / 2,
                                             -m_borderWidth / 2);
    QPainterPath path;
    path.addRoundedRect(r, m_radius, m_radius);
    QColor fill = currentBackgroundColor();
    if (isDown() && fill.alpha() > 0)
        fill = fill.darker(110);
    if (fill.alpha() > 0)
        p.fillPath(path, fill);
    if (m_borderWidth > 0) {
        p.setPen(QPen(m_borderColor, m_borderWidth));
        p.drawPath(path);
    }
    const QPixmap img = currentImage();
    const QSizeF imgSize = img.isNull() ? QSizeF() : img.deviceIndependentSize();
    const QFontMetricsF fm(font());
    const QString title = fm.elidedText(text(), Qt::ElideRight, width() - m_insets.left() - m_insets.right() -
                                                                     imgSize.width());
    const double tw = title.isEmpty() ? 0 : fm.horizontalAdvance(title);
    const double gap = (!title.isEmpty() && !img.isNull()) ? m_spacing : 0;
    const double total = tw + gap + imgSize.width();
    double x = (width() - total) / 2;
    const double cy = height() / 2.0;
    auto drawImage = [&](double at) {
        if (!img.isNull())
            p.drawPixmap(QPointF(at, cy - imgSize.height() / 2), img);
    };
    auto drawTitle = [&](double at) {
        if (title.isEmpty())
            return;
        QColor c = (m_selected && m_selectedTitleColor.isValid()) ? m_selectedTitleColor : m_titleColor;
        p.setPen(c);
        p.setFont(font());
        p.drawText(QRectF(at, 0, tw + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, title);
    };
    if (m_titleFirst) {
        drawTitle(x);
        drawImage(x + tw + gap);
    } else {
        drawImage(x);
        drawTitle(x + imgSize.width() + gap);
    }
}
