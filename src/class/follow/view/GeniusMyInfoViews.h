#pragma once

#include "base/view/BaseView.h"
#include "class/follow/model/GeniusInfoModel.h"

#include <array>
#include <functional>

class ImageTextView;
class TitleValueLabelView;

// The counts card of the user's master page: followers, copiers and posts.
class GeniusTranscationInfoView : public BaseView
{
    Q_OBJECT
public:
    static constexpr double kHeight = 126;
    explicit GeniusTranscationInfoView(const GeniusInfoModel &info, QWidget *parent = nullptr);
    TitleValueLabelView *cell(int index) const { return m_cells.at(index); }

private:
    std::array<TitleValueLabelView *, 3> m_cells{};
};

// The entries of the user's master page: the masters he follows, his orders, his previous records.
class GeniusActionInfoView : public BaseView
{
    Q_OBJECT
public:
    static constexpr double kHeight = 94;
    enum class Entry { following, orders, records };
    // open: what a tap on an entry opens.
    GeniusActionInfoView(std::function<void(Entry)> open, QWidget *parent = nullptr);
    ImageTextView *entry(Entry which) const { return m_entries.at(int(which)); }

private:
    std::array<ImageTextView *, 3> m_entries{};
};
