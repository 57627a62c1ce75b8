/*
 * Declares a table cell that holds a copy of its tier and the views that present it. Data comes in
 * through setModel() alone, and the view pointers are null until setupUI() has run.
 */
#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/deposit/model/DepositActivityModel.h"

#include <optional>

class BaseView;
class QLabel;

// One amount tier of the activity: the amount, its extra bonus, its choice line and the selection mark.
class FirstDepositNoviceCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    // Creates no views of its own; they come with the first non-empty model.
    explicit FirstDepositNoviceCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    const std::optional<FirstDepositNoviceModel> &model() const { return m_model; }
    void setModel(const std::optional<FirstDepositNoviceModel> &model);

    QString amountText() const;
    // The bonus line without its markup.
    QString bonusText() const;
    QString chooseText() const;

protected:
    void setupUI() override;

private:
    std::optional<FirstDepositNoviceModel> m_model;
    BaseView *m_whiteContainer = nullptr;
    BaseView *m_container = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    QLabel *m_selectImageView = nullptr;
    QLabel *m_chooseLabel = nullptr;
};
