/*
 * Shows a titled list of label and value rows over a column or pair of action buttons. Unlike a
 * popup that builds itself on construction, it waits for the caller to fill the fields and run
 * setupUI, which reads the title, row count and actions once. The table then pulls its cells from
 * this object, so the rows come straight from `datas`. Both the close button and the actions set
 * the dismiss block first and then hide.
 */
#include "base/popup/AlertActionListPopupView.h"

#include "base/KitScreen.h"
#include "base/popup/AlertCardParts.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/table/TableViewCell.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QLabel>

AlertActionListPopupView::AlertActionListPopupView(QWidget *parent)
    : BasePopupView(parent)
{
    applyWidthRatio();
}

double AlertActionListPopupView::widthRatio() const
{
    const double w = KitScreen::width();
    return (w - 50) / w;
}

void AlertActionListPopupView::setupUI()
{
    m_container = AlertCardParts::makeCard(this);
    m_titleL = AlertCardParts::makeWrappingTitle(m_container, title);
    // The shared maker turns wrapping on; this title stays on one line.
    m_titleL->setWordWrap(false);
    m_closeB = new KitButton(m_container);
    m_closeB->setImage(KitImage::named(QStringLiteral("icon_close_lightgray")));
    m_closeB->addTapAction([this](KitButton *) {
        // Clears any block set earlier, so closing this way runs no action.
        setDismissBlock({});
        hide();
    });
    // The table shows at most 8 rows at once: 3 rows give a height of 3 * 45 = 135, 20 rows give 8
    // * 45 = 360, and none give 0.
    const int visibleRows = std::min<int>(int(datas.size()), 8);
    m_table = new TableView(TableView::Style::Plain, m_container);
    m_table->setDataSource(this);
    m_table->setSeparatorStyle(TableView::SeparatorStyle::SingleLine);
    m_table->setSeparatorColor(Palette::line());
    m_table->setSeparatorInset(QMarginsF(15, 0, 15, 0));
    // Keep equal to the 45 in the table's height below, or the visible rows no longer fit it
    // exactly.
    m_table->setRowHeight(45);
    m_table->setBackgroundColor(Palette::background());
    m_table->registerCell<TableViewCell>(QStringLiteral("AlertActionListPopupViewCellID"));
    for (const AlertActionModel &action : actions) {
        KitButton *b = AlertActionTypeButtons::makeButton(action.type, action.title, m_container);
        b->addTapAction([this, action](KitButton *) {
            auto block = action.block;
            // An action without a block still replaces the earlier dismiss block with an empty
            // one.
            setDismissBlock(block ? std::function<void()>(block) : std::function<void()>());
            hide();
        });
        m_actionButtons.push_back(b);
    }
    AlertActionTypeButtons::layoutButtons(m_container, m_table, m_actionButtons, KitScreen::width());
    AnchorLayout::of(this)->setMinimumHeight(200);
    AnchorLayout::make(m_container).edges(this);
    AnchorLayout::make(m_titleL)
        .centerX(centerXOf(m_container))
        .leftAtLeast(leftOf(m_container), 15)
        .top(topOf(m_container), 22);
    AnchorLayout::make(m_closeB).size(44, 44).right(rightOf(m_container)).centerY(centerYOf(m_titleL));
    AnchorLayout::make(m_table)
        .left(leftOf(m_container))
        .right(rightOf(m_container))
        .top(bottomOf(m_titleL), 22)
        .height(visibleRows * 45.0);
    m_table->reloadData();
    // The table is built after them and would be drawn over the title and the close button.
    m_titleL->raise();
    m_closeB->raise();
}

TableViewCell *AlertActionListPopupView::cellForRow(TableView *table, IndexPath ip)
{
    TableViewCell *cell = table->dequeueReusableCell(QStringLiteral("AlertActionListPopupViewCellID"));
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    // Styled on each call, because the cell handed back may have been used for another row.
    for (QLabel *l : {cell->textLabel(), cell->detailTextLabel()}) {
        l->setFont(Fonts::system(13));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, l == cell->textLabel() ? Palette::text() : Palette::subText());
        l->setPalette(p);
    }
    // The index is not checked: it relies on numberOfRows reporting the size of `datas`, so reload
    // the table after removing rows.
    const ListPopupModel &row = datas[std::size_t(ip.row)];
    cell->textLabel()->setText(row.title);
    cell->detailTextLabel()->setText(row.desc);
    return cell;
}
