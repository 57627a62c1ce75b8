#pragma once

#include <QWidget>

// The page a tab shows until its feature screen is built: a navigation bar with the tab's title, nothing else.
class TabPlaceholderScreen : public QWidget
{
    Q_OBJECT
public:
    explicit TabPlaceholderScreen(const QString &title, QWidget *parent = nullptr);

    QString title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
};
