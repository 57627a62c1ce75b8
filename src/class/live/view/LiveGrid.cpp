/*
 * Builds a collection view whose item width makes two columns fill the screen.
 */
#include "LiveGrid.h"

#include "base/KitScreen.h"
#include "base/view/collection/CollectionView.h"

namespace LiveGrid {

CollectionView *make(QWidget *parent, double itemHeight, const QString &name, CollectionViewDataSource *dataSource,
                     CollectionViewDelegate *delegate)
{
    auto *grid = new CollectionView(parent);
    grid->setObjectName(name);
    // Two margins of 15 and one gap of 10 come off first: 375 wide gives (375 - 30 - 10) / 2 =
    // 167.5.
    grid->itemSize = QSizeF((KitScreen::width() - 30 - 10) / 2, itemHeight);
    grid->minimumLineSpacing = 0;
    grid->minimumInteritemSpacing = 10;
    grid->sectionInset = QMarginsF(15, 0, 15, 0);
    grid->setDataSource(dataSource);
    grid->setDelegate(delegate);
    return grid;
}

} // namespace LiveGrid
