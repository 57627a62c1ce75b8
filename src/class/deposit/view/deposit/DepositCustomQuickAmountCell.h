/*
 * Declares the chip cell together with its small model, a ready-made text and a selected flag.
 */
#pragma once

#include "base/cell/BaseCollectionViewCell.h"

#include <optional>

class QLabel;

// One preset-amount chip.
class DepositCustomQuickAmountCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    struct Model
    {
        QString text;
        bool selected = false;
    };
    using BaseCollectionViewCell::BaseCollectionViewCell;

    // Empty until setModel first gets a value; an empty one passed later is ignored.
    const std::optional<Model> &model() const { return m_model; }
    void setModel(const std::optional<Model> &model);

protected:
    void setupUI() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::optional<Model> m_model;
    QLabel *m_textLabel = nullptr;
};
