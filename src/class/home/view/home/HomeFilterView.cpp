/*
 * Runs the filter bar above the master orders: a category button with a dropdown grid, and three
 * sort buttons. The choice lives in m_state; select and chooseCategory change it, applyState
 * copies it to the buttons, and filterBlock then receives the resulting filter. The grid is a
 * child of the bar while closed and of the table's parent while open, so bindTable has to be
 * called before the dropdown can open. The grid's categories come from QuotationManager, either at
 * once or after a request.
 */
#include "HomeFilterView.h"

#include "base/KitScreen.h"
#include "base/layout/AnchorLayout.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/ViewExtensions.h"
#include "base/view/label/EdgeLabel.h"
#include "base/view/table/TableView.h"
#include "class/quotation/manager/QuotationManager.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/Localization.h"

#include <QPointer>

void HomeFilterProductCell::setupUI()
{
    m_titleLabel = new EdgeLabel(this);
    m_titleLabel->setEdge(QMarginsF(5, 0, 5, 0));
    m_titleLabel->setFont(Fonts::system(12));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setCornerRadius(13);
    AnchorLayout::make(m_titleLabel).edges(this);
}

void HomeFilterProductCell::setModel(const QuotationCategoryModel &model)
{
    // The label is created in setupUI, so the setup has to come before the first use of
    // m_titleLabel.
    setupIfNeeded();
    m_titleLabel->setText(model.categoryName);
    const QColor colour = model.selectFlag ? Palette::theme() : Palette::subText();
    m_titleLabel->setTextColor(colour);
    m_titleLabel->setBackgroundColor(model.selectFlag ? Palette::themeBackground() : Palette::lightBackground());
}

HomeFilterProductView::HomeFilterProductView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("HomeFilterProductView"));
    const double w = KitScreen::width();
    resize(int(w), 100);
    auto *card = new KitView(this);
    card->setBackgroundColor(Palette::background());
    card->setCornerRadius(15);
    card->setShadow(Palette::line(), 10, QPointF(0, 2), 1);
    card->setGeometry(15, 4, int(w - 30), 92);
    m_collection = new CollectionView(card);
    m_collection->setGeometry(0, 0, int(w - 30), 92);
    // Four cells to a row: the card's w - 30 less 30 of insets and three gaps of 10 leaves w - 90.
    // The 1 taken off each cell is slack against wrapping: at w = 375 a cell is 70.25, and four
    // with their gaps need 311 of the 315 there.
    m_collection->itemSize = QSizeF((w - 90) / 4 - 1, 26);
    m_collection->minimumLineSpacing = 12;
    m_collection->minimumInteritemSpacing = 10;
    // Two rows fill the card's height exactly: 14 + 26 + 12 + 26 + 14 = 92.
    m_collection->sectionInset = QMarginsF(15, 14, 15, 14);
    m_collection->registerClass<HomeFilterProductCell>();
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    loadCategories();
}

void HomeFilterProductView::loadCategories()
{
    // The reply to the request may come after this view is gone, so the closure holds a guarded
    // pointer and checks it before touching anything.
    QPointer<HomeFilterProductView> self(this);
    const auto fill = [self] {
        if (!self)
            return;
        QuotationCategoryModel all;
        all.categoryName = localized(QStringLiteral("Home_Genius_Filter_All"));
        all.selectFlag = true;
        self->categories = {all};
        // Each category is taken by value, so clearing its flag leaves the manager's shared list
        // untouched.
        for (QuotationCategoryModel c : QuotationManager::shared().categorySymbolList) {
            c.selectFlag = false;
            self->categories.append(c);
        }
        self->m_collection->reloadData();
    };
    if (!QuotationManager::shared().categorySymbolList.isEmpty()) {
        fill();
        return;
    }
    // A failed request leaves the grid as it was, which is empty after construction, until
    // loadCategories is called again.
    QuotationManager::shared().requestCategorySymbolList([fill](bool ok) {
        if (ok)
            fill();
    });
}

BaseCollectionViewCell *HomeFilterProductView::cellForItem(CollectionView *view, IndexPath indexPath)
{
    auto *cell = static_cast<HomeFilterProductCell *>(
        view->dequeueReusableCell(QStringLiteral("HomeFilterProductCell"), indexPath));
    cell->setModel(categories.at(indexPath.row));
    return cell;
}

