#pragma once

#include "tool/player/model/CLPlayerCore.h"

#include <QPointer>
#include <QRect>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

#include "CLFullScreenController.h"
class CLPlayerContentView;
class QPropertyAnimation;

// The video player: the picture of a media backend under the controls overlay, driven by the player's state
// machine. Full screen moves the player into a controller that covers the window and back to where it was, each way
// in a 0.25 s animation between its small frame and the whole window.
class CLPlayer : public QWidget
{
    Q_OBJECT
public:
    // Makes the media backend, drawing into a child of the given widget; empty: Qt Multimedia's. Tests give a fake.
    using BackendFactory = std::function<std::unique_ptr<MediaBackend>(QWidget *videoParent)>;
    static BackendFactory &backendFactory();

    explicit CLPlayer(const CLPlayerConfigure &config, QWidget *parent = nullptr, CLGCDTimer::Factory timers = {});
    ~CLPlayer() override;

    void setTitle(const QString &title);
    void setUrl(const QUrl &url);
    QUrl url() const { return m_url; }
    void play();
    void pause();
    void stop();

    // The full-screen button's way in is fullRight.
    void enterFullScreen(CLAnimationOrientation orientation = CLAnimationOrientation::fullRight);
    void exitFullScreen();
    // Turning the device to landscape enters full screen, back upright leaves it (only with isAutoRotate).
    void deviceOrientationDidChange(int orientation);
    bool isFullScreen() const;

    CLPlayerCore *core() const { return m_core.get(); }
    CLPlayerContentView *contentView() const { return m_contentView; }
    QWidget *videoView() const { return m_videoParent; }
    CLFullScreenController *fullScreenController() const
    {
        return qobject_cast<CLFullScreenController *>(m_fullScreen.data());
    }

    static constexpr int kTransitionMs = 250;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    CLPlayerConfigure m_config;
    QWidget *m_videoParent = nullptr;
    CLPlayerContentView *m_contentView = nullptr;
    std::unique_ptr<CLPlayerCore> m_core;
    QUrl m_url;
    // The full-screen controller, held as a plain widget: when it goes it takes this player along, and by then it is
    // no controller any more (fullScreenController() gives nothing), so nothing calls back into it.
    QPointer<QWidget> m_fullScreen;
    QPointer<QWidget> m_parentView;
    QRect m_originFrame;
    QPointer<QPropertyAnimation> m_transition;

    // Moves the player from one frame to another in its parent, then runs done (also when the player goes first).
    void animateFrame(const QRect &from, const QRect &to, std::function<void()> done);
};
