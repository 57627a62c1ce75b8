/*
 * Keeps the current amount, the current channel and the selected marks in the activity in step,
 * and tells the page what to refresh through optional callbacks. A tap tests amounts against
 * channel limits, moves the marks, stores the new choice through the setters and asks for a
 * reload. The current model and channel are copies of list entries, so a later change to an entry
 * in info does not reach them. Bonus figures depend on the current channel, so a new channel has
 * to be stored before the amount that goes with it.
 */
#include "FirstDepositSelection.h"

#include "class/deposit/model/DepositAmounts.h"
#include "extension/DecimalText.h"
#include "platform/Localization.h"

namespace {

// Empty texts and texts holding "null" count as 0, as in the decimal arithmetic; unreadable ones as 0 too.
Decimal value(const QString &text)
{
    if (text.isEmpty() || text.contains(QLatin1String("null")))
        return Decimal();
    const auto parsed = Decimal::parse(text);
    return parsed && !parsed->isNaN() ? *parsed : Decimal();
}

QString calc(const QString &a, DecimalOperation op, const QString &b)
{
    return decimalCalculate(a, op, b);
}

template <typename T> void markOnly(QList<T> &list, int row, bool T::*mark)
{
    // Writes every entry, so the old mark is cleared in the same pass; a row outside the list
    // would clear them all.
    for (int i = 0; i < list.size(); ++i)
        list[i].*mark = i == row;
}

} // namespace

void FirstDepositSelection::setCurrentModel(std::optional<FirstDepositNoviceModel> model)
{
    // Stored before the effects run, so a callback that reads currentModel sees the new amount.
    m_currentModel = std::move(model);
    run(effects.loadChannelRate);
    run(effects.followBox);
    // Passing false only reports the figures. Passing true would call this setter again and never
    // end.
    if (m_currentModel)
        calculateBonus(m_currentModel->money, false);
}

std::optional<DepositChannelModel> FirstDepositSelection::markedChannel() const
{
    if (!info)
        return std::nullopt;
    for (const DepositChannelModel &channel : info->payMethod) {
        if (channel.u_isselected)
            return channel;
    }
    return std::nullopt;
}

void FirstDepositSelection::reloadDepositState()
{
    if (!info)
        return;
    // Defaults are filled in only where nothing is chosen yet, so later calls leave the user's
    // choice alone and just reload. With no tiers the setter still runs, storing none and firing
    // its effects.
    if (!m_currentModel) {
        std::optional<FirstDepositNoviceModel> first;
        if (!info->depositBonus.isEmpty())
            first = info->depositBonus.first();
        setCurrentModel(first);
        if (!info->depositBonus.isEmpty())
            info->depositBonus.first().u_selected = true;
    }
    if (!m_currentChannel) {
        if (!info->payMethod.isEmpty())
            setCurrentChannel(info->payMethod.first());
        run(effects.updateSections);
        run(effects.loadChannelRate);
        run(effects.followBox);
        if (!info->payMethod.isEmpty())
            info->payMethod.first().u_isselected = true;
    }
    run(effects.reload);
}

FirstDepositNoviceModel FirstDepositSelection::bonusModel(const QString &amount) const
{
    FirstDepositNoviceModel model;
    model.money = amount;
    if (!info)
        return model;
    model.integral = calc(amount, DecimalOperation::multiply, info->integralFactor);
    QString cashBonus = QStringLiteral("0");
    QString cashback = QStringLiteral("0");
    const Decimal amountValue = value(amount);
    for (const FirstDepositNoviceModel &tier : info->depositBonus) {
        // Relies on the ascending order of tiers: the last one not above the amount wins. With
        // tiers at 10, 50 and 100, an amount of 70 earns the bonus of 50, exactly 50 does too, and
        // 5 earns 0.
        if (amountValue < value(tier.money))
            break;
        cashBonus = tier.cashBonus;
        cashback = tier.cashback;
    }
    if (!info->firstDeposit && info->limitedTimeActivityInfo) {
        const QString remaining = calc(info->limitedTimeActivityInfo->cashBonusLimit, DecimalOperation::subtract,
                                       info->limitedTimeActivityInfo->acquiredCashBonus);
        // The limited-time bonus cannot exceed what is left of its cap: with a limit of 100 and 95
        // acquired, a tier bonus of 8 becomes 5.
        if (value(cashBonus) > value(remaining))
            cashBonus = remaining;
    }
    // Added after the cap, so the channel's extra is not cut by it. A reward of 5 on an amount of
    // 200 adds 200 * 0.05 = 10.
    if (m_currentChannel && !m_currentChannel->rewardCashbonus.isEmpty()) {
        const QString rate =
            calc(m_currentChannel->rewardCashbonus, DecimalOperation::multiply, QStringLiteral("0.01"));
        cashBonus = calc(cashBonus, DecimalOperation::add, calc(amount, DecimalOperation::multiply, rate));
    }
    model.cashBonus = cashBonus;
    model.cashback = cashback;
    model.u_transfer = transfer;
    return model;
}

