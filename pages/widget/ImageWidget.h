#pragma once

#include <QImage>
#include <QWidget>

class QNetworkAccessManager;

namespace lumen {

// A network picture over a local placeholder. Only http(s) addresses are fetched, at most maxBytes; anything else
// keeps the placeholder. Avatars are clipped to a circle.
class ImageWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 maxBytes = 10 * 1024 * 1024;

    ImageWidget(const QString &url, int width, int height, bool isAvatar, QNetworkAccessManager *network,
                QWidget *parent = nullptr);
    bool hasPicture() const { return !m_picture.isNull(); }
    // Rounds the picture's corners (thumbnails); avatars stay circles.
    void setCornerRadius(double radius)
    {
        m_radius = radius;
        update();
    }

Q_SIGNALS:
    // The fetch ended: with a picture, or with the placeholder kept.
    void finished(bool loaded);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_isAvatar;
    double m_radius = 0;
    QImage m_picture;
};

} // namespace lumen
