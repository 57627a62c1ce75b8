#pragma once

#include "base/view/paging/SegmentedTitleBar.h"

#include <QFontMetricsF>
#include <QStringList>

// The titles a bar cuts: drawn wider than their item, or (selected in turn, as paging would) outside the bar. The
// bar's selection is put back.
inline QStringList cutTitles(SegmentedTitleBar *bar)
{
    QStringList cut;
    const int selected = bar->selectedIndex();
    for (int i = 0; i < bar->dataSource.titles.size(); ++i) {
        bar->syncSelectedIndex(i);
        const QRectF f = bar->itemFrame(i);
        const double drawn = QFontMetricsF(bar->titleFont(i)).horizontalAdvance(bar->dataSource.titles[i]);
        if (drawn > f.width() + 0.5 || f.left() < -0.5 || f.right() > bar->width() + 0.5)
            cut << bar->dataSource.titles[i];
    }
    bar->syncSelectedIndex(selected);
    return cut;
}