void FirstDepositSelection::calculateBonus(const QString &amount, bool isCustomAmount)
{
    if (!info)
        return;
    const FirstDepositNoviceModel bonus = bonusModel(amount);
    if (!isCustomAmount) {
        if (effects.showBonus)
            effects.showBonus(bonus);
        return;
    }
    // The amount may refer to the money inside the model replaced here, as it does when
    // selectChannel calls. The new model carries the same money, so the comparisons below still
    // use the same figure.
    setCurrentModel(bonus);

    bool matched = false;
    if (m_currentChannel && m_currentChannel->amountList) {
        DepositAmountListModel list = *m_currentChannel->amountList;
        list.u_currentIndex = -1;
        for (int i = 0; i < list.amountInUSD.size(); ++i) {
            // Compares parsed values, not spellings, and stops at the first match; without one the
            // index stays -1.
            if (value(list.amountInUSD.at(i)) == value(amount)) {
                list.u_currentIndex = i;
                break;
            }
        }
        matched = list.u_currentIndex >= 0;
        for (DepositChannelModel &channel : info->payMethod) {
            if (channel.id == m_currentChannel->id) {
                channel.amountList = list;
                break;
            }
        }
    }
    bool marked = false;
    for (FirstDepositNoviceModel &tier : info->depositBonus) {
        // A matching preset takes precedence, so no tier is marked beside it. Otherwise only the
        // first tier of equal value is marked, even if several share the amount.
        tier.u_selected = !matched && !marked && value(tier.money) == value(amount);
        marked = marked || tier.u_selected;
    }
    reloadDepositState();
}

void FirstDepositSelection::selectTier(int row)
{
    if (!info || row < 0 || row >= info->depositBonus.size())
        return;
    QList<FirstDepositNoviceModel> &tiers = info->depositBonus;
    // A channel limited to its presets refuses tiers: the marks are cleared and a tip is shown,
    // while the current amount stays as it was.
    if (m_currentChannel && m_currentChannel->amountList && m_currentChannel->amountList->customAmountDisable) {
        for (FirstDepositNoviceModel &tier : tiers)
            tier.u_selected = false;
        reloadDepositState();
        const QString tip = localized(QStringLiteral("First_Deposit_Disable_Tip"));
        if (!tip.isEmpty() && effects.toast)
            effects.toast(tip);
        return;
    }
    if (!m_currentChannel)
        return;
    const QString money = tiers.at(row).money;
    if (DepositAmounts::isWithinLimits(money, *m_currentChannel)) {
        // Marked before it is copied, so that the stored model carries the mark as well.
        markOnly(tiers, row, &FirstDepositNoviceModel::u_selected);
        setCurrentModel(tiers.at(row));
        reloadDepositState();
        return;
    }
    QList<DepositChannelModel> &channels = info->payMethod;
    // The current channel cannot take this tier, so the first channel in list order whose limits
    // allow it becomes current.
    for (int i = 0; i < channels.size(); ++i) {
        if (!DepositAmounts::isWithinLimits(money, channels.at(i)))
            continue;
        markOnly(channels, i, &DepositChannelModel::u_isselected);
        setCurrentChannel(channels.at(i));
        run(effects.updateSections);
        run(effects.loadChannelRate);
        run(effects.followBox);
        markOnly(tiers, row, &FirstDepositNoviceModel::u_selected);
        setCurrentModel(tiers.at(row));
        reloadDepositState();
        return;
    }
    // No channel accepts the tapped tier. A current amount that still fits is kept; otherwise the
    // first tier within the current channel's limits replaces it.
    if (!m_currentModel || DepositAmounts::isWithinLimits(m_currentModel->money, *m_currentChannel))
        return;
    for (int i = 0; i < tiers.size(); ++i) {
        if (DepositAmounts::isWithinLimits(tiers.at(i).money, *m_currentChannel)) {
            markOnly(tiers, i, &FirstDepositNoviceModel::u_selected);
            setCurrentModel(tiers.at(i));
            reloadDepositState();
            return;
        }
    }
}

void FirstDepositSelection::selectChannel(int row)
{
    // A current amount is required, because the tapped channel is judged by whether its limits
    // admit that amount.
    if (!info || !m_currentModel || row < 0 || row >= info->payMethod.size())
        return;
    QList<DepositChannelModel> &channels = info->payMethod;
    const DepositChannelModel tapped = channels.at(row);
    if (DepositAmounts::isWithinLimits(m_currentModel->money, tapped)) {
        markOnly(channels, row, &DepositChannelModel::u_isselected);
        setCurrentChannel(channels.at(row));
        run(effects.updateSections);
        run(effects.loadChannelRate);
        run(effects.followBox);
        reloadDepositState();
    } else if ((!tapped.amountList || !tapped.amountList->customAmountDisable) && !info->depositBonus.isEmpty()) {
        QList<FirstDepositNoviceModel> &tiers = info->depositBonus;
        for (int i = 0; i < tiers.size(); ++i) {
            if (DepositAmounts::isWithinLimits(tiers.at(i).money, tapped)) {
                markOnly(tiers, i, &FirstDepositNoviceModel::u_selected);
                setCurrentModel(tiers.at(i));
                reloadDepositState();
                break;
            }
        }
    }
    // Works out the bonus again with the channel now current, since its extra may differ, and
    // refreshes the preset and tier marks to match the amount.
    if (m_currentModel)
        calculateBonus(m_currentModel->money, true);
}
