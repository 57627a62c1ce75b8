#pragma once

#include "base/cell/BaseCollectionViewCell.h"
#include "class/account/manager/AccountManagerDelegate.h"

#include <array>

class KitButton;
class QLabel;
class TitleValueLabelImageView;

// The Me tab's account card: equity, profit, margin level and cash bonus of the current account, redrawn on every
// capital notice of the account manager; an eye hides the figures; the title says whether the first deposit is
// made, and the question mark and the bonus figure open the cash-bonus rule.
class UserInfoCardNormalCell : public BaseCollectionViewCell, public AccountManagerDelegate
{
    Q_OBJECT
public:
    explicit UserInfoCardNormalCell(QWidget *parent = nullptr);
    ~UserInfoCardNormalCell() override;

    bool firstDeposit() const { return m_firstDeposit; }
    void setFirstDeposit(bool firstDeposit);
    void updateTitle();
    void updateFigures();

    QLabel *titleLabel() const { return m_titleLabel; }
    KitButton *questionButton() const { return m_questionButton; }
    KitButton *eyeButton() const { return m_eyeButton; }
    // Equity, profit, margin level, bonus.
    std::array<QString, 4> figureTexts() const;
    QWidget *cashBonusView() const;

    // What the two rule entries do (show tables or not); the user centre opens the rule page.
    std::function<void(bool showTables)> showCashBonusRule;

    void accountListDidChange() override {}
    void accountStateDidChange() override {}
    void identityInfoDidChange() override {}
    void capitalDidChange(const std::optional<CapitalModel> &) override { updateFigures(); }
    void positionsDidChange(const QList<PositionModel> &) override {}
    void positionDidUpdate(const PositionModel &) override {}

protected:
    void setupUI() override;

private:
    QLabel *m_backgroundImageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    KitButton *m_questionButton = nullptr;
    KitButton *m_eyeButton = nullptr;
    std::array<TitleValueLabelImageView *, 4> m_views{};
    bool m_firstDeposit = false;
};
