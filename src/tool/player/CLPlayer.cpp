/*
 * Joins a CLPlayerCore, which drives the media backend, with a controls overlay, and moves the
 * whole widget between its place in the page and a full-screen stage. State and times flow from
 * the core to the overlay, and the user's actions flow back by signals. Entering and leaving full
 * screen set the overlay's state to animating first and to the final state when the animation
 * ends, so neither can start while the other runs.
 */
#include "CLPlayer.h"

#include "CLFullScreenController.h"
#include "CLPlayerContentView.h"
#include "MediaLibrary.h"
#include "base/controller/KeyWindow.h"
#include "extension/ui/Palette.h"
#include "platform/DeviceOrientation.h"
#include "platform/Logging.h"

#include <QGuiApplication>
#include <QPropertyAnimation>

// The returned reference can be assigned to. A new factory affects only players constructed
// afterwards, since the constructor reads it once.
CLPlayer::BackendFactory &CLPlayer::backendFactory()
{
    static BackendFactory factory;
    return factory;
}

CLPlayer::CLPlayer(const CLPlayerConfigure &config, QWidget *parent, CLGCDTimer::Factory timers)
    : QWidget(parent)
    , m_config(config)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Palette::rgb(0x000000));
    setPalette(pal);
    // Made before the overlay, because sibling widgets stack in the order of creation and the
    // controls must lie above the picture.
    m_videoParent = new QWidget(this);
    m_videoParent->setObjectName(QStringLiteral("videoParent"));
    const BackendFactory &make = backendFactory();
    std::unique_ptr<MediaBackend> backend = make ? make(m_videoParent) : MediaLibrary::makeBackend(m_videoParent);
    m_core = std::make_unique<CLPlayerCore>(std::move(backend), timers);
    m_core->setVideoGravity(config.videoGravity);
    m_contentView = new CLPlayerContentView(config, timers, this);

    CLPlayerContentView *overlay = m_contentView;
    CLPlayerCore *core = m_core.get();
    connect(core, &CLPlayerCore::playStateChanged, overlay, &CLPlayerContentView::setPlayState);
    connect(core, &CLPlayerCore::totalDurationChanged, overlay, &CLPlayerContentView::setTotalDuration);
    connect(core, &CLPlayerCore::currentDurationChanged, overlay, &CLPlayerContentView::setCurrentDuration);
    // The signal carries a second value that the overlay has no use for, so a lambda drops it.
    connect(core, &CLPlayerCore::progressChanged, overlay, [overlay](double v, bool) { overlay->setProgress(v); });
    connect(core, &CLPlayerCore::bufferChanged, overlay, [overlay](double v, bool) { overlay->setBuffer(v); });
    connect(overlay, &CLPlayerContentView::didChangeRate, core, &CLPlayerCore::setRate);
    connect(overlay, &CLPlayerContentView::didChangeVideoGravity, core, &CLPlayerCore::setVideoGravity);
    connect(overlay, &CLPlayerContentView::didClickPlayButton, core, &CLPlayerCore::didClickPlayButton);
    connect(overlay, &CLPlayerContentView::didClickFailButton, core, &CLPlayerCore::didClickFailButton);
    connect(overlay, &CLPlayerContentView::didClickCaptionButton, core, &CLPlayerCore::didClickCaptionButton);
    connect(overlay, &CLPlayerContentView::sliderTouchBegan, core, &CLPlayerCore::sliderTouchBegan);
    connect(overlay, &CLPlayerContentView::sliderValueChanged, core, &CLPlayerCore::sliderValueChanged);
    connect(overlay, &CLPlayerContentView::sliderTouchEnded, core, &CLPlayerCore::sliderTouchEnded);
    connect(overlay, &CLPlayerContentView::didClickBackButton, this, [this] { exitFullScreen(); });
    // The button reports whether it is selected, which updateScreenState() sets on the way into
    // full screen: selected therefore means leave, not selected means enter.
    connect(overlay, &CLPlayerContentView::didClickFullButton, this, [this](bool selected) {
        if (selected)
            exitFullScreen();
        else
            enterFullScreen();
    });
    if (config.isAutoRotate) {
        connect(&DeviceOrientation::shared(), &DeviceOrientation::orientationDidChange, this,
                [this](DeviceOrientation::Orientation o) { deviceOrientationDidChange(int(o)); });
    }
    // On a desktop the state also turns inactive when another program takes the focus, so the core
    // gets its background call then too, not only when the app is suspended.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_core->appDidEnterPlayground();
        else if (state == Qt::ApplicationInactive || state == Qt::ApplicationSuspended)
            m_core->appDidEnterBackground();
    });
}

// A player deleted in full screen must give the window back. The stage is only scheduled for
// deletion, as this player is still its child at this point. The core is a member and goes before
// the base class deletes the widget its backend draws into.
CLPlayer::~CLPlayer()
{
    LOG(LogLevel::Debug, QStringLiteral("CLPlayer deinit"));
    if (CLFullScreenController *controller = fullScreenController()) {
        controller->dismiss();
        controller->deleteLater();
    }
}

