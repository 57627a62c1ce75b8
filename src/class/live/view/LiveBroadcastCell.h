#pragma once

#include "LivePlaybackCell.h"

#include <functional>

class KitButton;

// A grid cell of an announced broadcast with its column's subscribe button. The button shows the new state at once
// and keeps it only when the server takes it; without a user the login screen comes and nothing is sent.
class LiveBroadcastCell : public LivePlaybackCell
{
    Q_OBJECT
public:
    explicit LiveBroadcastCell(QWidget *parent = nullptr);

    void setModel(const std::optional<LiveBroadcastModel> &model) override;
    KitButton *subscribeButton() const { return m_subscribeB; }
    void toggleSubscribe();

    // The owner's list learns an accepted subscription of a column (so a reused cell draws it again).
    std::function<void(qint64 columnId, bool subscribed)> subscribeChanged;

    static void showSubscribed(KitButton *button, bool subscribed);
    // Tells the user a subscription took: the "Tips" popup.
    static void showSubscribedTip();

protected:
    void setupUI() override;

private:
    KitButton *m_subscribeB = nullptr;
};
