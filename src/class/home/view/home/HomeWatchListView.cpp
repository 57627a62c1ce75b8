/*
 * Lays out the title line and a scrolling row of quote cards, and matches the cards to datas by
 * position. After datas changes reloadData has to run: until then the cards show the old entries
 * while a tap already looks up its index in the new ones. A tap passes through didSelectItem,
 * which opens the detail page of the symbol at that index.
 */
#include "HomeWatchListView.h"

#include "HomeWatchListCell.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "class/quotation/manager/QuotationRoute.h"
#include "class/quotation/view/QuotationReconnectingHint.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <utility>

namespace {
constexpr int CardWidth = 115;
// The cards start at 64, so this height ends them at 194, the height the strip is given.
constexpr int CardHeight = 130;
constexpr int CardSpacing = 10;
constexpr int SideInset = 15;
} // namespace

HomeWatchListView::HomeWatchListView(QWidget *parent)
    : QWidget(parent)
{
    using A = AnchorLayout::Attr;
    resize(int(Metrics::kScreenWidth()), 194);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Palette::lightBackground());
    setPalette(p);

    titleLabel = new QLabel(localized(QStringLiteral("Market_WatchList")), this);
    titleLabel->setFont(Fonts::system(18, QFont::Medium));
    QPalette tp = titleLabel->palette();
    tp.setColor(QPalette::WindowText, Palette::text());
    titleLabel->setPalette(tp);
    AnchorLayout::make(titleLabel).left({this, A::Left}, 15).top({this, A::Top}, 23).height(22);

    moreButton = new KitButton(this);
    moreButton->setTitle(localized(QStringLiteral("Deal_Share_More")));
    moreButton->setTitleColor(Palette::subText());
    moreButton->setTitleFont(Fonts::system(13));
    moreButton->setImage(KitImage::named(QStringLiteral("icon_arrow_light")));
    moreButton->setTitleBeforeImage(true, 4);
    connect(moreButton, &KitButton::clicked, this, [] {
        QuotationRoute::open(
            QuotationRoute::withQuery(QuotationRoute::main, QStringLiteral("tab"), QStringLiteral("quotation")));
    });
    AnchorLayout::make(moreButton).right({this, A::Right}, -15).centerY({titleLabel, A::CenterY});

    auto *hint = new QuotationReconnectingHint(ReconnectingHintView::Style::Pill, this);
    m_hint = hint;
    AnchorLayout::make(hint).left({titleLabel, A::Right}, 8).centerY({titleLabel, A::CenterY});

    collection = new QScrollArea(this);
    collection->setFrameShape(QFrame::NoFrame);
    collection->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    collection->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row keeps the width that reloadData gives it; resized to the viewport it could not
    // scroll.
    collection->setWidgetResizable(false);
    collection->viewport()->setAutoFillBackground(false);
    m_row = new QWidget;
    // The scroll area takes ownership of the row, which is why it was made without a parent.
    collection->setWidget(m_row);
    AnchorLayout::make(collection)
        .left({this, A::Left})
        .right({this, A::Right})
        .top({this, A::Top}, 64)
        .height(CardHeight);
}

void HomeWatchListView::reloadData()
{
    // Home reloads the strip with every load of its data, mostly with the same symbols in the same places: a card
    // that showed the same symbol stays (made again it would build and measure all its labels again). A place that
    // now holds another symbol gets a new card, which carries nothing of the old one (its mini line among them).
    while (m_cells.size() > datas.size())
        delete m_cells.takeLast();
    for (int i = 0; i < datas.size(); ++i) {
        // The size test comes first, since a new place has no card yet. Only the same place
        // counts: A, B turned into B, A makes two new cards.
        const bool reusable = i < m_cells.size() && m_cells.at(i)->model() &&
                              m_cells.at(i)->model()->symbolCode == datas.at(i).symbolCode;
        if (!reusable) {
            auto *cell = new HomeWatchListCell(m_row);
            cell->setGeometry(SideInset + i * (CardWidth + CardSpacing), 0, CardWidth, CardHeight);
            // The index can be captured because a card never moves to another place.
            addTapAction(cell, [this, i](QWidget *) { didSelectItem(i); });
            // The new card enters the list before the old one is deleted, so the list never holds
            // a dead pointer.
            if (i < m_cells.size())
                delete std::exchange(m_cells[i], cell);
            else
                m_cells.append(cell);
        }
        // A kept card needs this too: its symbol is the same but its figures may be newer.
        m_cells.at(i)->setModel(datas.at(i));
        // A child added to a parent already on screen stays hidden until it is shown.
        m_cells.at(i)->show();
    }
    // Three cards give 30 + 3 * 125 - 10 = 395: the last card's spacing is taken off. Without
    // entries the sum would be 20, so that case is set to 0.
    const int width = datas.isEmpty() ? 0 : SideInset * 2 + int(datas.size()) * (CardWidth + CardSpacing) - CardSpacing;
    m_row->resize(width, CardHeight);
}

void HomeWatchListView::didSelectItem(int index)
{
    // datas may have become shorter since the tapped card was made.
    if (index < 0 || index >= datas.size())
        return;
    QuotationRoute::open(QuotationRoute::detailURL(datas.at(index).symbolCode));
}
