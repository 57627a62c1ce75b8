#include "base/view/ImageTextView.h"

#include <QFontMetricsF>
#include <QLabel>

#include <cmath>
#include <limits>

ImageTextView::ImageTextView(const QPixmap &image, const QString &text, ImageTextPosition position,
                             const QColor &textColor, const QFont &font, int numberOfLines, double imageWidth,
                             double imageHeight, double spacing, double maxTextWidth, QWidget *parent)
    : QWidget(parent)
{
    m_imageView = new QLabel(this);
    m_imageView->setAlignment(Qt::AlignCenter);
    if (!image.isNull()) {
        // Scaled in the image's own pixels, so a dense (2x, 3x) image still fills the area in points.
        const qreal dpr = image.devicePixelRatio();
        QPixmap fitted = image.scaled((QSizeF(imageWidth, imageHeight) * dpr).toSize(), Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(dpr);
        m_imageView->setPixmap(fitted);
    }
    m_textL = new QLabel(text, this);
    m_textL->setTextFormat(Qt::PlainText);
    m_textL->setFont(font);
    QPalette pal = m_textL->palette();
    pal.setColor(QPalette::WindowText, textColor);
    m_textL->setPalette(pal);

    // The text's size: one line unless lines are allowed, wrapped within the maximum width when one is set.
    const QFontMetricsF metrics(font);
    const double limit = maxTextWidth > 0 ? maxTextWidth : std::numeric_limits<int>::max() / 4.0;
    QSizeF textSize;
    if (numberOfLines == 1) {
        textSize = QSizeF(std::min(metrics.horizontalAdvance(text), limit), metrics.height());
    } else {
        m_textL->setWordWrap(true);
        QRectF bounds =
            metrics.boundingRect(QRectF(0, 0, limit, std::numeric_limits<int>::max() / 4.0), Qt::TextWordWrap, text);
        double height = bounds.height();
        if (numberOfLines > 1)
            height = std::min(height, numberOfLines * metrics.lineSpacing());
        textSize = QSizeF(std::min(bounds.width(), limit), std::max(height, metrics.height()));
    }
    if (text.isEmpty())
        textSize = QSizeF(0, metrics.height());
    const double tw = std::ceil(textSize.width()), th = std::ceil(textSize.height());

    double w = 0, h = 0;
    QRectF imageRect, textRect;
    switch (position) {
    case ImageTextPosition::imageLeft:
    case ImageTextPosition::imageRight: {
        w = imageWidth + spacing + tw;
        h = std::max(imageHeight, th);
        const bool left = position == ImageTextPosition::imageLeft;
        imageRect = QRectF(left ? 0 : tw + spacing, (h - imageHeight) / 2, imageWidth, imageHeight);
        textRect = QRectF(left ? imageWidth + spacing : 0, (h - th) / 2, tw, th);
        break;
    }
    case ImageTextPosition::imageTop:
    case ImageTextPosition::imageBottom: {
        w = std::max(imageWidth, tw);
        h = imageHeight + spacing + th;
        const bool top = position == ImageTextPosition::imageTop;
        imageRect = QRectF((w - imageWidth) / 2, top ? 0 : th + spacing, imageWidth, imageHeight);
        textRect = QRectF((w - tw) / 2, top ? imageHeight + spacing : 0, tw, th);
        m_textL->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        break;
    }
    }
    m_imageView->setGeometry(imageRect.toRect());
    m_textL->setGeometry(textRect.toRect());
    setGeometry(0, 0, int(std::ceil(w)), int(std::ceil(h)));
}
