/*
 * Declares a table row that keeps a copy of the channel it was last given and offers the displayed
 * texts, the tag colours and the selection state for reading.
 */
#pragma once

#include "base/cell/BaseTableViewCell.h"
#include "class/deposit/model/DepositChannelModel.h"

#include <optional>

class BaseView;
class EdgeLabel;
class ImageView;
class QLabel;

// One payment-method row: icon, name, limits, remark, cash-bonus tag and the selection mark.
class DepositChannelCell : public BaseTableViewCell
{
    Q_OBJECT
public:
    explicit DepositChannelCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    // Empty until the first real model arrives; a later setModel without a value does not clear
    // it.
    const std::optional<DepositChannelModel> &model() const { return m_model; }
    void setModel(const std::optional<DepositChannelModel> &model);

    QString nameText() const;
    QString limitText() const;
    QString remarkText() const;
    // Empty while the tag is hidden.
    QString cashBonusText() const;
    QList<QColor> cashBonusGradient() const;
    // Answers from the stored model, not from the mark's picture, and is false before a model is
    // set.
    bool showsSelected() const { return m_model && m_model->u_isselected; }

protected:
    void setupUI() override;
    // Called from setupUI, not from the constructor, so an override takes effect.
    virtual void makeConstraints();

private:
    std::optional<DepositChannelModel> m_model;
    BaseView *m_container = nullptr;
    ImageView *m_channelImageView = nullptr;
    QLabel *m_channelTextLabel = nullptr;
    QLabel *m_channelLimitLabel = nullptr;
    QLabel *m_channelSubTextLabel = nullptr;
    QLabel *m_selectImageView = nullptr;
    EdgeLabel *m_cashBonusLabel = nullptr;
    BaseView *m_cashBonusLabelBgView = nullptr;
};
