/*
 * Shows a row of chips, rebuilding every cell from datas in reloadData. A tap runs tapItem, which
 * rewrites the selected flags, reloads, tells selectedBlock and then scrolls the tapped chip
 * towards the middle. Each cell reports its index in datas, so a changed list needs a reloadData
 * before the next tap.
 */
#include "base/view/selected/CommonSelectedView.h"

#include "base/view/KitAnimation.h"

#include "base/view/selected/CommonSelectedCell.h"
#include "extension/ui/Palette.h"

#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int itemWidth = 65;
constexpr int itemHeight = 27;
constexpr int spacing = 10;
constexpr int inset = 15;
} // namespace

CommonSelectedView::CommonSelectedView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::background());
    setPalette(pal);
    m_collection = new QScrollArea(this);
    m_collection->setFrameShape(QFrame::NoFrame);
    m_collection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collection->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collection->setGeometry(rect());
    m_collection->setPalette(pal);
    m_content = new QWidget;
    m_content->setPalette(pal);
    m_collection->setWidget(m_content);
    reloadData();
}

void CommonSelectedView::reloadData()
{
    // A cell may be the one whose tap is running: let it go once the tap is over.
    for (CommonSelectedCell *cell : std::as_const(m_cells)) {
        cell->hide();
        cell->deleteLater();
    }
    m_cells.clear();
    const int count = int(datas.size());
    // Three chips have two gaps between them: 2 * 15 + 3 * 65 + 2 * 10 = 245 pixels.
    const int width = count > 0 ? 2 * inset + count * itemWidth + (count - 1) * spacing : 0;
    m_content->resize(std::max(width, this->width()), inset + itemHeight);
    for (int i = 0; i < count; ++i) {
        auto *cell = new CommonSelectedCell(m_content);
        cell->setGeometry(inset + i * (itemWidth + spacing), inset, itemWidth, itemHeight);
        cell->setModel(datas[i]);
        connect(cell, &CommonSelectedCell::tapped, this, [this, i] { tapItem(i); });
        cell->show();
        m_cells << cell;
    }
}

void CommonSelectedView::tapItem(int index)
{
    if (index < 0 || index >= datas.size())
        return;
    // A copy, since selectedBlock may replace datas; its selected flag is still the one from
    // before the tap.
    const CommonSelectedModel tapped = datas[index];
    // Selection goes by title, so chips with equal titles light up together.
    for (CommonSelectedModel &chip : datas)
        chip.selected = chip.title == tapped.title;
    reloadData();
    if (selectedBlock)
        selectedBlock(tapped);
    // Chip 4 has its centre at 15 + 4 * 75 + 32 = 347; in a viewport 300 wide the target is 197,
    // kept within the scroll range.
    const int centre = inset + index * (itemWidth + spacing) + itemWidth / 2;
    QScrollBar *bar = m_collection->horizontalScrollBar();
    const int target = std::clamp(centre - m_collection->viewport()->width() / 2, 0, bar->maximum());
    // The tapped chip glides towards the centre.
    if (m_scroll)
        m_scroll->stop();
    const int duration = KitAnimation::duration(250);
    if (duration == 0 || !isVisible() || bar->value() == target) {
        bar->setValue(target);
        return;
    }
    auto *anim = new QPropertyAnimation(bar, "value", this);
    anim->setDuration(duration);
    anim->setEasingCurve(QEasingCurve::OutCubic);
    anim->setEndValue(target);
    // The animation deletes itself when it stops, and the QPointer then reads null.
    m_scroll = anim;
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}
