#pragma once

#include "base/view/BaseView.h"
#include "class/community/model/ProfitRankingModel.h"

#include <optional>

class ImageView;
class QLabel;

// The bar at the bottom of the ranking with the viewing user's own entry of the day shown.
class ProfitRankingBottomView : public BaseView
{
    Q_OBJECT
public:
    static constexpr int kHeight = 70;

    explicit ProfitRankingBottomView(QWidget *parent = nullptr);

    const std::optional<ProfitRankingListModel> &model() const { return m_model; }
    // Fills the bar; none empties it (a day the user is not ranked on).
    void setModel(const std::optional<ProfitRankingListModel> &model);

    QLabel *rankLabel() const { return m_rankLabel; }
    QLabel *nickNameLabel() const { return m_nickNameLabel; }
    QLabel *profitLabel() const { return m_profitLabel; }
    ImageView *avatarImageView() const { return m_avatarImageView; }

private:
    std::optional<ProfitRankingListModel> m_model;
    QLabel *m_profitLabel = nullptr;
    QLabel *m_nickNameLabel = nullptr;
    QLabel *m_rankLabel = nullptr;
    ImageView *m_avatarImageView = nullptr;
};
