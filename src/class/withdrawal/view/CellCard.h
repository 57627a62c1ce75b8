#pragma once

class BaseView;
class QWidget;

namespace CellCard {
// Paints a cell's content view in the light background and puts a white card with rounded corners on it; the
// caller places the card.
BaseView *make(QWidget *contentView);
} // namespace CellCard
