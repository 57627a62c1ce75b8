#pragma once

#include "pages/base/get/BaseGetPageController.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace lumen {

class DragScroll;
class ModuleContext;

// The paged list of one controller: pull down to reload from page 1, pull up (or scroll near the end) for the next
// page, and the page state deciding between nothing (loading), the rows and the no-data view. The first page loads
// when the list is first shown; a list kept in a tab does not load again.
class RefreshWidget : public QWidget
{
    Q_OBJECT
public:
    using RowBuilder = std::function<QList<QWidget *>()>;

    RefreshWidget(ModuleContext *context, BaseGetPageController *controller, bool enablePullUp,
                  QWidget *parent = nullptr);

    // A pull-up list with an optional header over rows made by the builder.
    static RefreshWidget *paged(ModuleContext *context, BaseGetPageController *controller, RowBuilder builder,
                                QWidget *header = nullptr, int spacing = 0, const QMargins &margins = {});

    // The rows of the current state, made anew on every controller update; spacing between rows.
    void setRowBuilder(RowBuilder builder, int spacing = 0, const QMargins &margins = {});
    // Or the page hands the rows over itself (the list owns them); they show while the state is content.
    void setRows(const QList<QWidget *> &rows);
    void setRowLayout(int spacing, const QMargins &margins);
    // The first load; on first show at the latest.
    void start();
    // A view above the rows, kept in every page state.
    void setHeader(QWidget *header);

    RefreshState *refreshState() const { return m_state; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // The rows on show; empty while loading and when the no-data view shows.
    QList<QWidget *> rows() const { return m_rows; }
    bool showsNoData() const;
    // The text under the rows (more to load, loading, no more data, failed); empty while it is hidden.
    QString footerText() const;
    // Draws the controller's state again (rows made anew by the builder).
    void redraw() { rebuild(); }
    // Both gestures, as a drag of the list would end them.
    void pullDown();
    void pullUp();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    void replaceRows(const QList<QWidget *> &rows);
    void showState();
    void dragMoved(int pulled);
    void dragReleased(int pulled);
    bool canLoadMore() const;

    ModuleContext *m_context;
    QPointer<BaseGetPageController> m_controller;
    bool m_enablePullUp;
    bool m_started = false;
    RefreshState *m_state;
    QScrollArea *m_scroll;
    QWidget *m_rowsBox;
    QVBoxLayout *m_list;
    QLabel *m_headerLabel;
    QLabel *m_footerLabel;
    QWidget *m_header = nullptr;
    QWidget *m_noData = nullptr;
    QList<QWidget *> m_rows;
    RowBuilder m_builder;
    int m_spacing = 0;
    QMargins m_margins;
    DragScroll *m_drag = nullptr;
};

} // namespace lumen
