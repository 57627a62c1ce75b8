#pragma once

#include <QList>
#include <QScrollArea>

class QLabel;
class QVBoxLayout;

namespace lumen {

class ModuleContext;
class PagedListController;

// The pull-to-refresh list of a paged controller: an optional header, then by page state the rows (content),
// nothing (loading) or the no-data view (empty, error). Dragging down at the top reloads page 1; reaching the end
// (scrolling, or dragging up at the bottom) loads the next page when pull-up is on.
class RefreshList : public QScrollArea
{
    Q_OBJECT
public:
    RefreshList(ModuleContext *context, PagedListController *controller, bool enablePullUp, QWidget *header = nullptr,
                QWidget *parent = nullptr);

    // The first load; once per list.
    void start();
    // Replaces the rows (the list owns them) and draws the controller's page state.
    void setRows(const QList<QWidget *> &rows);
    // Draws the page state again with the rows as they are.
    void sync();
    int rowCount() const { return int(m_rows.size()); }
    QWidget *row(int index) const { return m_rows.value(index); }
    bool showsNoData() const;
    QString footerText() const;
    void setRowSpacing(int spacing);
    void setRowMargins(int left, int right);

    static constexpr int pullDistance = 60;
    // A drag over the list: where it started, and how far down (positive) or up it went.
    void beginDrag();
    void endDrag(int drag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void maybeLoadMore();

    ModuleContext *m_context;
    PagedListController *m_controller;
    bool m_enablePullUp;
    bool m_started = false;
    QLabel *m_refreshing;
    QWidget *m_rowsBox;
    QVBoxLayout *m_rowsLayout;
    QWidget *m_noData;
    QLabel *m_noDataText;
    QLabel *m_footer;
    QList<QWidget *> m_rows;
    int m_pressY = -1;
    bool m_pressAtTop = false;
    bool m_pressAtBottom = false;
};

} // namespace lumen
