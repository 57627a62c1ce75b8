#pragma once

#include "base/cell/BaseCollectionViewCell.h"
#include "class/live/model/LiveBroadcastModel.h"
#include "class/live/model/LivePlaybackModel.h"

#include <optional>

class EdgeLabel;
class ImageView;
class QLabel;

// A grid cell of a live entry: cover, kind tag, title and start time. The live list gives it announced broadcasts
// and recordings, the room's playback list its records.
class LivePlaybackCell : public BaseCollectionViewCell
{
    Q_OBJECT
public:
    explicit LivePlaybackCell(QWidget *parent = nullptr);

    // Nothing keeps what the cell shows.
    virtual void setModel(const std::optional<LiveBroadcastModel> &model);
    void setPlayback(const std::optional<LivePlaybackModel> &playback);
    const std::optional<LiveBroadcastModel> &model() const { return m_model; }
    const std::optional<LivePlaybackModel> &playback() const { return m_playback; }

    ImageView *imageView() const { return m_imageView; }
    EdgeLabel *tagLabel() const { return m_tagLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }

protected:
    void setupUI() override;
    std::optional<LiveBroadcastModel> m_model;

private:
    void show(const QString &cover, const QString &title, const QString &time, bool playbackTag);
    std::optional<LivePlaybackModel> m_playback;
    ImageView *m_imageView = nullptr;
    EdgeLabel *m_tagLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
};
