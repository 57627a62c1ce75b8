#pragma once

#include "class/deposit/model/DepositActivityModel.h"
#include "class/deposit/model/DepositChannelModel.h"

#include <functional>
#include <optional>

// The selection state of the first-deposit page: the current amount (a tier, or a bonus model for a typed amount),
// the current channel, the marks of the tiers and channels in the activity, and the bonus figures of the current
// amount. It sends nothing itself; the page gives it the effects to run.
class FirstDepositSelection
{
public:
    struct Effects
    {
        std::function<void()> loadChannelRate;
        // The deposit button follows the agreement box.
        std::function<void()> followBox;
        std::function<void(const FirstDepositNoviceModel &)> showBonus;
        std::function<void()> updateSections;
        std::function<void()> reload;
        std::function<void(const QString &)> toast;
    };

    Effects effects;
    std::optional<DepositActivityModel> info;
    std::optional<TransferInfoModel> transfer;

    const std::optional<FirstDepositNoviceModel> &currentModel() const { return m_currentModel; }
    const std::optional<DepositChannelModel> &currentChannel() const { return m_currentChannel; }
    // The amount setter: stores, asks for the rate, lets the button follow the box and shows the bonus figures.
    void setCurrentModel(std::optional<FirstDepositNoviceModel> model);

    void reloadDepositState();
    void calculateBonus(const QString &amount, bool isCustomAmount);
    void selectTier(int row);
    void selectChannel(int row);
    // The current channel, as the plain channel list's reply sets it; the marks of the activity stay.
    void setCurrentChannel(const DepositChannelModel &channel) { m_currentChannel = channel; }

    // The bonus model an amount earns (tier lookup, limited-time cap, then the channel's extra).
    FirstDepositNoviceModel bonusModel(const QString &amount) const;
    // The first activity channel marked selected; none when no channel is marked.
    std::optional<DepositChannelModel> markedChannel() const;

private:
    void run(const std::function<void()> &effect) const
    {
        if (effect)
            effect();
    }

    std::optional<FirstDepositNoviceModel> m_currentModel;
    std::optional<DepositChannelModel> m_currentChannel;
};
