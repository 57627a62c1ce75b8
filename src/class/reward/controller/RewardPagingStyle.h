#pragma once

#include <QStringList>

#include <vector>

class BaseNormalPagingViewController;
class PagingViewListViewDelegate;

namespace RewardPagingStyle {

// The reward record screens' common frame: the title, the tab titles with an 18 x 3 theme-coloured line under the
// selected one, and the tabs themselves.
void setup(BaseNormalPagingViewController *screen, const QString &title, const QStringList &titles,
           const std::vector<PagingViewListViewDelegate *> &tabs);

} // namespace RewardPagingStyle
