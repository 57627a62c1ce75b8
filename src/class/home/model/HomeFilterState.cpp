/*
 * Keeps the filter bar's state in one list: entry 0 holds the category, the later entries hold
 * sorts. Taps change the list through toggleSort and chooseCategory, and currentFilter builds the
 * request from it.
 */
#include "HomeFilterState.h"

namespace {

bool sortOn(const FollowFilterType &f)
{
    if (const auto *t = std::get_if<FollowFilterType::Time>(&f.value))
        return t->selected;
    if (const auto *p = std::get_if<FollowFilterType::Profit>(&f.value))
        return p->selected;
    if (const auto *c = std::get_if<FollowFilterType::Follow>(&f.value))
        return c->selected;
    return false;
}

void setSort(FollowFilterType &f, bool on)
{
    // The Product alternative is skipped at compile time, so calling this on the category changes
    // nothing.
    std::visit(
        [on](auto &v) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, FollowFilterType::Product>)
                v.selected = on;
        },
        f.value);
}

} // namespace

HomeFilterState::HomeFilterState()
    : m_datas(FollowFilterType::initial())
{}

void HomeFilterState::toggleSort(int index)
{
    if (index < 1 || index >= m_datas.size())
        return;
    // With sort 1 on, toggling 2 turns 2 on and 1 off; toggling 2 again leaves no sort on.
    const bool wasOn = sortOn(m_datas.at(index));
    setSort(m_datas[index], !wasOn);
    if (!wasOn) {
        for (int i = 1; i < m_datas.size(); ++i) {
            if (i != index)
                setSort(m_datas[i], false);
        }
    }
}

void HomeFilterState::chooseCategory(const QuotationCategoryModel &category)
{
    m_datas[0] = FollowFilterType{FollowFilterType::Product{category}};
    m_dropdownShown = false;
}

bool HomeFilterState::isSelected(int index) const
{
    if (index == 0) {
        // std::get throws on another alternative, so entry 0 must remain a Product.
        const auto &product = std::get<FollowFilterType::Product>(m_datas.at(0).value);
        return m_dropdownShown || !product.category.categoryCode.isEmpty();
    }
    return index < m_datas.size() && sortOn(m_datas.at(index));
}
