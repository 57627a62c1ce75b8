/*
 * Turns rows of texts into a framed table in three passes that hand their results on through
 * members. measure() derives the column width and row heights and sizes the view, buildViews()
 * places one cell per text from those numbers, and drawGrid() paints the frame and lines into a
 * pixmap behind the cells. The later passes pair datas or viewWidth with the stored results, so
 * neither may change after measure().
 */
#include "base/view/form/FormView.h"

#include "extension/ui/TextMeasure.h"

#include "base/view/form/FormCell.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>
#include <limits>
#include <numeric>

FormView::FormView(QWidget *parent)
    : BaseView(parent)
{}

double FormView::cellHeight(const QString &text, double itemWidth)
{
    // 30 is the cell label's left and right insets, 16 below its top and bottom ones. A 100 wide
    // column wraps at 70; text 40 high gives 57, text 20 high gives 37 and so 50.
    const QSizeF bounds(std::max(1.0, itemWidth - 30), std::numeric_limits<int>::max() / 4);
    const double measured = TextMeasure::textSize(text, 12, bounds).height();
    return std::max(50.0, measured + 1 + 16);
}

void FormView::measure()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::background());
    setPalette(pal);

    m_rows = int(datas.size());
    m_columns = 0;
    // The longest row sets the column count: rows of 2 and 3 texts in a width of 300 get 100 wide
    // cells, and the shorter row leaves its last place blank.
    for (const QStringList &row : datas)
        m_columns = std::max(m_columns, int(row.size()));
    // Without a column there is no cell width: the table stays empty rather than dividing by zero.
    m_itemWidth = m_columns > 0 ? viewWidth / m_columns : 0;
    m_itemHeights.clear();
    for (const QStringList &row : datas) {
        double height = 0;
        if (m_columns > 0) {
            for (const QString &text : row)
                height = std::max(height, cellHeight(text, m_itemWidth));
        }
        // An empty row still adds its 0, keeping heights and datas on the same index.
        m_itemHeights << height;
    }
    const double total = std::accumulate(m_itemHeights.begin(), m_itemHeights.end(), 0.0);
    setGeometry(QRectF(0, 0, viewWidth, total).toRect());
}

void FormView::buildViews()
{
    delete m_backgroundImageView;
    delete m_collection;
    qDeleteAll(m_cells);
    m_cells.clear();
    m_backgroundImageView = new QLabel(this);
    m_backgroundImageView->setGeometry(rect());
    m_backgroundImageView->setScaledContents(true);
    // Created after the image label, so it stacks above it, and translucent so that the grid shows
    // through.
    m_collection = new QWidget(this);
    m_collection->setGeometry(rect());
    m_collection->setAttribute(Qt::WA_TranslucentBackground);
    double y = 0;
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < datas[r].size(); ++c) {
            auto *cell = new FormCell(m_collection);
            cell->setText(datas[r][c]);
            cell->setGeometry(QRectF(c * m_itemWidth, y, m_itemWidth, m_itemHeights[r]).toRect());
            m_cells << cell;
        }
        y += m_itemHeights[r];
    }
    m_backgroundImageView->show();
    m_collection->show();
}

void FormView::drawGrid()
{
    if (!m_backgroundImageView)
        return;
    const QSizeF size = QSizeF(width(), height());
    if (m_columns == 0 || size.isEmpty()) {
        m_backgroundImageView->setPixmap(QPixmap());
        return;
    }
    const double scale = screen() ? screen()->devicePixelRatio() : 1.0;
    // Allocated in device pixels but painted in points: 300 x 120 at scale 2 makes a 600 x 240
    // pixmap.
    QPixmap image((size * scale).toSize());
    image.setDevicePixelRatio(scale);
    image.fill(Palette::background());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double hairline = Metrics::kOnePixel();
    const double w = size.width(), h = size.height(), r = 4;
    QPainterPath frame;
    // Inset by half the pen width, or the outer half of the stroke would be cut off at the edge.
    frame.addRoundedRect(QRectF(hairline / 2, hairline / 2, w - hairline, h - hairline), r, r);
    p.setPen(QPen(Palette::text(), hairline));
    p.setBrush(Palette::background());
    p.drawPath(frame);
    double y = 0;
    // Stops before the last row, whose bottom is the frame: heights 50, 60, 50 give lines at 50
    // and 110.
    for (int i = 0; i + 1 < m_itemHeights.size(); ++i) {
        y += m_itemHeights[i];
        p.drawLine(QPointF(0, y), QPointF(viewWidth, y));
    }
    for (int c = 1; c < m_columns; ++c)
        p.drawLine(QPointF(c * m_itemWidth, 0), QPointF(c * m_itemWidth, h));
    p.end();
    m_backgroundImageView->setPixmap(image);
}
