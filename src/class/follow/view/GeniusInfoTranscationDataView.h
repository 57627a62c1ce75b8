#pragma once

#include "base/view/BaseView.h"
#include "class/follow/model/GeniusInfoModel.h"

#include <optional>

class KitView;
class TitleValueLabelView;

// A master's figures in a white card: return, profit and loss in a grey box, followers, copiers and posts below.
class GeniusInfoTranscationDataView : public BaseView
{
    Q_OBJECT
public:
    static constexpr double kHeight = 156;

    explicit GeniusInfoTranscationDataView(QWidget *parent = nullptr);
    // Fills the cells; nothing changes without an info.
    void setInfo(const std::optional<GeniusInfoModel> &info);

    TitleValueLabelView *roiView() const { return m_roi; }
    TitleValueLabelView *profitView() const { return m_profit; }
    TitleValueLabelView *lossView() const { return m_loss; }
    TitleValueLabelView *fansView() const { return m_fans; }

private:
    KitView *m_container = nullptr;
    KitView *m_grayContainer = nullptr;
    TitleValueLabelView *m_roi = nullptr;
    TitleValueLabelView *m_profit = nullptr;
    TitleValueLabelView *m_loss = nullptr;
    TitleValueLabelView *m_fans = nullptr;
    TitleValueLabelView *m_follow = nullptr;
    TitleValueLabelView *m_order = nullptr;
};
