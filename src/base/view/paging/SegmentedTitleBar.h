#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class SegmentedTitleBar;
class PagingListContainerView;

// What a title bar shows: the titles with their colours and fonts, and how the items are spaced.
struct SegmentedTitleDataSource
{
    QStringList titles;
    QColor titleNormalColor;
    QColor titleSelectedColor;
    QFont titleNormalFont;
    std::optional<QFont> titleSelectedFont;
    bool titleZoomEnabled = false;
    bool itemSpacingAverageEnabled = false;
};

class SegmentedTitleBarDelegate
{
public:
    virtual ~SegmentedTitleBarDelegate() = default;
    virtual bool canClickItemAt(SegmentedTitleBar *, int) { return true; }
    // Every selection: each tap on a title (the selected one included) and each page change of the linked list
    // container.
    virtual void didSelectedItemAt(SegmentedTitleBar *bar, int index) = 0;
};

// A row of titles from the left with a short line under the selected one. Linked to a list container, a tap
// pages the container and paging selects the title. Titles are never cut: when they do not fit the bar's width, a
// scrolling bar (scrollEnabled) scrolls (a drag or the wheel; a selected title scrolls into view), any other bar
// narrows its spacing and then shrinks its titles.
class SegmentedTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit SegmentedTitleBar(QWidget *parent = nullptr);

    SegmentedTitleDataSource dataSource;
    SegmentedTitleBarDelegate *delegate = nullptr;
    double itemSpacing = 20;
    bool scrollEnabled = false;
    bool isContentScrollViewClickTransitionAnimationEnabled = false;
    QColor indicatorColor;
    double indicatorWidth = 11;
    double indicatorHeight = 4;
    double indicatorCornerRadius = 2;
    QColor backgroundColor = Qt::white;

    void setListContainer(PagingListContainerView *container);
    PagingListContainerView *listContainer() const { return m_container; }
    int selectedIndex() const { return m_selected; }
    int defaultSelectedIndex = 0;
    void reloadData();
    // Selects as a tap would (the delegate is told; a linked container pages).
    void selectItemAt(int index);
    // Selects without telling anyone (the container paged).
    void syncSelectedIndex(int index);
    QRectF itemFrame(int index) const;
    // The font a title is drawn in (the data source's, shrunk when the titles have to shrink to fit).
    QFont titleFont(int index) const;
    double contentOffset() const { return m_offset; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    struct Fit
    {
        double spacing;
        double scale;
    };
    Fit fit() const;
    double titleWidth(int index) const;
    double contentWidth() const;
    void scrollTo(double offset);
    void scrollToSelected();

    QPointer<PagingListContainerView> m_container;
    int m_selected = 0;
    double m_offset = 0;
    std::optional<QPointF> m_press;
    double m_pressOffset = 0;
    bool m_dragged = false;
};

// The bar of a paging screen (see SegmentedTitleBar): titles, delegate, an optional list container, colours,
// fonts, frame and the indicator's width, height and corner radius.
SegmentedTitleBar *makeSegmentedTitleBar(const QStringList &titles, SegmentedTitleBarDelegate *delegate,
                                         PagingListContainerView *listContainer, const QColor &normalColor,
                                         const QColor &selectedColor, const QFont &normalFont,
                                         const QFont &selectedFont, const QColor &indicatorColor, QRectF frame,
                                         double indicatorWidth, double indicatorHeight, double indicatorRadius,
                                         QWidget *parent = nullptr);
