#pragma once

#include "base/view/ImageTextPosition.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

// An image beside, above or below a text, sized to its content at creation.
class ImageTextView : public QWidget
{
    Q_OBJECT
public:
    ImageTextView(const QPixmap &image, const QString &text, ImageTextPosition position, const QColor &textColor,
                  const QFont &font, int numberOfLines, double imageWidth, double imageHeight, double spacing,
                  double maxTextWidth, QWidget *parent = nullptr);

    QLabel *imageView() const { return m_imageView; }
    QLabel *textL() const { return m_textL; }

private:
    QLabel *m_imageView = nullptr;
    QLabel *m_textL = nullptr;
};
