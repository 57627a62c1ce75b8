#pragma once

class KitView;
class TableViewCell;

// Pieces the community rows share.
namespace CommunityViewKit {

// A row on the light background holding a card with corners of 15, inset 15 left and right and 5 top and bottom.
KitView *makeRowCard(TableViewCell *cell);

} // namespace CommunityViewKit
