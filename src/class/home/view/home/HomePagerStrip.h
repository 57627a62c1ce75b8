#pragma once

#include <QPointF>
#include <QWidget>

#include <functional>

// A row of equal pages dragged sideways by hand: a release settles on the nearest page; a press that hardly moves
// is a tap at a content position. The banner carousel and the entrance row are made of it.
class HomePagerStrip : public QWidget
{
    Q_OBJECT
public:
    explicit HomePagerStrip(QWidget *parent = nullptr);

    // The widget that holds the pages; its children are placed by the owner in content coordinates.
    QWidget *content() const { return m_content; }
    // Page width (the step of one page) and the count of pages.
    void setPaging(double pageWidth, int pageCount);
    // The content's left edge at this position from the strip's left edge (the first page's inset).
    void setLeadingInset(double inset) { m_inset = inset; }
    double offset() const { return m_offset; }
    void setOffset(double offset);
    int currentPage() const;
    // A tap at a content position.
    std::function<void(QPointF contentPoint)> tapped;

Q_SIGNALS:
    void offsetChanged(double offset);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    QWidget *m_content = nullptr;
    double m_pageWidth = 0;
    int m_pageCount = 0;
    double m_inset = 0;
    double m_offset = 0;
    double m_pressOffset = 0;
    QPointF m_pressAt;
    bool m_pressed = false;
    bool m_dragged = false;
};
