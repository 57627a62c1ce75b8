#pragma once

#include "base/view/BaseView.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>

class ImageLoader;

// A view that shows a picture by address through the shared image loader, or a picture given directly. While a
// picture loads, and when it cannot be shown, the placeholder shows (or only the view's background when there is
// none). Setting another address drops the earlier picture at once; a late answer for an earlier address is never
// shown. The picture is clipped to the view's rounded corners.
class ImageView : public BaseView
{
    Q_OBJECT
public:
    enum class ContentMode { scaleAspectFit, scaleAspectFill, scaleToFill, center };

    explicit ImageView(QWidget *parent = nullptr);
    ~ImageView() override;

    // An empty text or one that is no http(s) address loads nothing and keeps the placeholder.
    void setImageUrl(const QString &address, const QPixmap &placeholder = {});
    void setImage(const QImage &image);
    void setContentMode(ContentMode mode);

    QString imageUrl() const { return m_address; }
    QImage image() const { return m_image; }
    bool isLoading() const { return m_ticket != 0; }

    // The picture's size in points.
    QSize sizeHint() const override;

Q_SIGNALS:
    // A load for the current address ended; ok tells whether the picture shows.
    void loadFinished(bool ok);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void cancelLoad();
    void show(const QImage &image);
    QRectF targetRect(const QSizeF &pointSize) const;
    void drawPicture(QPainter &painter, const QImage &image);

    QString m_address;
    QImage m_image;
    QImage m_placeholder;
    ContentMode m_mode = ContentMode::scaleAspectFit;
    quint64 m_ticket = 0;
    QPointer<ImageLoader> m_loader;
    // The picture scaled once to the size it is drawn at, so a repaint only copies pixels.
    QPixmap m_scaled;
    QRect m_scaledRect;
};
