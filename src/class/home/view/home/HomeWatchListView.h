#pragma once

#include "class/quotation/model/QuotationSymbolModel.h"

#include <QLabel>
#include <QScrollArea>
#include <QWidget>

class KitButton;
class HomeWatchListCell;
class ReconnectingHintView;

// The Home tab's watch-list strip: a title, "More" to the Markets tab and one card per symbol in a horizontal
// row. The Home tab sets datas and reloads; the strip never asks the quotation manager.
class HomeWatchListView : public QWidget
{
    Q_OBJECT
public:
    explicit HomeWatchListView(QWidget *parent = nullptr);

    QList<QuotationSymbolModel> datas;
    QLabel *titleLabel = nullptr;
    KitButton *moreButton = nullptr;
    QScrollArea *collection = nullptr;
    // Beside the title while the market channel is down.
    ReconnectingHintView *reconnectingHint() const { return m_hint; }

    // Shows datas in the cards (the collection's reload): a card per entry; a card that showed the same symbol in the
    // same place is kept.
    void reloadData();
    QList<HomeWatchListCell *> cells() const { return m_cells; }
    void didSelectItem(int index);

private:
    QWidget *m_row = nullptr;
    ReconnectingHintView *m_hint = nullptr;
    QList<HomeWatchListCell *> m_cells;
};
