#pragma once

#include "base/view/BaseView.h"
#include "class/follow/model/GeniusInfoModel.h"

class GeniusBaseInfoView;
class GeniusInfoTranscationDataView;
class KitButton;

// The top of a master's profile: the identity with the Follow button beside it, and the figures card under it.
class GeniusInfoHeaderView : public BaseView
{
    Q_OBJECT
public:
    // 74 + 156 + 10.
    static constexpr double kHeight = 240;

    // withFollow: the Follow button shows (not on the user's own profile).
    GeniusInfoHeaderView(const GeniusInfoModel &info, bool withFollow, QWidget *parent = nullptr);

    GeniusBaseInfoView *infoView() const { return m_infoView; }
    GeniusInfoTranscationDataView *dataView() const { return m_dataView; }
    KitButton *followButton() const { return m_followButton; }
    // Followed: the grey "Followed"; else the theme "+ Follow".
    static void showFollowState(KitButton *button, bool followed);

private:
    GeniusBaseInfoView *m_infoView = nullptr;
    GeniusInfoTranscationDataView *m_dataView = nullptr;
    KitButton *m_followButton = nullptr;
};
