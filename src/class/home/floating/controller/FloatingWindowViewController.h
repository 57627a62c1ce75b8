#pragma once

#include "base/controller/BaseNormalPagingViewController.h"
#include "class/quotation/model/QuotationCategoryModel.h"

#include <QList>
#include <QStringList>

class FloatingWindowListViewController;
class FloatingWindowManager;
class QuotationManager;

// The picker of symbols that get a floating window: the watch list, then one page per symbol category.
class FloatingWindowViewController : public BaseNormalPagingViewController
{
    Q_OBJECT
public:
    explicit FloatingWindowViewController(QWidget *parent = nullptr);
    FloatingWindowViewController(FloatingWindowManager &floating, QuotationManager &quotation,
                                 QWidget *parent = nullptr);

    QList<QuotationCategoryModel> categories;
    FloatingWindowListViewController *watchlist;
    QStringList categoriesName;
    QList<FloatingWindowListViewController *> symbollist;

    void reloadData();

protected:
    void viewDidLoad() override;

private:
    void watchListChanged();

    FloatingWindowManager &m_floating;
    QuotationManager &m_quotation;
    // The categories have been answered (reloadData ran): a later watch list may build the pages.
    bool m_categoriesAnswered = false;
};
