/*
 * Pages through images by drawing the current page and its two neighbours side by side, shifted by
 * m_offset. Dragging writes the offset directly, and on release the page either changes or stays,
 * with settle() animating the offset back to 0. Page changes by drag or key go through
 * setCurrentIndex(), which also requests the images around the new page. Images arrive through
 * callbacks into m_images, and each arrival triggers a repaint.
 */
#include "base/view/image/ImageViewer.h"

#include "base/controller/KeyWindow.h"
#include "base/view/KitAnimation.h"
#include "extension/ui/Palette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {
// A drag further than this share of the width, or a quick flick, turns the page.
constexpr double PageTurnShare = 0.2;
constexpr double FlickSpeed = 0.5; // points per millisecond
// Movement below this many points still counts as a tap, which closes the viewer.
constexpr int TapSlop = 6;
constexpr int DotSize = 6;
constexpr int DotGap = 8;
// Distance from the bottom of the view up to the top edge of the dots.
constexpr int DotsBottom = 50;
} // namespace

// A negative count becomes 0 and a start index outside the pages becomes 0, so with 3 pages a
// start of 5 opens the first one.
ImageViewer::ImageViewer(int count, Loader loader, int startIndex)
    : m_count(std::max(0, count))
    , m_index(startIndex >= 0 && startIndex < count ? startIndex : 0)
    , m_loader(std::move(loader))
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_settle.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_settle, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_offset = value.toDouble();
        update();
    });
}

// The viewer deletes itself through deleteLater(), whether it is dismissed or cannot be presented,
// so it must be created with new and the caller must not delete it.
bool ImageViewer::showFrom(QWidget *presenter)
{
    auto *from = qobject_cast<ViewController *>(presenter);
    if (!from)
        from = KeyWindow::topViewController();
    connect(this, &ViewController::dismissed, this, &QObject::deleteLater);
    if (from && from->present(this, true)) {
        setFocus();
        return true;
    }
    deleteLater();
    return false;
}

void ImageViewer::viewDidLoad()
{
    loadAround(m_index);
}

void ImageViewer::loadAround(int index)
{
    for (int i = index - 1; i <= index + 1; ++i) {
        if (i < 0 || i >= m_count || m_requested.contains(i) || !m_loader)
            continue;
        // Marked before the loader runs, so a page is requested once however often it comes near;
        // a null answer is not retried.
        m_requested.insert(i);
        // The answer may come after the viewer is gone; the weak pointer turns it into a no-op.
        QPointer<ImageViewer> self(this);
        m_loader(i, [self, i](const QImage &image) {
            if (!self || image.isNull())
                return;
            self->m_images.insert(i, image);
            self->update();
        });
    }
}

void ImageViewer::setCurrentIndex(int index, bool animated)
{
    if (index < 0 || index >= m_count)
        return;
    // Keeps the pages where they are on screen while the index changes. At width 400 and offset
    // -100, going from page 1 to 2 starts at 300, exactly where page 2 was already drawn, and
    // slides to 0.
    const double from = m_offset + (index - m_index) * double(width());
    const bool changed = index != m_index;
    m_index = index;
    loadAround(index);
    if (animated)
        settle(from);
    else {
        m_settle.stop();
        m_offset = 0;
        update();
    }
    // Setting the current index again only brings the page back to rest, without a signal.
    if (changed)
        Q_EMIT currentIndexChanged(index);
}

void ImageViewer::settle(double from)
{
    m_settle.stop();
    const int duration = KitAnimation::duration(250);
    // With no animation time the pages go straight to their resting place.
    if (duration <= 0) {
        m_offset = 0;
        update();
        return;
    }
    m_settle.setStartValue(from);
    m_settle.setEndValue(0.0);
    m_settle.setDuration(duration);
    m_settle.start();
}

void ImageViewer::close()
{
    dismiss(true);
}

void ImageViewer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), Palette::text());
    const double w = width();
    for (int i = m_index - 1; i <= m_index + 1; ++i) {
        if (i < 0 || i >= m_count)
            continue;
        const QImage image = m_images.value(i);
        if (image.isNull())
            continue;
        const QRectF page((i - m_index) * w + m_offset, 0, w, height());
        QSizeF size = image.size();
        size.scale(page.size(), Qt::KeepAspectRatio);
        const QRectF target(page.center() - QPointF(size.width() / 2, size.height() / 2), size);
        p.drawImage(target, image);
    }
    if (m_count > 1) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Three dots take 3 * 6 + 2 * 8 = 34 points, so in a width of 400 the row starts at x =
        // 183.
        const double total = m_count * DotSize + (m_count - 1) * DotGap;
        double x = (w - total) / 2;
        const double y = height() - DotsBottom;
        for (int i = 0; i < m_count; ++i) {
            p.setBrush(i == m_index ? Palette::whiteText() : Palette::subText());
            p.drawEllipse(QRectF(x, y, DotSize, DotSize));
            x += DotSize + DotGap;
        }
    }
}

void ImageViewer::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_settle.stop();
    m_pressed = true;
    m_dragging = false;
    // Taking the current offset out lets a press catch pages that are still settling without a
    // jump: at offset 120, a press at x = 200 stores 80, and a move to 210 gives an offset of 130.
    m_pressPos = e->position() - QPointF(m_offset, 0);
    m_pressTime = qint64(e->timestamp());
}

void ImageViewer::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_pressed)
        return;
    double dx = e->position().x() - m_pressPos.x();
    if (!m_dragging && std::abs(dx) < TapSlop)
        return;
    m_dragging = true;
    // Past the first or the last page the images follow the finger at half the distance.
    if ((m_index == 0 && dx > 0) || (m_index == m_count - 1 && dx < 0))
        dx /= 2;
    m_offset = dx;
    update();
}

void ImageViewer::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_pressed || e->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    if (!m_dragging) {
        close();
        return;
    }
    m_dragging = false;
    // At least 1 ms, so a press and release with the same timestamp cannot divide by zero.
    const double elapsed = double(std::max<qint64>(1, qint64(e->timestamp()) - m_pressTime));
    const double speed = m_offset / elapsed;
    // At width 400 a drag beyond 80 points turns the page; so does one of 60 points in 100 ms, at
    // 0.6 points per millisecond.
    const bool turn = std::abs(m_offset) > width() * PageTurnShare || std::abs(speed) > FlickSpeed;
    const int next = turn ? m_index + (m_offset < 0 ? 1 : -1) : m_index;
    // A turn past either end is not a page change; the images slide back instead.
    if (next != m_index && next >= 0 && next < m_count)
        setCurrentIndex(next, true);
    else
        settle(m_offset);
}

void ImageViewer::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Left:
        // Stepping past the first or last page needs no check here, since setCurrentIndex()
        // ignores an index out of range.
        setCurrentIndex(m_index - 1, true);
        break;
    case Qt::Key_Right:
        setCurrentIndex(m_index + 1, true);
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        ViewController::keyPressEvent(e);
    }
}
