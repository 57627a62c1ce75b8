#pragma once

#include "base/cell/BaseTableViewCell.h"

class QLabel;

// A settings row: the title on the left, a figure or text on the right. Its views are built by setupIfNeeded.
class BaseTextCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit BaseTextCell(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }

    QSize sizeHint() const override;

protected:
    void setupUI() override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Lays the row out; the subclasses move the edges and place their extra views.
    virtual void layoutRow();
    // Places the title from `left` and the content ending at `right`.
    void placeLabels(int left, int right);

    QColor rowBackground;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
};
