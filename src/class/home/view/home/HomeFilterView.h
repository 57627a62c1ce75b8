#pragma once

#include "base/view/BaseView.h"
#include "base/view/collection/CollectionView.h"
#include "class/home/model/HomeFilterState.h"

#include <QPointer>

#include <functional>

class EdgeLabel;
class KitButton;
class TableView;

// One category chip of the dropdown.
class HomeFilterProductCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    void setModel(const QuotationCategoryModel &model);
    EdgeLabel *titleLabel() const { return m_titleLabel; }

protected:
    void setupUI() override;

private:
    EdgeLabel *m_titleLabel = nullptr;
};

// The category dropdown: "All" and the market's categories, four to a row.
class HomeFilterProductView : public BaseView, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT
public:
    explicit HomeFilterProductView(QWidget *parent = nullptr);
    QList<QuotationCategoryModel> categories;
    std::function<void(const QuotationCategoryModel &)> block;
    CollectionView *collection() const { return m_collection; }
    void loadCategories();

    int numberOfItems(CollectionView *, int) override { return int(categories.size()); }
    BaseCollectionViewCell *cellForItem(CollectionView *view, IndexPath indexPath) override;
    void didSelectItem(CollectionView *view, IndexPath indexPath) override;

private:
    CollectionView *m_collection = nullptr;
};

// The bar above the master orders: the category button with its dropdown and three sorts. Every tap reports the
// present choice.
class HomeFilterView : public BaseView
{
    Q_OBJECT
public:
    explicit HomeFilterView(QWidget *parent = nullptr);

    std::function<void(const FollowFilterType::Request &)> filterBlock;
    // The table whose header the bar follows while the dropdown is open.
    void bindTable(TableView *table);
    FollowFilterType::Request currentFilter() const { return m_state.currentFilter(); }
    const HomeFilterState &state() const { return m_state; }
    QList<KitButton *> buttons() const { return m_buttons; }
    HomeFilterProductView *productView() const { return m_productView; }
    void select(int index);
    void chooseCategory(const QuotationCategoryModel &category);

private:
    void applyState();
    void placeDropdown(double offsetY);
    void followTable();

    HomeFilterState m_state;
    QList<KitButton *> m_buttons;
    HomeFilterProductView *m_productView = nullptr;
    QPointer<TableView> m_table;
};
