#pragma once

#include "base/view/BaseView.h"
#include "class/live/model/LiveListModel.h"

#include <functional>
#include <optional>

class ImageView;
class QLabel;

// The greeting line: the avatar and "Hi! <nickname>", or the login prompt that opens the login screen.
class HomeUserInfoView : public BaseView
{
    Q_OBJECT
public:
    explicit HomeUserInfoView(QWidget *parent = nullptr);
    void refresh();
    QLabel *titleLabel() const { return m_titleLabel; }
    ImageView *imageView() const { return m_imageView; }

private:
    ImageView *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
};

// The card of one live broadcast: its cover, the heading and the broadcast's title; a tap opens its live room.
class HomeLiveView : public BaseView
{
    Q_OBJECT
public:
    explicit HomeLiveView(QWidget *parent = nullptr);
    std::optional<LiveListModel> model;
    void reloadData();
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    // Told the live room's record id.
    std::function<void(qint64 recordId)> openLive;

private:
    ImageView *m_imageView = nullptr;
    QLabel *m_subTitleLabel = nullptr;
};
