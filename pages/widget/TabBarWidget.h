#pragma once

#include <QStringList>
#include <QWidget>

namespace lumen {

// A page's tab strip: labels side by side, the selected one in the primary colour over a short rounded line.
class TabBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TabBarWidget(const QStringList &tabs, QWidget *parent = nullptr);
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    void setTabs(const QStringList &tabs);
    // The line under the selected tab: 18 long, 3 thick, centred under its label.
    QRect indicatorRect() const;
    QRect tabRect(int index) const;
    QSize sizeHint() const override;

Q_SIGNALS:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QFont labelFont(bool selected) const;
    void ensureVisible(int index);

    QStringList m_tabs;
    int m_current = 0;
    int m_offset = 0;
};

} // namespace lumen
