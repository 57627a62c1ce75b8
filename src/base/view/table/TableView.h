#pragma once

#include "base/model/IndexPath.h"
#include "base/view/scroll/ScrollView.h"
#include "extension/ui/Palette.h"

#include <QColor>
#include <QHash>
#include <QMarginsF>
#include <QPointer>

#include <functional>
#include <vector>

class TableView;
class TableViewCell;
class TableViewHeaderFooterView;

class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView *) { return 1; }
    virtual int numberOfRows(TableView *table, int section) = 0;
    virtual TableViewCell *cellForRow(TableView *table, IndexPath indexPath) = 0;
};

class TableViewDelegate
{
public:
    virtual ~TableViewDelegate() = default;
    // A negative height means the table's row height.
    virtual double heightForRow(TableView *, IndexPath) { return -1; }
    virtual double heightForHeader(TableView *, int) { return 0; }
    virtual double heightForFooter(TableView *, int) { return 0; }
    virtual QWidget *viewForHeader(TableView *, int) { return nullptr; }
    virtual QWidget *viewForFooter(TableView *, int) { return nullptr; }
    virtual void didSelectRow(TableView *, IndexPath) {}
    virtual void scrollViewDidScroll(ScrollView *) {}
};

// A list of rows in sections, with section headers and footers, a table header and footer view, separators and
// cell reuse by identifier. In the plain style the header of a section on screen stays at the top of the visible
// rows, over them, until the end of its section pushes it up; grouped headers scroll with their rows. A plain header
// that fills nothing itself is drawn on the table's background, so no row shows through it. Only the rows on
// screen (plus a margin) have cells: rows that scroll away give their cells back to the reuse pool, rows that come on
// screen ask the data source, so a long list costs what a screen of it costs.
class TableView : public ScrollView
{
    Q_OBJECT
public:
    enum class Style { Plain, Grouped };
    enum class SeparatorStyle { None, SingleLine };

    explicit TableView(Style style = Style::Plain, QWidget *parent = nullptr);
    ~TableView() override;

    Style style() const { return m_style; }
    void setDataSource(TableViewDataSource *ds) { m_dataSource = ds; }
    void setDelegate(TableViewDelegate *d) { m_delegate = d; }
    TableViewDataSource *dataSource() const { return m_dataSource; }
    TableViewDelegate *delegate() const { return m_delegate; }

    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double h) { m_rowHeight = h; }
    SeparatorStyle separatorStyle() const { return m_separatorStyle; }
    void setSeparatorStyle(SeparatorStyle s) { m_separatorStyle = s; }
    void setSeparatorColor(const QColor &c) { m_separatorColor = c; }
    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorInset(QMarginsF inset) { m_separatorInset = inset; }
    QMarginsF separatorInset() const { return m_separatorInset; }
    void setSectionHeaderTopPadding(double p) { m_sectionHeaderTopPadding = p; }
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &c);

    QWidget *tableHeaderView() const { return m_tableHeader; }
    void setTableHeaderView(QWidget *view);
    QWidget *tableFooterView() const { return m_tableFooter; }
    void setTableFooterView(QWidget *view);

    // Cell classes by reuse identifier (by convention the class name).
    template <typename T>
    void registerCell(const QString &identifier = QString::fromLatin1(T::staticMetaObject.className()))
    {
        m_factories[identifier] = [identifier] {
            auto *c = new T();
            c->setReuseIdentifier(identifier);
            return static_cast<QWidget *>(c);
        };
    }
    bool isRegistered(const QString &identifier) const { return m_factories.contains(identifier); }
    // A free cell (or header/footer view) of that identifier, or a new one; nullptr when none is registered.
    TableViewCell *dequeueReusableCell(const QString &identifier);
    TableViewHeaderFooterView *dequeueReusableHeaderFooterView(const QString &identifier);

    void reloadData();
    // Asks the data source again for these rows only (those on screen); their heights are kept.
    void reloadRows(const std::vector<IndexPath> &indexPaths);
    // The data source gained rows at these places (indexes as they are after the change): only they are asked
    // for their heights and cells; the other rows keep theirs.
    void insertRows(std::vector<IndexPath> indexPaths);
    // The data source lost the rows at these places (indexes as they were before the change); the others keep
    // their cells and heights.
    void deleteRows(std::vector<IndexPath> indexPaths);
    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRows(int section) const;
    // The cell of a row on screen, or nullptr.
    TableViewCell *cellForRow(IndexPath indexPath) const;
    QRectF rectForRow(IndexPath indexPath) const;
    // The cells of the rows on screen (and in the margin), in row order.
    std::vector<TableViewCell *> visibleCells() const;
    // Room kept filled above and below the visible rows, in points.
    static constexpr double kPrefetchMargin = 200;
    // Taps the row as a finger would (the delegate hears it).
    void selectRow(IndexPath indexPath);

protected:
    void resizeEvent(QResizeEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row
    {
        QPointer<TableViewCell> cell;
        QRectF frame;
        // Asked of the delegate when the row came, and again on reloads and new widths.
        double height = -1;
    };
    struct Section
    {
        QPointer<QWidget> header, footer;
        QRectF headerFrame, footerFrame;
        std::vector<Row> rows;
    };
    class Separators;
    class HeaderBackground;
    void relayout(bool askHeights = true);
    // Gives off-screen rows' cells back and fills the rows that came on screen.
    void layoutVisibleRows();
    void recycle(Row &row);
    void place(Row &row, IndexPath indexPath);
    void pinSectionHeaders();

    Style m_style;
    TableViewDataSource *m_dataSource = nullptr;
    TableViewDelegate *m_delegate = nullptr;
    double m_rowHeight = 44;
    SeparatorStyle m_separatorStyle = SeparatorStyle::SingleLine;
    QColor m_separatorColor = Palette::separator();
    QMarginsF m_separatorInset = QMarginsF(15, 0, 0, 0);
    double m_sectionHeaderTopPadding = 0;
    QColor m_background;
    QPointer<QWidget> m_tableHeader;
    QPointer<QWidget> m_tableFooter;
    QHash<QString, std::function<QWidget *()>> m_factories;
    QHash<QString, std::vector<QPointer<QWidget>>> m_reusePool;
    std::vector<Section> m_sections;
    Separators *m_separators;
    HeaderBackground *m_headerBackground;
    QPointer<QWidget> m_pressed;
    QPointF m_pressAt;
    // Cells without a reuse identifier that left the screen: dropped at the next reload unless handed back.
    std::vector<QPointer<QWidget>> m_unreusable;
};
