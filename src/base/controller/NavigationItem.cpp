#include "NavigationItem.h"

namespace {
// An item no bar took (it has no parent) belongs to nobody but its navigation item: replaced, it goes, as it would
// with its screen. Later, as the replaced item may be the button whose tap replaces it.
void replace(QPointer<QWidget> &slot, QWidget *item)
{
    if (slot && slot != item && !slot->parentWidget())
        slot->deleteLater();
    slot = item;
}
} // namespace

void NavigationItem::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged(title);
}

void NavigationItem::setTitleView(QWidget *view)
{
    replace(m_titleView, view);
    Q_EMIT itemsChanged();
}

void NavigationItem::setLeftBarButtonItem(QWidget *item)
{
    replace(m_left, item);
    Q_EMIT itemsChanged();
}

void NavigationItem::setRightBarButtonItem(QWidget *item)
{
    replace(m_right, item);
    Q_EMIT itemsChanged();
}
