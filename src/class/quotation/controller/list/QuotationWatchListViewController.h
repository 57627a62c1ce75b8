#pragma once

#include "QuotationBaseListViewController.h"

#include <QElapsedTimer>
#include <QPointer>

#include <QLabel>

class PanGesture;

// The watch list: quote rows with an add line below, and an edit mode (set by the Markets tab) with keep/remove
// toggles and drag reordering; removed symbols leave the list when edit mode ends.
class QuotationWatchListViewController : public QuotationBaseListViewController
{
    Q_OBJECT
public:
    explicit QuotationWatchListViewController(QWidget *parent = nullptr);

    bool editFlag() const override { return QuotationBaseListViewController::editFlag(); }
    // Every assignment runs the change handling, also when the value stays.
    void setEditFlag(bool on) override;

    void getListData() override;
    void getWatchListFromCache();

    // The drag of the edit mode, as the long press drives it (points in table coordinates).
    void dragBegan(QPointF location);
    void dragChanged(QPointF location);
    void dragEnded();
    // A press may move this far (points) before the long press time and still start a drag.
    static constexpr double kPressSlop = 10;
    bool isDragging() const { return m_snapshot != nullptr; }
    // The edit rows' toggle handler for the row shown at that position.
    void setWatchFlag(int row, bool on);

    TableViewCell *cellForRow(TableView *table, IndexPath indexPath) override;
    double heightForHeader(TableView *table, int section) override;
    QWidget *viewForHeader(TableView *table, int section) override;
    double heightForFooter(TableView *table, int section) override;
    QWidget *viewForFooter(TableView *table, int section) override;

protected:
    void setupObservers() override;
    void setupTableView() override;
    void viewWillAppear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int rowAt(QPointF location) const;
    void reloadTable();
    void applyEditFlag();

    QPointer<QLabel> m_snapshot;
    int m_source = -1;
    void trackPress(bool on);
    void setPansEnabled(bool on);

    QTimer m_longPress;
    QPointF m_pressAt;
    QPointF m_pressGlobal;
    bool m_trackingPress = false;
    // The list's pans (and those of the screens around it), held still while a row is dragged.
    QList<QPointer<PanGesture>> m_heldPans;
};
