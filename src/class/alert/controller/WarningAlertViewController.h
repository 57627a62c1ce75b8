#pragma once

#include "base/controller/BaseNormalPagingViewController.h"
#include "class/quotation/model/QuotationCategoryModel.h"

#include <QList>
#include <QWidget>

class KitButton;
class ScrollView;

// One page of the alert symbol picker: the page's symbols as tiles, four to a row; a tile opens that symbol's
// alerts.
class WarningAlertListViewController : public QWidget, public PagingViewListViewDelegate
{
    Q_OBJECT
public:
    explicit WarningAlertListViewController(QWidget *parent = nullptr);

    const QList<QuotationSymbolModel> &symbols() const { return m_symbols; }
    void setSymbols(const QList<QuotationSymbolModel> &symbols);
    // Opens the alerts of the tapped symbol, handed over as the page holds it.
    std::function<void(const QuotationSymbolModel &)> selected;

    QWidget *listView() override { return this; }
    ScrollView *listScrollView() override { return m_collection; }
    void listViewDidScrollCallback(std::function<void(ScrollView *)> callback) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutTiles();

    ScrollView *m_collection = nullptr;
    QList<QuotationSymbolModel> m_symbols;
    QList<KitButton *> m_tiles;
};

// The alert symbol picker: the watch list and every market category as pages of tiles.
class WarningAlertViewController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    explicit WarningAlertViewController(QWidget *parent = nullptr);

    const QList<WarningAlertListViewController *> &pages() const { return m_pages; }

protected:
    void viewDidLoad() override;

private:
    void loadCategories();
    void setupPages();

    QList<QuotationCategoryModel> m_categories;
    QList<WarningAlertListViewController *> m_pages;
};
