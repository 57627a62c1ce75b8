#pragma once

#include "base/view/BaseView.h"
#include "class/follow/model/GeniusInfoModel.h"

class GeniusBaseInfoView;
class GeniusInfoTranscationDataView;

// The top of a master's profile: the identity, and the figures card under it.
class GeniusInfoHeaderView : public BaseView
{
    Q_OBJECT
public:
    // 74 + 156 + 10.
    static constexpr double kHeight = 240;

    explicit GeniusInfoHeaderView(const GeniusInfoModel &info, QWidget *parent = nullptr);

    GeniusBaseInfoView *infoView() const { return m_infoView; }
    GeniusInfoTranscationDataView *dataView() const { return m_dataView; }

private:
    GeniusBaseInfoView *m_infoView = nullptr;
    GeniusInfoTranscationDataView *m_dataView = nullptr;
};
