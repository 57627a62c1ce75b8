#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/community/model/ProfitPostModel.h"

#include <optional>

class ImageView;
class KitButton;
class KitView;
class QLabel;
class TitleValueLabelView;

// One profit post as a card: avatar and nickname, the deal over the prices, the profit, the close time and a
// "Copy" button that opens the symbol's page.
class ProfitPostCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kHeight = 168;

    explicit ProfitPostCell(const QString &reuseIdentifier = QStringLiteral("ProfitPostCell"),
                            QWidget *parent = nullptr);

    const std::optional<ProfitPostModel> &model() const { return m_model; }
    // Fills the card; none leaves it as it was.
    void setModel(const std::optional<ProfitPostModel> &model);

    QLabel *nickNameL() const { return m_nickNameL; }
    TitleValueLabelView *contentV() const { return m_contentV; }
    TitleValueLabelView *profitV() const { return m_profitV; }
    QLabel *timeL() const { return m_timeL; }
    KitButton *copyB() const { return m_copyB; }
    ImageView *avatarImageV() const { return m_avatarImageV; }

protected:
    void setupUI() override;

private:
    std::optional<ProfitPostModel> m_model;
    KitView *m_container = nullptr;
    ImageView *m_avatarImageV = nullptr;
    QLabel *m_nickNameL = nullptr;
    TitleValueLabelView *m_contentV = nullptr;
    TitleValueLabelView *m_profitV = nullptr;
    QWidget *m_line = nullptr;
    QLabel *m_timeL = nullptr;
    KitButton *m_copyB = nullptr;
};
