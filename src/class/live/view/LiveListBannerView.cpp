/*
 * Keeps one cell per entry, all at the same place, and shows only the one at the current index.
 * The owner fills datas and calls reloadBanner, which rebuilds the cells and starts or stops the
 * timer. Timer turns and outside calls both go through scrollToIndex, which swaps the visible cell
 * and repaints the dots.
 */
#include "LiveListBannerView.h"

#include "LiveListBannerCell.h"
#include "base/KitScreen.h"
#include "extension/ui/Palette.h"

#include <QMouseEvent>
#include <QPainter>

LiveListBannerView::LiveListBannerView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("liveBanner"));
    resize(int(KitScreen::width()), 183);
    m_turn.setInterval(kTurnMs);
    // The remainder wraps the last page to the first: with three pages the index runs 0, 1, 2, 0.
    connect(&m_turn, &QTimer::timeout, this, [this] {
        if (!m_cells.isEmpty())
            scrollToIndex((m_index + 1) % int(m_cells.size()));
    });
}

QRect LiveListBannerView::pageRect() const
{
    return QRect(15, 10, width() - 30, 163);
}

void LiveListBannerView::reloadBanner()
{
    // The cells and the index are reset together, because scrollToIndex hides the cell at the old
    // index without checking it.
    qDeleteAll(m_cells);
    m_cells.clear();
    m_index = 0;
    for (const LiveRules::BannerEntry &entry : std::as_const(datas)) {
        auto *cell = new LiveListBannerCell(this);
        cell->setGeometry(pageRect());
        cell->model = entry;
        cell->reloadContent();
        // Lets the mouse release reach this view, which handles taps for the visible page.
        cell->setAttribute(Qt::WA_TransparentForMouseEvents);
        cell->hide();
        m_cells.append(cell);
    }
    if (!m_cells.isEmpty())
        m_cells.first()->show();
    if (m_cells.size() > 1)
        m_turn.start();
    else
        m_turn.stop();
    update();
}

LiveListBannerCell *LiveListBannerView::cellAt(int index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells.at(index) : nullptr;
}

void LiveListBannerView::scrollToIndex(int index)
{
    if (index < 0 || index >= m_cells.size())
        return;
    m_cells.at(m_index)->hide();
    m_index = index;
    m_cells.at(m_index)->show();
    update();
}

void LiveListBannerView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !pageRect().contains(event->position().toPoint()) || m_cells.isEmpty())
        return;
    // The index counts cells but is used on datas, so the two must match: call reloadBanner after
    // changing datas.
    if (openLive)
        openLive(LiveRules::bannerId(datas.at(m_index)));
}

void LiveListBannerView::paintEvent(QPaintEvent *)
{
    if (m_cells.size() < 2)
        return;
    // Page dots under the covers' bottom edge.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double step = 10;
    // Centres the row of dots: three pages on a width of 375 put them at 177.5, 187.5 and 197.5.
    double x = width() / 2.0 - step * (m_cells.size() - 1) / 2.0;
    for (int i = 0; i < m_cells.size(); ++i, x += step) {
        painter.setBrush(i == m_index ? Palette::whiteText() : Palette::rgb(0xFFFFFF, 0.5));
        painter.drawEllipse(QPointF(x, 178), 3, 3);
    }
}
