#pragma once

#include <QWidget>

// The base of grid cells: subviews built once in setupUI, run by whoever makes the cell (setupIfNeeded). A grid
// view reuses a cell for other items under its reuse identifier (the class name by convention).
class BaseCollectionViewCell : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setupIfNeeded()
    {
        if (m_setUp)
            return;
        m_setUp = true;
        setupUI();
    }
    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString &id) { m_reuseIdentifier = id; }
    // Called before the grid hands the cell out for another item.
    virtual void prepareForReuse() {}

protected:
    virtual void setupUI() {}

private:
    bool m_setUp = false;
    QString m_reuseIdentifier;
};
