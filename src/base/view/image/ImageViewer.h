#pragma once

#include "base/controller/ViewController.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QVariantAnimation>

#include <functional>

// A full-screen pager of images over the current screen: drag or swipe sideways, or press the arrow keys, to page;
// a tap or Escape closes it. A row of dots under the images shows the page. Each page asks the loader for its image
// when it first comes into view; a page whose image does not come stays empty.
class ImageViewer : public ViewController
{
    Q_OBJECT
public:
    // Loads the image of page index and hands it to done (a null image for none); done may run later.
    using Loader = std::function<void(int index, std::function<void(const QImage &)> done)>;

    ImageViewer(int count, Loader loader, int startIndex = 0);

    // Presents the viewer over presenter (the top screen when none); when nothing can show it, it is released on
    // the next turn and false is returned. A dismissed viewer is released.
    bool showFrom(QWidget *presenter);

    int count() const { return m_count; }
    int currentIndex() const { return m_index; }
    void setCurrentIndex(int index, bool animated = true);
    // The image of a page, null until it has loaded.
    QImage image(int index) const { return m_images.value(index); }

Q_SIGNALS:
    void currentIndexChanged(int index);

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    void loadAround(int index);
    void settle(double from);
    void close();

    int m_count = 0;
    int m_index = 0;
    Loader m_loader;
    QHash<int, QImage> m_images;
    QSet<int> m_requested;
    // Sideways offset of the pages while dragging or settling, in points (positive: the previous page shows).
    double m_offset = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPos;
    qint64 m_pressTime = 0;
    QVariantAnimation m_settle;
};
