#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class NavigationItem;
class QLabel;

struct NavigationBarAppearance
{
    QColor backgroundColor = Qt::white;
    QColor titleColor = Qt::black;
    bool shadowHidden = false;
};

// The bar of a navigation controller: the status-bar band, then a 44-point row with the top screen's left item,
// title (or title view) and right item.
class NavigationBar : public QWidget
{
    Q_OBJECT
public:
    explicit NavigationBar(QWidget *parent = nullptr);

    static double statusBarHeight();
    static double barHeight();

    NavigationBarAppearance standardAppearance() const { return m_standard; }
    void setStandardAppearance(const NavigationBarAppearance &a);
    NavigationBarAppearance scrollEdgeAppearance() const { return m_scrollEdge; }
    void setScrollEdgeAppearance(const NavigationBarAppearance &a) { m_scrollEdge = a; }

    // Shows the item of the top screen; back is the back button to use when the item has no left item.
    void setItem(NavigationItem *item, QWidget *back);
    NavigationItem *item() const { return m_item; }
    QWidget *shownLeftItem() const { return m_shownLeft; }
    QWidget *shownTitleView() const { return m_shownTitleView; }
    void relayout();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    NavigationBarAppearance m_standard;
    NavigationBarAppearance m_scrollEdge;
    QPointer<NavigationItem> m_item;
    QPointer<QWidget> m_shownLeft;
    QPointer<QWidget> m_shownRight;
    QPointer<QWidget> m_shownTitleView;
    QLabel *m_titleLabel;
};
