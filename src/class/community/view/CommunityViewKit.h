#pragma once

class KitView;
class QColor;
class QLabel;
class TableViewCell;

// Pieces the community rows share.
namespace CommunityViewKit {

// Recolours a label's text.
void setTextColor(QLabel *label, const QColor &color);
// A row on the light background holding a card with corners of 15, inset 15 left and right and 5 top and bottom.
KitView *makeRowCard(TableViewCell *cell);

} // namespace CommunityViewKit
