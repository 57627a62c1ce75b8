#pragma once

#include <QString>

class QLineEdit;
class QRect;
class QWidget;
class TableView;
class TableViewDataSource;
class TableViewDelegate;

// A picker's search: a strip with a rounded search field laid over the top of the screen's list, and the plain list
// of results that covers the rest of it while a search runs (hidden until then). The screen owns the widgets; it
// reacts to the field's text itself.
class SearchListOverlay
{
public:
    static constexpr int stripHeight = 44;

    SearchListOverlay() = default;
    SearchListOverlay(QWidget *screen, const QString &placeholder, TableViewDataSource *source,
                      TableViewDelegate *delegate, const QString &cellId);

    QWidget *strip() const { return m_strip; }
    QLineEdit *field() const { return m_field; }
    TableView *results() const { return m_results; }
    // Places the strip over the top of the list's frame and the results under it.
    void layout(const QRect &listFrame) const;

private:
    QWidget *m_strip = nullptr;
    QLineEdit *m_field = nullptr;
    TableView *m_results = nullptr;
};
