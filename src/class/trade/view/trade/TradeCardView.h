#pragma once

#include "base/view/BaseView.h"
#include "class/account/manager/AccountManagerDelegate.h"

#include <functional>

class AccountManager;
class KitButton;
class OnScreenRefresh;
class QLabel;
class TitleValueLabelImageView;

// The header of the Trade tab: the current account's equity, floating profit, margin, free margin and margin
// level as the account manager announces them, each with its explanation, and the deposit button.
class TradeCardView : public BaseView, public AccountManagerDelegate
{
    Q_OBJECT
public:
    // manager may be nullptr (no account manager installed): every figure reads "--".
    explicit TradeCardView(AccountManager *manager, QWidget *parent = nullptr);
    ~TradeCardView() override;

    // The card's height; taller only where a language's figures cannot fit it with their gaps closed up.
    static constexpr int kHeight = 200;

    // Runs when the deposit button is tapped.
    std::function<void()> depositAction;

    QLabel *equityLabel() const;
    QLabel *profitLabel() const;
    QLabel *marginLabel() const;
    QLabel *freeMarginLabel() const;
    QLabel *marginLevelLabel() const;
    KitButton *depositButton() const { return m_depositButton; }
    // The question-mark picture of each figure, in card order.
    QList<QWidget *> explanationIcons() const;

    void refreshCapital();

    void accountListDidChange() override {}
    void accountStateDidChange() override {}
    void identityInfoDidChange() override {}
    // Every tick changes the capital: the card shows it once per frame, and while on screen only.
    void capitalDidChange(const std::optional<CapitalModel> &) override;
    void positionsDidChange(const QList<PositionModel> &) override {}
    void positionDidUpdate(const PositionModel &) override {}

private:
    void setupUI();
    TitleValueLabelImageView *makeFigure(const QString &titleKey, bool large, const QString &sheetTitleKey,
                                         const QString &sheetTextKey);

    AccountManager *m_manager;
    QWidget *m_backgroundImageView = nullptr;
    TitleValueLabelImageView *m_equityView = nullptr;
    TitleValueLabelImageView *m_profitView = nullptr;
    TitleValueLabelImageView *m_marginView = nullptr;
    TitleValueLabelImageView *m_freeMarginView = nullptr;
    TitleValueLabelImageView *m_marginLevelView = nullptr;
    KitButton *m_depositButton = nullptr;
    OnScreenRefresh *m_onScreen = nullptr;
};
