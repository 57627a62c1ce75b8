#pragma once

#include "base/model/CommonSelectedModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPropertyAnimation;
class QScrollArea;
class CommonSelectedCell;

// A one-line, sideways-scrolling row of pill chips with one selected: a filter above a list.
class CommonSelectedView : public QWidget
{
    Q_OBJECT
public:
    explicit CommonSelectedView(const QRect &frame, QWidget *parent = nullptr);

    // Assigning does not redraw; the owner calls reloadData().
    QList<CommonSelectedModel> datas;
    std::function<void(const CommonSelectedModel &)> selectedBlock;

    void reloadData();
    void tapItem(int index);
    QScrollArea *collection() const { return m_collection; }
    QList<CommonSelectedCell *> cells() const { return m_cells; }

private:
    QPointer<QPropertyAnimation> m_scroll;
    QScrollArea *m_collection = nullptr;
    QWidget *m_content = nullptr;
    QList<CommonSelectedCell *> m_cells;
};
