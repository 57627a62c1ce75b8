#pragma once

// A child list that wants to know when its page becomes the selected page.
class PagingChildrenDelegate
{
public:
    virtual ~PagingChildrenDelegate() = default;
    virtual void pagingChildDidSelect() = 0;
};