void CLPlayer::resizeEvent(QResizeEvent *)
{
    m_videoParent->setGeometry(rect());
    // The backend puts its own view into the video parent without a layout, so its size has to be
    // passed on by hand.
    for (QWidget *child : m_videoParent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->setGeometry(m_videoParent->rect());
    m_contentView->setGeometry(rect());
}

void CLPlayer::setTitle(const QString &title)
{
    m_contentView->setTitle(title);
}

void CLPlayer::setUrl(const QUrl &url)
{
    // An empty address only clears url(); the core is not told, and stop() is the call that ends
    // playback.
    if (url.isEmpty()) {
        m_url.clear();
        return;
    }
    m_url = url;
    m_core->setUrl(url);
}

void CLPlayer::play()
{
    m_core->play();
}

void CLPlayer::pause()
{
    m_core->pause();
}

void CLPlayer::stop()
{
    m_core->stop();
}

// False during both animations, since the state is animating until they finish.
bool CLPlayer::isFullScreen() const
{
    return m_contentView->screenState() == CLPlayerScreenState::fullScreen;
}

void CLPlayer::deviceOrientationDidChange(int orientation)
{
    switch (CLPlayerRules::orientationTurn(orientation)) {
    case CLOrientationTurn::enterRight:
        enterFullScreen(CLAnimationOrientation::right);
        break;
    case CLOrientationTurn::enterLeft:
        enterFullScreen(CLAnimationOrientation::left);
        break;
    case CLOrientationTurn::exit:
        exitFullScreen();
        break;
    case CLOrientationTurn::none:
        break;
    }
}

// Does nothing without a parent to come back to, without a key window, or when the player is not
// at rest in its small state. The parent and frame saved here are what exitFullScreen() returns
// to, so they must be read before setParent() changes them.
void CLPlayer::enterFullScreen(CLAnimationOrientation orientation)
{
    QWidget *window = KeyWindow::window();
    if (!parentWidget() || m_fullScreen || m_contentView->screenState() != CLPlayerScreenState::small || !window)
        return;
    m_contentView->setScreenState(CLPlayerScreenState::animating);
    m_parentView = parentWidget();
    m_originFrame = geometry();
    // Measured before the stage exists, because its constructor turns the window. The player must
    // lie inside this window for mapTo() to work.
    const QRect start(mapTo(window, QPoint(0, 0)), size());
    CLFullScreenController *controller = nullptr;
    if (CLPlayerRules::presentsLeftController(orientation))
        controller = new CLFullScreenLeftController(window);
    else
        controller = new CLFullScreenRightController(window);
    m_fullScreen = controller;
    setParent(m_fullScreen);
    m_fullScreen->show();
    m_fullScreen->raise();
    // setParent() hides a widget, so the player has to be shown again.
    show();
    // Changes the look of the controls at once; the stored state stays animating until the
    // animation is done.
    m_contentView->updateScreenState(CLPlayerScreenState::fullScreen, KeyWindow::safeAreaInsets());
    // The window has turned to landscape: the small frame starts inside it and grows to cover it.
    const QRect stage = m_fullScreen->rect();
    // Pulls the start frame back inside the stage. With a stage of 800 x 400 and a player of 400 x
    // 225 at (0, 300), the bottom edges are 399 and 524, so the frame moves up by 125 and starts
    // at y 175.
    const QRect from =
        QRect(start.topLeft(), start.size().boundedTo(stage.size()))
            .translated(std::min(0, stage.right() - start.right()), std::min(0, stage.bottom() - start.bottom()));
    QPointer<CLPlayer> self(this);
    animateFrame(from, stage, [self] {
        if (self && self->m_fullScreen)
            self->m_contentView->setScreenState(CLPlayerScreenState::fullScreen);
    });
}

void CLPlayer::exitFullScreen()
{
    if (m_contentView->screenState() != CLPlayerScreenState::fullScreen || !m_fullScreen)
        return;
    m_contentView->setScreenState(CLPlayerScreenState::animating);
    // m_fullScreen is cleared now, so fullScreenController() gives nothing during the way back;
    // the local pointer keeps the stage until the animation has finished with it.
    QPointer<QWidget> stage = m_fullScreen;
    m_fullScreen = nullptr;
    if (auto *controller = qobject_cast<CLFullScreenController *>(stage.data())) {
        controller->dismiss();
        // dismiss() has stopped the stage from following the window, so it must be fitted by hand
        // to the window that has just turned.
        controller->setGeometry(controller->window()->rect());
    }
    m_contentView->updateScreenState(CLPlayerScreenState::small, {});
    // The window stands upright again: the player shrinks from the whole window back to its place.
    const QRect target = m_parentView && stage ? QRect(m_parentView->mapTo(stage->window(), m_originFrame.topLeft()),
                                                       m_originFrame.size())
                                               : m_originFrame;
    QPointer<CLPlayer> self(this);
    animateFrame(stage ? stage->rect() : geometry(), target, [self, stage] {
        if (!self)
            return;
        // The move back into the page comes before the stage is deleted, otherwise the stage would
        // take the player with it. That is what happens when the old parent is gone.
        if (self->m_parentView) {
            self->setParent(self->m_parentView);
            self->setGeometry(self->m_originFrame);
            self->show();
            self->raise();
        }
        if (stage)
            stage->deleteLater();
        self->m_contentView->setScreenState(CLPlayerScreenState::small);
    });
}

void CLPlayer::animateFrame(const QRect &from, const QRect &to, std::function<void()> done)
{
    // Stopping an animation midway does not emit finished, so the done function of the replaced
    // one does not run.
    if (m_transition)
        m_transition->stop();
    auto *animation = new QPropertyAnimation(this, "geometry", this);
    animation->setDuration(kTransitionMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    m_transition = animation;
    // Placed at the start at once, so that the player is not seen at its old frame in the new
    // parent.
    setGeometry(from);
    connect(animation, &QPropertyAnimation::finished, this, [done = std::move(done)] { done(); });
    // The animation deletes itself when it stops, and the guarded m_transition then becomes null.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
