/*
 * Loads the view before handing the screen itself out as the pager's list, and passes table
 * scrolling on to scrollBlock.
 */
#include "base/controller/BasePagingChildViewController.h"

QWidget *BasePagingChildViewController::listView()
{
    loadViewIfNeeded();
    return this;
}

void BasePagingChildViewController::scrollViewDidScroll(ScrollView *scrollView)
{
    if (scrollBlock)
        scrollBlock(scrollView);
}
