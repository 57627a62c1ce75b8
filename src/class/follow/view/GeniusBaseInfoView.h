#pragma once

#include "base/view/BaseView.h"
#include "class/follow/model/GeniusInfoModel.h"

class ImageTextView;
class ImageView;
class QLabel;

// A master's identity: the round avatar, the name (with the crown for a master) and the days as a master. Built
// once from its info.
class GeniusBaseInfoView : public BaseView
{
    Q_OBJECT
public:
    static constexpr double kHeight = 74;

    explicit GeniusBaseInfoView(const GeniusInfoModel &info, QWidget *parent = nullptr);

    ImageView *avatarImageView() const { return m_avatarImageView; }
    ImageTextView *nickNameView() const { return m_nickNameView; }
    QLabel *daysLabel() const { return m_daysLabel; }

private:
    GeniusInfoModel m_info;
    ImageView *m_avatarImageView = nullptr;
    ImageTextView *m_nickNameView = nullptr;
    QLabel *m_daysLabel = nullptr;
};
