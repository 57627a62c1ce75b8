#include "NavigationItem.h"

void NavigationItem::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged(title);
}

void NavigationItem::setTitleView(QWidget *view)
{
    m_titleView = view;
    Q_EMIT itemsChanged();
}

void NavigationItem::setLeftBarButtonItem(QWidget *item)
{
    m_left = item;
    Q_EMIT itemsChanged();
}

void NavigationItem::setRightBarButtonItem(QWidget *item)
{
    m_right = item;
    Q_EMIT itemsChanged();
}