void HomeFilterProductView::didSelectItem(CollectionView *view, IndexPath indexPath)
{
    // Exactly one category ends up flagged, and tapping the chosen one again keeps it chosen.
    for (int i = 0; i < categories.size(); ++i)
        categories[i].selectFlag = i == indexPath.row;
    view->reloadData();
    if (block)
        block(categories.at(indexPath.row));
}

HomeFilterView::HomeFilterView(QWidget *parent)
    : BaseView(parent)
{
    setObjectName(QStringLiteral("HomeFilterView"));
    const double w = KitScreen::width();
    resize(int(w), 56);
    setBackgroundColor(Palette::background());
    setClipsChildren(true);
    m_productView = new HomeFilterProductView(this);
    m_productView->hide();
    m_productView->block = [this](const QuotationCategoryModel &c) { chooseCategory(c); };
    const double buttonW = (w - 30) / 4;
    for (int i = 0; i < 4; ++i) {
        auto *b = new KitButton(this);
        b->setObjectName(QStringLiteral("filterButton%1").arg(i));
        b->setTitleFont(Fonts::system(16));
        b->setTitleColor(Palette::text());
        b->setSelectedTitleColor(Palette::theme());
        if (i == 0) {
            const QPixmap arrow = KitImage::named(QStringLiteral("icon_arrow_down"));
            b->setImage(arrow);
            b->setSelectedImage(tinted(arrow, Palette::theme()));
            b->setTitleBeforeImage(true, 5);
        }
        b->setGeometry(int(15 + i * buttonW), 0, int(buttonW), 56);
        connect(b, &KitButton::clicked, this, [this, i] { select(i); });
        m_buttons.append(b);
    }
    applyState();
}

void HomeFilterView::applyState()
{
    // Button i shows entry i of the state, and select gets the same index, so the state's list
    // needs an entry for each button.
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setTitle(m_state.datas().at(i).title());
        m_buttons[i]->setSelected(m_state.isSelected(i));
    }
}

void HomeFilterView::select(int index)
{
    if (index == 0) {
        // The state is toggled first, and the branches below act on its new value.
        m_state.toggleDropdown();
        if (!m_state.dropdownShown()) {
            m_productView->hide();
            m_productView->setParent(this);
        } else if (m_table && m_table->parentWidget()) {
            // Changing the parent hides a widget in Qt, so show has to come after it; raise then
            // puts the grid above its new siblings, the table among them.
            m_productView->setParent(m_table->parentWidget());
            m_productView->clearMask(); // the bar clips its children; over the list the whole grid shows
            placeDropdown(m_table->contentOffset().y());
            m_productView->show();
            m_productView->raise();
        } else {
            // Takes back the toggle made above, so the state doesn't report an open dropdown while
            // the grid is hidden.
            m_state.toggleDropdown(); // no table to hang it under
        }
    } else {
        m_state.toggleSort(index);
    }
    applyState();
    // This also runs when the dropdown was merely opened or closed, so the receiver may get the
    // same filter again.
    if (filterBlock)
        filterBlock(currentFilter());
}

void HomeFilterView::chooseCategory(const QuotationCategoryModel &category)
{
    m_state.chooseCategory(category);
    m_productView->hide();
    m_productView->setParent(this);
    applyState();
    if (filterBlock)
        filterBlock(currentFilter());
}

void HomeFilterView::bindTable(TableView *table)
{
    m_table = table;
    // Each call adds another connection, so a table should be bound once.
    connect(table, &ScrollView::contentOffsetChanged, this, [this](QPointF) { followTable(); });
}

void HomeFilterView::placeDropdown(double offsetY)
{
    // The mapping below requires the table's parent to be an ancestor of the bar.
    if (!m_table)
        return;
    // The bar's place in the table's parent: the header scrolls it up until it pins.
    const QPoint bar = mapTo(m_table->parentWidget(), QPoint(0, 0));
    // The bar's mapped position already contains the scrolling, so the offset itself isn't needed.
    Q_UNUSED(offsetY);
    // A bar at y = 200 puts the grid at 256, right under its height of 56.
    m_productView->move(bar.x(), bar.y() + height());
}

void HomeFilterView::followTable()
{
    if (!m_state.dropdownShown() || !m_table)
        return;
    const double y = m_table->contentOffset().y();
    const QWidget *header = m_table->tableHeaderView();
    const double h = header ? header->height() : 0;
    // With a header 400 high the grid is placed again for offsets below 410 and stays where it was
    // last put from there on. A table without a header counts as height 0.
    if (y < h + 10)
        placeDropdown(y);
}
