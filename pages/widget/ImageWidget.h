#pragma once

#include <QImage>
#include <QWidget>

class QNetworkAccessManager;

namespace lumen {

// A network picture over a local placeholder, through the module's picture loader: only http(s) addresses are
// fetched, at most maxBytes, and the picture is kept only at the size shown; anything else keeps the placeholder.
// Avatars are clipped to a circle.
class ImageWidget : public QWidget
{
    Q_OBJECT
    // Readable by name outside the module (the host's benchmarks load it as a library).
    Q_PROPERTY(bool hasPicture READ hasPicture)
public:
    static constexpr qint64 maxBytes = 10 * 1024 * 1024;

    ImageWidget(const QString &url, int width, int height, bool isAvatar, QNetworkAccessManager *network,
                QWidget *parent = nullptr);
    ~ImageWidget() override;
    bool hasPicture() const { return !m_picture.isNull(); }
    // What is drawn: the picture cut to the widget's size in device pixels.
    QImage picture() const { return m_picture; }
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
    quint64 m_ticket = 0;
};

} // namespace lumen
