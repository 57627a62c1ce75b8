/*
 * Declares a carousel page that keeps a copy of its record beside the two views showing it. The
 * view pointers stay null until setupUI() has run, so imageView() can return null on a cell that
 * has had no model.
 */
#pragma once

#include "base/cell/BaseCollectionViewCell.h"
#include "class/deposit/model/DepositActivityModel.h"

#include <optional>

class ImageView;
class OneLineLabel;

// One page of the record carousel: an avatar and "Mia 3 minutes ago Deposited $500.00".
class FirstDepositCycleCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    using BaseCollectionViewCell::BaseCollectionViewCell;

    const std::optional<FirstDepositRecordModel> &model() const { return m_model; }
    void setModel(const std::optional<FirstDepositRecordModel> &model);
    QString text() const;
    ImageView *imageView() const { return m_imageView; }

protected:
    void setupUI() override;

private:
    std::optional<FirstDepositRecordModel> m_model;
    ImageView *m_imageView = nullptr;
    OneLineLabel *m_textLabel = nullptr;
};
