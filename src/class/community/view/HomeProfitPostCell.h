#pragma once

#include "base/cell/BaseCollectionViewCell.h"
#include "class/community/model/ProfitPostModel.h"

#include <optional>

class ImageView;
class QLabel;

// One line of the home ticker: the trader's avatar, the deal ("Buy EURUSD 0.01 lots"), the profit and an arrow.
class HomeProfitPostCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    explicit HomeProfitPostCell(QWidget *parent = nullptr);

    const std::optional<ProfitPostModel> &model() const { return m_model; }
    // Fills the line; none leaves it as it was.
    void setModel(const std::optional<ProfitPostModel> &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    ImageView *imageview() const { return m_imageview; }

protected:
    void setupUI() override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<ProfitPostModel> m_model;
    ImageView *m_imageview = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_amountLabel = nullptr;
    QLabel *m_rightArrow = nullptr;
};
