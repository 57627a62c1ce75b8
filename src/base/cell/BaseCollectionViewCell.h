#pragma once

#include <QWidget>

// The base of grid cells: subviews built once in setupUI, run by whoever makes the cell (setupIfNeeded).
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

protected:
    virtual void setupUI() {}

private:
    bool m_setUp = false;
};
