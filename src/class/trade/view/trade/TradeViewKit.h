#pragma once

#include "base/view/ViewExtensions.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

class EdgeLabel;
class KitButton;
class KitView;

namespace TradeViewKit {

using ::setLabelColor;

inline QColor labelColor(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// The rows' outlined pill buttons (72 by 27): theme colour on an open market, the disabled theme colour on a
// closed one (they stay tappable).
KitButton *makeRowButton(const QString &title, QWidget *parent);
void setRowButtonEnabledLook(KitButton *button, bool marketOpen);

// The top line of a trade row: symbol, lots and direction at the left, and on rows that show one the profit at the
// right, all centred on the symbol 25 below the row's top.
struct RowHeader
{
    QLabel *titleLabel = nullptr;
    QLabel *lotsLabel = nullptr;
    EdgeLabel *typeLabel = nullptr;
    QLabel *amountLabel = nullptr;
};
RowHeader makeRowHeader(QWidget *content, bool withAmount);
void fillRowHeader(const RowHeader &header, const QString &symbol, const QString &volume, bool isBuy);
// The profit at the right: rise colour above zero, fall colour otherwise.
void setRowAmount(const RowHeader &header, const QString &text, bool rise);

// The rounded light panel under a row's header that holds its figures.
KitView *makeRowPanel(QWidget *content);

} // namespace TradeViewKit
