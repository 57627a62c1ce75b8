#pragma once

#include "base/view/BaseView.h"
#include "class/follow/model/GeniusRankingModel.h"
#include "network/model/CommonTypes.h"

#include <array>
#include <optional>

class EdgeLabel;
class ImageView;
class QLabel;

// One place of the podium: the avatar framed in the place's medal colour, the name (with the crown for the
// first) and the period's return. A tap opens the master.
class GeniusRankingHeaderItemView : public BaseView
{
    Q_OBJECT
public:
    GeniusRankingHeaderItemView(int index, QWidget *parent = nullptr);

    void setModel(const GeniusRankingListModel &model);
    const std::optional<GeniusRankingListModel> &model() const { return m_model; }
    int index() const { return m_index; }
    ImageView *avatarImageView() const { return m_avatarImageView; }
    QLabel *nameLabel() const;
    EdgeLabel *profitLabel() const { return m_profitLabel; }

    // The period the podium shows, for the profile it opens.
    std::function<CommonRankingType()> period;

private:
    void makeName(const QString &name);

    std::optional<GeniusRankingListModel> m_model;
    int m_index = 0;
    ImageView *m_avatarImageView = nullptr;
    QWidget *m_nameRow = nullptr;
    QLabel *m_nameLabel = nullptr;
    EdgeLabel *m_profitLabel = nullptr;
};

// The first three masters of the ranking on a podium: first in the middle on the highest block, second on the
// left, third on the right.
class GeniusRankingHeaderView : public BaseView
{
    Q_OBJECT
public:
    explicit GeniusRankingHeaderView(QWidget *parent = nullptr);

    // Fills the places from the first three entries; a ranking of fewer changes nothing.
    void setModel(const GeniusRankingModel &model);
    CommonRankingType type = CommonRankingType::week;
    GeniusRankingHeaderItemView *place(int index) const { return m_places.at(index); }

    // The podium's height at the screen width: the first block, the place above it and the margin below.
    static double heightFor(double screenWidth);

private:
    std::array<GeniusRankingHeaderItemView *, 3> m_places{};
};
