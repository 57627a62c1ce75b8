#pragma once

class CollectionView;
class CollectionViewDataSource;
class CollectionViewDelegate;
class QString;
class QWidget;

// The two-column grid of live entries: items of half the width less the margins, 10 points apart, 15 from the
// edges, the given height; rows touch.
namespace LiveGrid {
CollectionView *make(QWidget *parent, double itemHeight, const QString &name, CollectionViewDataSource *dataSource,
                     CollectionViewDelegate *delegate);
} // namespace LiveGrid
