/*
 * Shows an image and a text as two child labels, placed by plain arithmetic instead of a QLayout.
 * The constructor fills both labels, takes the size that sizeHint() measures and places them once;
 * after that each resize event runs layoutParts() again. Measuring reads the label's present text,
 * whereas the image area keeps the width and height given at creation, whatever the pixmap's own
 * size.
 */
#include "base/view/ImageTextView.h"

#include "extension/ui/Fonts.h"

#include <QFontMetricsF>
#include <QLabel>

#include <cmath>
#include <limits>

namespace {
bool sideBySide(ImageTextPosition position)
{
    return position == ImageTextPosition::imageLeft || position == ImageTextPosition::imageRight;
}

// Zero or less means no maximum. The width used then is a quarter of the int range, about 537
// million, so sums and roundings on it stay far from overflow.
double textLimit(double maxTextWidth)
{
    return maxTextWidth > 0 ? maxTextWidth : std::numeric_limits<int>::max() / 4.0;
}
} // namespace

ImageTextView::ImageTextView(const QPixmap &image, const QString &text, ImageTextPosition position,
                             const QColor &textColor, const QFont &font, int numberOfLines, double imageWidth,
                             double imageHeight, double spacing, double maxTextWidth, QWidget *parent)
    : QWidget(parent)
    , m_position(position)
    , m_numberOfLines(numberOfLines)
    , m_imageSize(imageWidth, imageHeight)
    , m_spacing(spacing)
    , m_maxTextWidth(maxTextWidth)
{
    m_imageView = new QLabel(this);
    m_imageView->setAlignment(Qt::AlignCenter);
    if (!image.isNull()) {
        // Scaled in the image's own pixels, so a dense (2x, 3x) image still fills the area in points.
        const qreal dpr = image.devicePixelRatio();
        // A 40 by 20 area at ratio 2 asks for 80 by 40 pixels; the ratio set on the result makes
        // them show as 40 by 20 points.
        QPixmap fitted = image.scaled((QSizeF(imageWidth, imageHeight) * dpr).toSize(), Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(dpr);
        m_imageView->setPixmap(fitted);
    }
    m_textL = new QLabel(text, this);
    m_textL->setTextFormat(Qt::PlainText);
    m_textL->setFont(font);
    // Every count but 1 wraps, 0 included.
    m_textL->setWordWrap(numberOfLines != 1);
    m_textL->setAlignment(sideBySide(position) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = m_textL->palette();
    pal.setColor(QPalette::WindowText, textColor);
    m_textL->setPalette(pal);
    // sizeHint() reads the label's text and font, so both must be set before this call.
    setGeometry(QRect(QPoint(0, 0), sizeHint()));
    layoutParts(); // a hidden widget hears of its size only when shown
}

// The text's size: one line unless lines are allowed, wrapped within the maximum width when one is set.
QSizeF ImageTextView::textSize() const
{
    const QString text = m_textL->text();
    const QFontMetricsF metrics(m_textL->font());
    if (text.isEmpty())
        return QSizeF(0, metrics.height());
    const double limit = textLimit(m_maxTextWidth);
    if (m_numberOfLines == 1)
        return QSizeF(std::min(metrics.horizontalAdvance(text), limit), metrics.height());
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, limit, std::numeric_limits<int>::max() / 4.0), Qt::TextWordWrap, text);
    double height = bounds.height();
    // Only counts above 1 cap the height; with 0 or less the text takes as many lines as it wraps
    // to.
    if (m_numberOfLines > 1)
        height = std::min(height, double(Fonts::linesHeight(m_textL->font(), m_numberOfLines)));
    return QSizeF(std::min(bounds.width(), limit), std::max(height, metrics.height()));
}

QSize ImageTextView::sizeHint() const
{
    const QSizeF text = textSize();
    const double tw = std::ceil(text.width()), th = std::ceil(text.height());
    // With a 20 by 20 image, spacing 5 and a text of 30.4 by 14, side by side gives 20 + 5 + 31 =
    // 56 by 20, and stacked gives 31 by 20 + 5 + 14 = 39.
    const double w = sideBySide(m_position) ? m_imageSize.width() + m_spacing + tw : std::max(m_imageSize.width(), tw);
    const double h =
        sideBySide(m_position) ? std::max(m_imageSize.height(), th) : m_imageSize.height() + m_spacing + th;
    return QSize(int(std::ceil(w)), int(std::ceil(h)));
}

void ImageTextView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

// The parts span the view's current size, the label aligning its text, so a new text needs no new placing.
void ImageTextView::layoutParts()
{
    const double w = width(), h = height();
    const double iw = m_imageSize.width(), ih = m_imageSize.height();
    QRectF imageRect, textRect;
    switch (m_position) {
    case ImageTextPosition::imageLeft:
        imageRect = QRectF(0, (h - ih) / 2, iw, ih);
        // The text gets all the width left over, and 0 instead of a negative width when the view
        // is narrower than image and spacing.
        textRect = QRectF(iw + m_spacing, 0, std::max(0.0, w - iw - m_spacing), h);
        break;
    case ImageTextPosition::imageRight:
        textRect = QRectF(0, 0, std::max(0.0, w - iw - m_spacing), h);
        imageRect = QRectF(w - iw, (h - ih) / 2, iw, ih);
        break;
    case ImageTextPosition::imageTop:
    case ImageTextPosition::imageBottom: {
        // In a view 200 wide with a maximum of 120, the label is 120 wide and starts at 40, so its
        // centred text stays under the image's centre.
        const double tw = std::min(w, textLimit(m_maxTextWidth));
        const double th = std::max(0.0, h - ih - m_spacing);
        const bool top = m_position == ImageTextPosition::imageTop;
        imageRect = QRectF((w - iw) / 2, top ? 0 : h - ih, iw, ih);
        textRect = QRectF((w - tw) / 2, top ? ih + m_spacing : 0, tw, th);
        break;
    }
    }
    m_imageView->setGeometry(imageRect.toRect());
    m_textL->setGeometry(textRect.toRect());
}
