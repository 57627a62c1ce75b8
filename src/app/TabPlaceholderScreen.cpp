/*
 * Passes the given title to the navigation item and adds no content.
 */
#include "TabPlaceholderScreen.h"

TabPlaceholderScreen::TabPlaceholderScreen(const QString &title, QWidget *parent)
    : BaseViewController(parent)
{
    navigationItem()->setTitle(title);
}
