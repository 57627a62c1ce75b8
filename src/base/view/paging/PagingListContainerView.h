#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class PanGesture;

// Lists side by side, one page each, paged by a sideways drag or from code.
class PagingListContainerView : public QWidget
{
    Q_OBJECT
public:
    explicit PagingListContainerView(QWidget *parent = nullptr);

    void setLists(const std::vector<QWidget *> &lists);
    int count() const { return int(m_lists.size()); }
    int currentIndex() const { return m_index; }
    void setCurrentIndex(int index, bool animated, bool notify = true);
    PanGesture *panGesture() const { return m_pan; }

Q_SIGNALS:
    void pageChanged(int index);
    // Another set of lists was handed in.
    void listsChanged();

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void place(double offsetX);

    std::vector<QPointer<QWidget>> m_lists;
    PanGesture *m_pan;
    int m_index = 0;
    double m_offset = 0;
};
