#pragma once

#include "base/view/ImageTextPosition.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

// An image beside, above or below a text, sized to its content at creation. Its image and text follow its size:
// an owner that places it wider or taller (by frame or anchors) keeps them arranged, never placing them itself.
class ImageTextView : public QWidget
{
    Q_OBJECT
public:
    ImageTextView(const QPixmap &image, const QString &text, ImageTextPosition position, const QColor &textColor,
                  const QFont &font, int numberOfLines, double imageWidth, double imageHeight, double spacing,
                  double maxTextWidth, QWidget *parent = nullptr);

    QLabel *imageView() const { return m_imageView; }
    QLabel *textL() const { return m_textL; }

    // The fitting size of what it shows now: an owner that changed the text gets the size of the new one.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QSizeF textSize() const;
    void layoutParts();

    QLabel *m_imageView = nullptr;
    QLabel *m_textL = nullptr;
    ImageTextPosition m_position;
    int m_numberOfLines;
    QSizeF m_imageSize;
    double m_spacing;
    double m_maxTextWidth;
};
