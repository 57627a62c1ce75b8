#pragma once

#include "pages/ui/paged/PagedRecords.h"

#include <QScrollArea>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace lumen {

class ModuleContext;

// The pull-to-refresh list of a paged controller: a fixed header, then by page state nothing (loading), the rows
// (content) or the no-data view (empty, error). Dragging down from the top reloads page 1; scrolling to the end
// loads the next page while more follow. The first page loads when the view is first shown.
class PagedListView : public QScrollArea
{
    Q_OBJECT
public:
    using FillRows = std::function<void(QVBoxLayout *rows)>;

    PagedListView(ModuleContext *context, PagedList *controller, FillRows fill, QWidget *header = nullptr,
                  int rowGap = 0, QWidget *parent = nullptr);

    PagedList *controller() const { return m_controller; }
    // The text under the rows: more to load, loading, no more data or a failed load.
    QString footerText() const;
    // Redraws from the controller's state (the controller's changes do it by themselves).
    void redraw();
    // Starts a pull-down reload, as the user's drag does.
    void pullToRefresh();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadMoreIfAtEnd();
    void setFooter(const QString &key);

    ModuleContext *m_context;
    PagedList *m_controller;
    FillRows m_fill;
    QWidget *m_rowsBox;
    QVBoxLayout *m_rows;
    QWidget *m_empty;
    QLabel *m_emptyText;
    QLabel *m_pullHint;
    QLabel *m_footer;
    QString m_footerKey;
    bool m_started = false;
    bool m_loadingMore = false;
    bool m_refreshing = false;
    int m_dragStartY = -1;
};

} // namespace lumen
