#pragma once

#include "base/view/BaseView.h"
#include <QList>
#include <QPixmap>
#include <QStringList>

class FormCell;
class QLabel;

// A small table of texts: equal-width cells, each row as tall as its tallest wrapped text, in a rounded frame
// with hairline grid lines. Callers set datas and viewWidth, then call measure, buildViews and drawGrid.
class FormView : public BaseView
{
    Q_OBJECT
public:
    explicit FormView(QWidget *parent = nullptr);

    QList<QStringList> datas;
    double viewWidth = 0;

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    double itemWidth() const { return m_itemWidth; }
    const QList<double> &itemHeights() const { return m_itemHeights; }
    QLabel *backgroundImageView() const { return m_backgroundImageView; }
    const QList<FormCell *> &cells() const { return m_cells; }

    void measure();
    void buildViews();
    void drawGrid();

    // Height of a cell showing text in a column itemWidth wide: wrapped text + 17, at least 50.
    static double cellHeight(const QString &text, double itemWidth);

private:
    int m_rows = 0;
    int m_columns = 0;
    double m_itemWidth = 0;
    QList<double> m_itemHeights;
    QLabel *m_backgroundImageView = nullptr;
    QWidget *m_collection = nullptr;
    QList<FormCell *> m_cells;
};
