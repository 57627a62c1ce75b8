#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/community/model/ProfitRankingModel.h"

#include <optional>

class ImageView;
class KitView;
class QLabel;

// One ranked user: the place (a medal for the first three), avatar, name, the day's profit and the reward points.
class ProfitRankingCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit ProfitRankingCell(const QString &reuseIdentifier = QStringLiteral("ProfitRankingCell"),
                               QWidget *parent = nullptr);

    const std::optional<ProfitRankingListModel> &model() const { return m_model; }
    // Fills the row; none leaves it as it was.
    void setModel(const std::optional<ProfitRankingListModel> &model);
    int index() const { return m_index; }

    KitView *container() const { return m_container; }
    KitView *rankBackgroundView() const { return m_rankBackgroundView; }
    QLabel *rankLabel() const { return m_rankLabel; }
    ImageView *avatarImageView() const { return m_avatarImageView; }
    QLabel *nickNameLabel() const { return m_nickNameLabel; }
    QLabel *profitLabel() const { return m_profitLabel; }
    QLabel *bonusLabel() const { return m_bonusLabel; }

protected:
    void setupUI() override;

private:
    void updateRankStyle();

    std::optional<ProfitRankingListModel> m_model;
    KitView *m_container = nullptr;
    KitView *m_rankBackgroundView = nullptr;
    QLabel *m_rankLabel = nullptr;
    ImageView *m_avatarImageView = nullptr;
    QLabel *m_nickNameLabel = nullptr;
    QLabel *m_profitLabel = nullptr;
    QLabel *m_bonusLabel = nullptr;
    int m_index = -1;
};
