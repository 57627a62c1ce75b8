#pragma once

#include "base/cell/BaseCollectionViewCell.h"
#include "base/cell/BaseTableViewCell.h"
#include "class/trade/setting/model/LeverageModel.h"

#include <QList>

#include <functional>
#include <optional>

class EdgeLabel;
class QLabel;
class QScrollArea;

// One leverage chip: "1 : proportion", on the theme colour when it is the account's present leverage.
class TradeSettingLeverageCollectionCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    explicit TradeSettingLeverageCollectionCell(QWidget *parent = nullptr);

    static constexpr double kWidth = 56;
    static constexpr double kHeight = 24;

    const std::optional<LeverageModel> &leverage() const { return m_leverage; }
    void setLeverage(const std::optional<LeverageModel> &leverage);
    EdgeLabel *titleLabel() const { return m_titleLabel; }
    std::function<void()> tapped;

protected:
    void setupUI() override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::optional<LeverageModel> m_leverage;
    EdgeLabel *m_titleLabel = nullptr;
};

// The leverage row of the trade settings: a title over a sideways row of chips; every chip, the present one too,
// can be tapped.
class TradeSettingLeverageCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit TradeSettingLeverageCell(const QString &reuseIdentifier = QStringLiteral("TradeSettingLeverageCell"),
                                      QWidget *parent = nullptr);

    static constexpr double kRowHeight = 85;

    const QList<LeverageModel> &leverages() const { return m_leverages; }
    // Replaces the chips.
    void setLeverages(const QList<LeverageModel> &leverages);
    QLabel *titleLabel() const { return m_titleLabel; }
    QList<TradeSettingLeverageCollectionCell *> chips() const { return m_chips; }
    std::function<void(const LeverageModel &)> leverageBlock;

protected:
    void setupUI() override;

private:
    QList<LeverageModel> m_leverages;
    QLabel *m_titleLabel = nullptr;
    QScrollArea *m_collection = nullptr;
    QWidget *m_content = nullptr;
    QList<TradeSettingLeverageCollectionCell *> m_chips;
};
