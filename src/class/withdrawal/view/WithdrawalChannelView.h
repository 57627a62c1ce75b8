#pragma once

#include "base/view/BaseView.h"
#include "class/withdrawal/model/WithdrawalChannelModel.h"

#include <functional>
#include <optional>

class KitButton;
class ImageView;
class QLabel;
class TitleValueLabelView;

// The "Withdrawal to" card: the chosen channel with its icon, and the link to the withdrawal records.
class WithdrawalChannelView : public BaseView
{
    Q_OBJECT
public:
    explicit WithdrawalChannelView(QWidget *parent = nullptr);

    // Nothing keeps the shown channel.
    void setModel(const std::optional<WithdrawalChannelModel> &model);
    const std::optional<WithdrawalChannelModel> &model() const { return m_model; }

    std::function<void()> openRecords;

    QSize sizeHint() const override { return QSize(375, 146); }

private:
    std::optional<WithdrawalChannelModel> m_model;
    ImageView *m_imageView = nullptr;
    TitleValueLabelView *m_channelView = nullptr;
};
