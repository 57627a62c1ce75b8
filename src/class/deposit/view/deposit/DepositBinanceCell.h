#pragma once

#include "base/cell/BaseTableViewCell.h"

#include <functional>

// The exchange purchase row of digital-currency channels: buy on Binance, or watch the video tutorial.
class DepositBinanceCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit DepositBinanceCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    std::function<void()> buyAction;
    std::function<void()> tutorialAction;

    // A caption stored scrambled (Base64) in the text tables; empty when it does not unscramble.
    static QString caption(const QString &key);
    double preferredHeight() const;

protected:
    void setupUI() override;
};
