#pragma once

#include "base/view/BaseView.h"
#include "class/live/model/LivePlaybackModel.h"

#include <functional>
#include <optional>

class CLPlayer;
class EdgeLabel;
class LiveDescriptionLabel;
class ImageTextView;
class ImageView;
class QLabel;

// The live room's header: the cover with its time tag, the player over it once the record has a video, the title,
// the view and comment counts, the like control and the description. It sizes itself and tells the room when its
// height changes.
class LiveInfoView : public BaseView
{
    Q_OBJECT
public:
    explicit LiveInfoView(QWidget *parent = nullptr);
    ~LiveInfoView() override;

    std::optional<LivePlaybackModel> model;
    std::function<void()> relayoutBlock;

    void setupUI();
    void reloadData();
    void updateLike();
    void likeAction();
    CLPlayer *player();

    EdgeLabel *timeLabel() const { return m_timeLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    ImageTextView *likeButton() const { return m_likeButton; }
    ImageTextView *seenView() const { return m_seenView; }
    LiveDescriptionLabel *infoLabel() const { return m_infoLabel; }

private:
    void updatePlayer();
    void requestSupport();

    ImageView *m_coverImageView = nullptr;
    EdgeLabel *m_timeLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    ImageTextView *m_seenView = nullptr;
    ImageTextView *m_commentView = nullptr;
    ImageTextView *m_likeButton = nullptr;
    LiveDescriptionLabel *m_infoLabel = nullptr;
    CLPlayer *m_player = nullptr;
};
