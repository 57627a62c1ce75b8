#pragma once

#include "class/follow/model/FollowFilterType.h"

// The master filter's four buttons: the category (with its dropdown) and three sorts of which at most one is on.
class HomeFilterState
{
public:
    HomeFilterState();

    const QList<FollowFilterType> &datas() const { return m_datas; }
    // A sort button (1 time, 2 profit, 3 copiers): turns it on and the others off, or turns it off again.
    void toggleSort(int index);
    // The category button: opens the dropdown, or closes it without a change.
    void toggleDropdown() { m_dropdownShown = !m_dropdownShown; }
    // A category chosen in the dropdown: it becomes the first button's and the dropdown closes.
    void chooseCategory(const QuotationCategoryModel &category);
    bool dropdownShown() const { return m_dropdownShown; }
    // Button i shows selected: a sort while on, the category while the dropdown is open or a category other than
    // "All" is chosen.
    bool isSelected(int index) const;
    FollowFilterType::Request currentFilter() const { return FollowFilterType::request(m_datas); }

private:
    QList<FollowFilterType> m_datas;
    bool m_dropdownShown = false;
};
