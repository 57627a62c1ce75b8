#pragma once

#include "class/quotation/model/QuotationCategoryModel.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;

// The symbol switcher over the detail page: a dimmed backdrop and a panel sliding in from the left with a search
// field, the categories and the symbols of the chosen category. Choosing a symbol hands it to the host.
class QuotationSelectView : public QWidget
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
    QListWidget *categoryTable() const { return m_categoryTable; }
    QListWidget *symbolTable() const { return m_symbolTable; }
    QListWidget *resultTable() const { return m_resultTable; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUI();
    void reloadLists();
    void search();
    void scrollToCurrent();
    void placePanel(double left);

    QString m_symbolCode;
    bool m_isLandscpace = false;
    QList<QuotationCategoryModel> m_datas;
    std::function<void(const QuotationSymbolModel &)> m_selectBlock;
    double m_leftContainerWidth = 268;
    double m_panelLeft = -268;
    QWidget *m_leftContainer = nullptr;
    QLineEdit *m_searchField = nullptr;
    QListWidget *m_categoryTable = nullptr;
    QListWidget *m_symbolTable = nullptr;
    QListWidget *m_resultTable = nullptr;
    QList<QuotationSymbolModel> m_result;
    int m_selectCategoryIndex = 0;
    int m_selectSymbolIndex = 0;
};
