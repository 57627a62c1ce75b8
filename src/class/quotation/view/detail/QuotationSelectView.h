#pragma once

#include "base/view/table/TableView.h"
#include "base/view/table/TableViewCell.h"
#include "class/quotation/model/QuotationCategoryModel.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QLabel;

// A row of the switcher: a title and, for symbols, the description under it.
class QuotationSelectCell : public TableViewCell
{
    Q_OBJECT
public:
    explicit QuotationSelectCell(const QString &reuseIdentifier = QStringLiteral("QuotationSelectCell"),
                                 QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subtitleLabel() const { return m_subtitleLabel; }
    // Rich texts; an empty subtitle centres the title alone.
    void setTexts(const QString &title, const QString &subtitle);

protected:
    void setupUI() override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
};

// The symbol switcher over the detail page: a dimmed backdrop and a panel sliding in from the left with a search
// field, the categories and the symbols of the chosen category. Choosing a symbol hands it to the host.
class QuotationSelectView : public QWidget, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    QuotationSelectView(const QString &symbolCode, bool isLandscpace, const QList<QuotationCategoryModel> &datas,
                        std::function<void(const QuotationSymbolModel &)> selectBlock, QWidget *parent = nullptr);

    void show(const QString &symbolCode);
    void hidden();

    int selectCategoryIndex() const { return m_selectCategoryIndex; }
    int selectSymbolIndex() const { return m_selectSymbolIndex; }
    QWidget *panel() const { return m_leftContainer; }
    QLineEdit *searchField() const { return m_searchField; }
    TableView *categoryTable() const { return m_categoryTable; }
    TableView *symbolTable() const { return m_symbolTable; }
    TableView *resultTable() const { return m_resultTable; }

    int numberOfRows(TableView *table, int section) override;
    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    void didSelectRow(TableView *table, IndexPath indexPath) override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUI();
    void reloadLists();
    void search();
    void scrollToCurrent();
    void scrollToMiddle(TableView *table, int row);
    void placePanel(double left);

    QString m_symbolCode;
    bool m_isLandscpace = false;
    QList<QuotationCategoryModel> m_datas;
    std::function<void(const QuotationSymbolModel &)> m_selectBlock;
    double m_leftContainerWidth = 268;
    double m_panelLeft = -268;
    QWidget *m_leftContainer = nullptr;
    QLineEdit *m_searchField = nullptr;
    TableView *m_categoryTable = nullptr;
    TableView *m_symbolTable = nullptr;
    TableView *m_resultTable = nullptr;
    QList<QuotationSymbolModel> m_result;
    int m_selectCategoryIndex = 0;
    int m_selectSymbolIndex = 0;
};
