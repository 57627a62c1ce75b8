/*
 * Draws the picture grid as a view of UploadController's list. It keeps no picture state of its
 * own: whenever the controller reports a change, all cells are thrown away and built again from
 * the list. Taps travel the other way, from a cell or its delete mark to the controller, whose
 * change then brings the new grid. Cells work in design points and derive their scale from their
 * current width, so they follow a page that is resized as a whole.
 */
#include "ImageAddWidget.h"

#include "pages/config/AppTheme.h"
#include "pages/global/ModuleContext.h"
#include "pages/ui/page/feedback/FeedBackController.h"
#include "pages/widget/ImageWidget.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace lumen {

namespace {

constexpr int markSize = 24;

// One cell: the tile with its margins (5 left, 10 above, right and below); a tap anywhere on it is reported.
class Tile : public QWidget
{
public:
    Tile(bool isAdd, std::function<void()> tapped)
        : m_isAdd(isAdd)
        , m_tapped(std::move(tapped))
    {
        // 5 + 97 + 10 = 112 wide and 10 + 97 + 10 = 117 high, before any scaling.
        setFixedSize(5 + ImageAddWidget::tileSize + 10, 10 + ImageAddWidget::tileSize + 10);
        setCursor(Qt::PointingHandCursor);
    }
    static QRect tileRect() { return QRect(5, 10, ImageAddWidget::tileSize, ImageAddWidget::tileSize); }
    static constexpr int designWidth = 5 + ImageAddWidget::tileSize + 10;
    // The picture and its delete mark, placed on the tile in design points.
    QWidget *picture = nullptr;
    QWidget *mark = nullptr;

protected:
    // The cell is scaled with the page; what it draws and places follows its width.
    double factor() const { return width() / double(designWidth); }
    // Children are placed by hand, as the tile has no layout. Only their positions are set here,
    // not their sizes.
    void resizeEvent(QResizeEvent *) override
    {
        const double f = factor();
        const QRect tile = tileRect();
        if (picture)
            picture->move(int(std::lround(tile.left() * f)), int(std::lround(tile.top() * f)));
        // QRect::right() is the last column inside, hence the + 1. Unscaled, x = 101 + 1 - 12 - 4
        // = 86 and y = 10 - 12 + 4 = 2, so the mark's centre (98, 14) lies 4 points inside the
        // tile's corner at (102, 10). The mark still fits in the cell, ending at 110 of 112.
        if (mark)
            mark->move(int(std::lround((tile.right() + 1 - markSize / 2.0 - 4) * f)),
                       int(std::lround((tile.top() - markSize / 2.0 + 4) * f)));
    }
    void paintEvent(QPaintEvent *) override
    {
        // A picture cell paints nothing itself; its ImageWidget child does.
        if (!m_isAdd)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // From here on the drawing uses design points; the width's factor serves both directions.
        p.scale(factor(), factor());
        QPainterPath box;
        box.addRoundedRect(QRectF(tileRect()), 8, 8);
        p.fillPath(box, AppTheme::color(AppTheme::white));
        // The add sign, 36 x 36 in the middle.
        const QPointF c = QRectF(tileRect()).center();
        QPen pen(AppTheme::color(AppTheme::subText), 2.5);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(c.x() - 14, c.y()), QPointF(c.x() + 14, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 14), QPointF(c.x(), c.y() + 14));
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Releasing outside the cell cancels the tap.
        if (rect().contains(event->position().toPoint()) && m_tapped)
            m_tapped();
    }

private:
    bool m_isAdd;
    std::function<void()> m_tapped;
};

// The delete mark at a picture's top right corner.
class DeleteMark : public QAbstractButton
{
public:
    explicit DeleteMark(QWidget *parent)
        : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("deleteImage"));
        setFixedSize(markSize, markSize);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QStringLiteral("Delete"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Keeps the circle and cross in a 24 by 24 space whatever size the button has been scaled
        // to.
        p.scale(width() / double(markSize), height() / double(markSize));
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::color(AppTheme::overlay));
        p.drawEllipse(QRectF(2, 2, markSize - 4, markSize - 4));
        QPen pen(AppTheme::color(AppTheme::white), 1.8);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
        p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
    }
};

} // namespace

ImageAddWidget::ImageAddWidget(ModuleContext *context, UploadController *controller, int maxCount, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_controller(controller)
    , m_maxCount(maxCount)
    , m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("imageAddWidget"));
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(0);
    m_grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Connected before the first build, which shows the pictures the controller already holds.
    connect(controller, &BaseGetController::changed, this, &ImageAddWidget::rebuild);
    rebuild();
}

void ImageAddWidget::rebuild()
{
    // Deletes the cells at once, together with their pictures and marks, so this must not run from
    // inside a handler of one of them. A deleted widget also drops out of the grid layout.
    qDeleteAll(m_cells);
    m_cells.clear();
    const QList<ImageModel> &images = m_controller->images();
    // One cell more than there are pictures, up to the limit: with a limit of 3, no picture gives
    // 1 cell, two give 3, and three still give 3, leaving no add tile.
    const int count = int(qMin<qsizetype>(images.size() + 1, m_maxCount));
    for (int i = 0; i < count; ++i) {
        const bool isAdd = i == images.size();
        // Picture cells get the same handler, but openGallery() ignores an index other than the
        // number of pictures, so tapping a picture does nothing.
        auto *tile = new Tile(isAdd, [this, i] { m_controller->openGallery(i); });
        tile->setObjectName(isAdd ? QStringLiteral("addImageTile") : QStringLiteral("imageTile"));
        if (!isAdd) {
            auto *picture = new ImageWidget(images.at(i).url, tileSize, tileSize, false, m_context->pictures(), tile);
            picture->setCornerRadius(8);
            // Taps on the picture fall through to the tile beneath.
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Created after the picture, so it is stacked above it and gets its own clicks.
            auto *mark = new DeleteMark(tile);
            tile->picture = picture;
            tile->mark = mark;
            // The index is the picture's place when the grid was built, and it holds because a
            // change to the list rebuilds the grid.
            connect(mark, &QAbstractButton::clicked, this, [this, i] {
                // The grid is rebuilt on the change: leave this button's handler first.
                QMetaObject::invokeMethod(
                    m_controller, [c = m_controller, i] { c->remove(i); }, Qt::QueuedConnection);
            });
        }
        // Filled row by row, three to a row: index 4 would land in row 1, column 1.
        m_grid->addWidget(tile, i / 3, i % 3);
        tile->show();
        m_cells.append(tile);
    }
}

} // namespace lumen
