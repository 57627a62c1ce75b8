#pragma once

#include "pages/ui/paged/RewardPage.h"

#include <array>

class QLabel;

namespace lumen {

// The five cashback rule texts of the server text "bonusRule" on a blue page: a banner, then a white card.
class CashbackRulePage : public RewardPage
{
    Q_OBJECT
public:
    explicit CashbackRulePage(ModuleContext *context, QWidget *parent = nullptr);
    const std::array<QString, 5> &rules() const { return m_rules; }

protected:
    void render() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void getRule();

    std::array<QString, 5> m_rules;
    std::array<QLabel *, 5> m_labels{};
};

} // namespace lumen
