/*
 * Shows the player's controls over the picture, turns taps and drags into signals, and takes the
 * player's state, times and progress back through its setters. layoutBars() places everything from
 * the current fields, so methods change a field and then call it; a hidden bar is simply placed
 * outside the overlay. The screen state arrives in two parts: updateScreenState() changes the
 * look, while setScreenState() stores the state that layout and gestures test. A timer takes the
 * bars away, except while the slider is held or the more panel is open.
 */
#include "CLPlayerContentView.h"

#include "CLRotateAnimationView.h"
#include "CLSlider.h"
#include "base/gesture/PanGesture.h"
#include "base/view/KitButton.h"
#include "base/view/KitImage.h"
#include "base/view/KitView.h"
#include "base/view/ViewExtensions.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"
#include "platform/DeviceLevel.h"
#include "platform/Localization.h"
#include "platform/Logging.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// The height of a tool bar without insets, and the side of the square buttons in it. A button is
// thus centred with 5 above and below.
constexpr double kBar = 50;
constexpr double kButton = 40;

KitButton *imageButton(const QString &image, const QString &selectedImage, QWidget *parent)
{
    auto *button = new KitButton(parent);
    button->setImage(KitImage::named(image));
    if (!selectedImage.isEmpty())
        button->setSelectedImage(KitImage::named(selectedImage));
    return button;
}

// A configured colour, 0xAARRGGBB.
QColor configuredColor(quint32 argb)
{
    // The low 24 bits are the colour and the top 8 the opacity: 0x80FF0000 is red at 128 / 255,
    // about 0.5. A value written without the top byte, such as 0xFF0000, is fully transparent.
    return Palette::rgb(argb & 0xFFFFFF, ((argb >> 24) & 0xFF) / 255.0);
}

QString imageOr(const QString &configured, const char *builtIn)
{
    return configured.isEmpty() ? QLatin1String(builtIn) : configured;
}

} // namespace

// The children are all made here, the more panel included, before layoutBars() runs, because it
// uses them without checking. Siblings made later lie above earlier ones, which puts the slider
// over the progress line and the buffer fill.
CLPlayerContentView::CLPlayerContentView(const CLPlayerConfigure &config, CLGCDTimer::Factory timers, QWidget *parent)
    : QWidget(parent)
    , m_config(config)
    , m_timers(timers ? std::move(timers) : CLGCDTimer::defaultFactory())
{
    setObjectName(QStringLiteral("playerContentView"));
    // The overlay paints no background of its own, so the picture below stays visible between the
    // bars.
    setAttribute(Qt::WA_NoSystemBackground);

    m_topToolView = new KitView(this);
    m_topToolView->setObjectName(QStringLiteral("topToolView"));
    m_topToolView->setBackgroundColor(configuredColor(config.topToobarBackgroundColor));
    m_backButton = imageButton(imageOr(config.backImage, "CLBack"), {}, m_topToolView);
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_titleLabel = makeLabel(QString(), Fonts::system(15), Palette::whiteText(), m_topToolView);
    m_titleLabel->setObjectName(QStringLiteral("playerTitle"));
    m_titleLabel->setWordWrap(false);
    m_moreButton = imageButton(imageOr(config.moreImage, "CLMore"), {}, m_topToolView);
    m_moreButton->setObjectName(QStringLiteral("moreButton"));
    m_moreButton->setVisible(config.isShowMorePanel);

    m_bottomToolView = new KitView(this);
    m_bottomToolView->setObjectName(QStringLiteral("bottomToolView"));
    m_bottomToolView->setBackgroundColor(configuredColor(config.bottomToolbarBackgroundColor));
    m_playButton =
        imageButton(imageOr(config.playImage, "CLPlay"), imageOr(config.pauseImage, "CLPause"), m_bottomToolView);
    m_playButton->setObjectName(QStringLiteral("playButton"));
    m_currentLabel =
        makeLabel(QStringLiteral("00:00"), Fonts::systemMonospacedDigits(14), Palette::whiteText(), m_bottomToolView);
    m_currentLabel->setObjectName(QStringLiteral("currentDuration"));
    m_currentLabel->setWordWrap(false);
    m_totalLabel =
        makeLabel(QStringLiteral("00:00"), Fonts::systemMonospacedDigits(14), Palette::whiteText(), m_bottomToolView);
    m_totalLabel->setObjectName(QStringLiteral("totalDuration"));
    m_totalLabel->setWordWrap(false);
    m_progressView = new KitView(m_bottomToolView);
    m_progressView->setBackgroundColor(configuredColor(config.progressBackgroundColor));
    m_bufferFill = new KitView(m_progressView);
    m_bufferFill->setBackgroundColor(configuredColor(config.progressBufferColor));
    m_slider = new CLSlider(m_bottomToolView);
    m_slider->setMinimumTrackColor(configuredColor(config.progressFinishedColor));
    if (!config.sliderImage.isEmpty())
        m_slider->setThumbImage(KitImage::named(config.sliderImage));
    m_fullButton = imageButton(imageOr(config.maxImage, "CLFullscreen"), imageOr(config.minImage, "CLSmallscreen"),
                               m_bottomToolView);
    m_fullButton->setObjectName(QStringLiteral("fullButton"));
    m_captionButton = imageButton(QStringLiteral("CLCaptionOn"), QStringLiteral("CLCaptionOff"), m_bottomToolView);
    m_captionButton->setObjectName(QStringLiteral("captionButton"));
    // Starts selected, and the tap action flips the button before it reports: the first tap
    // therefore sends false.
    m_captionButton->setSelected(true);

    m_loadingView = new CLRotateAnimationView(this);
    m_loadingView->updateWithConfigure([&](CLRotateAnimationView::Configure &c) {
        c.backgroundColor = configuredColor(config.loadingBackgroundColor);
    });
    m_failButton = new KitButton(this);
    m_failButton->setObjectName(QStringLiteral("failButton"));
    m_failButton->setTitle(localized(QStringLiteral("Living_Status_Failed")));
    m_failButton->setTitleColor(Palette::whiteText());
    m_failButton->setTitleFont(Fonts::system(14));
    m_failButton->hide();
    buildMorePanel();

    // The tap actions hold a guarded pointer, so one that runs after the overlay has gone does
    // nothing.
    QPointer<CLPlayerContentView> self(this);
    // A tap during the animation is dropped, since the state is fullScreen only once the player
    // has arrived.
    m_backButton->addTapAction([self](KitButton *) {
        if (self && self->m_screenState == CLPlayerScreenState::fullScreen)
            Q_EMIT self->didClickBackButton();
    });
    m_moreButton->addTapAction([self](KitButton *) {
        if (self)
            self->openMorePanel();
    });
    // The button does not flip itself: it reports its present state, and setPlayState() changes
    // the selection when the player really changes.
    m_playButton->addTapAction([self](KitButton *b) {
        if (self)
            Q_EMIT self->didClickPlayButton(b->isSelected());
    });
    m_fullButton->addTapAction([self](KitButton *b) {
        if (self)
            Q_EMIT self->didClickFullButton(b->isSelected());
    });
    m_captionButton->addTapAction([self](KitButton *b) {
        b->setSelected(!b->isSelected());
        if (self)
            Q_EMIT self->didClickCaptionButton(b->isSelected());
    });
    m_failButton->addTapAction([self](KitButton *) {
        if (self)
            Q_EMIT self->didClickFailButton();
    });
    // The bars must not slide away under the finger, so the fade timer rests while the slider is
    // held and starts afresh on release.
    connect(m_slider, &CLSlider::touchBegan, this, [this] {
        cancelAutoFadeOutTimer();
        Q_EMIT sliderTouchBegan();
    });
    connect(m_slider, &CLSlider::valueChanged, this, &CLPlayerContentView::sliderValueChanged);
    connect(m_slider, &CLSlider::touchEnded, this, [this](double value) {
        startAutoFadeOutTimer();
        Q_EMIT sliderTouchEnded(value);
    });

    m_currentGravity = config.videoGravity;
    applyTopBarRule(m_screenState);
    // Nothing can be sought yet; setPlayState() enables the slider when the state allows it.
    m_slider->setEnabled(false);
    m_loadingView->startAnimation();
    startAutoFadeOutTimer();
    layoutBars();
    buildPanGesture();
}

CLPlayerContentView::~CLPlayerContentView() = default;

// The point is in the overlay's coordinates, as are the children's geometries. Bars that have been
// moved away lie outside the overlay, so their old places count as picture again.
bool CLPlayerContentView::isOnControls(QPoint p) const
{
    for (QWidget *w : {static_cast<QWidget *>(m_morePanel), static_cast<QWidget *>(m_topToolView),
                       static_cast<QWidget *>(m_bottomToolView)}) {
        if (w->isVisible() && w->geometry().contains(p))
            return true;
    }
    return false;
}

void CLPlayerContentView::buildPanGesture()
{
    // Up and down over the full-screen picture: brightness on the left half, volume on the right.
    m_pan = new PanGesture(this);
    // Only in full screen, only when the configuration allows it, and not from a bar or the panel,
    // whose controls need the drag themselves.
    m_pan->shouldBegin = [this](QPointF start, QPointF) {
        return m_screenState == CLPlayerScreenState::fullScreen && m_config.isGestureInteractionEnabled &&
               !isOnControls(start.toPoint());
    };
    m_pan->changed = [this](QPointF) {
        const QPointF velocity = m_pan->velocity();
        // The first movement only settles the direction, from the velocity and from where the drag
        // began, and changes no level. The choice then holds until the drag ends, even if the
        // finger crosses the middle.
        if (m_panDirection == CLPanDirection::unknow) {
            const QPointF start = mapFromGlobal(QPointF(m_pan->candidateStartGlobal()));
            m_panDirection = CLPlayerRules::panDirection(velocity, start.x(), width());
            return;
        }
        // The step comes from the vertical speed at each movement and is added to the present
        // level, so a faster drag is not measured by distance.
        const double step = CLPlayerRules::panStep(velocity.y());
        if (m_panDirection == CLPanDirection::leftVertical) {
            DeviceLevel &brightness = DeviceLevel::screenBrightness();
            brightness.setValue(brightness.value() + step);
        } else if (m_panDirection == CLPanDirection::rightVertical) {
            DeviceLevel &volume = DeviceLevel::systemVolume();
            volume.setValue(double(float(volume.value() + step)));
        }
    };
    // Forgets the direction, so that the next drag chooses between brightness and volume anew.
    m_pan->ended = [this](QPointF, QPointF) { m_panDirection = CLPanDirection::unknow; };
}

// Builds one button for each rate and each fill mode, in the order of the lists in CLPlayerRules.
// reloadMorePanel() matches buttons to entries by index, so the two orders must stay the same. The
// positions are left to layoutBars().
void CLPlayerContentView::buildMorePanel()
{
    m_morePanel = new KitView(this);
    m_morePanel->setObjectName(QStringLiteral("morePanel"));
    static_cast<KitView *>(m_morePanel)->setBackgroundColor(Palette::rgb(0x000000, 0.8));
    auto *rateTitle = makeLabel(localized(QStringLiteral("Living_Player_Rate")), Fonts::system(14),
                                Palette::rgb(0xFFFFFF, 0.6), m_morePanel);
    rateTitle->setGeometry(15, 10, 200, 20);
    QPointer<CLPlayerContentView> self(this);
    for (float rate : CLPlayerRules::rates()) {
        auto *button = new KitButton(m_morePanel);
        button->setObjectName(QStringLiteral("rate_") + CLPlayerRules::rateTitle(rate));
        button->setTitle(CLPlayerRules::rateTitle(rate));
        button->setTitleFont(Fonts::system(14));
        button->addTapAction([self, rate](KitButton *) {
            if (self)
                self->setCurrentRate(rate);
        });
        m_rateButtons.append(button);
    }
    auto *fillTitle = makeLabel(localized(QStringLiteral("Living_Player_Fill_Mode")), Fonts::system(14),
                                Palette::rgb(0xFFFFFF, 0.6), m_morePanel);
    // layoutBars() finds this label by its name, so the two texts must be changed together.
    fillTitle->setObjectName(QStringLiteral("fillTitle"));
    for (const CLPlayerRules::GravityEntry &entry : CLPlayerRules::gravities()) {
        auto *button = new KitButton(m_morePanel);
        button->setObjectName(QStringLiteral("gravity_") + entry.textKey);
        button->setTitle(localized(entry.textKey));
        button->setTitleFont(Fonts::system(14));
        const CLVideoGravity mode = entry.mode;
        button->addTapAction([self, mode](KitButton *) {
            if (self)
                self->setCurrentVideoGravity(mode);
        });
        m_gravityButtons.append(button);
    }
    m_morePanel->hide();
    reloadMorePanel();
}

// Colours the chosen rate and fill mode orange and the others white. The rates can be compared
// exactly, because a tapped button hands back the very value from the list.
void CLPlayerContentView::reloadMorePanel()
{
    for (int i = 0; i < m_rateButtons.size(); ++i)
        m_rateButtons.at(i)->setTitleColor(CLPlayerRules::rates().at(i) == m_currentRate ? Palette::orange()
                                                                                         : Palette::whiteText());
    for (int i = 0; i < m_gravityButtons.size(); ++i)
        m_gravityButtons.at(i)->setTitleColor(
            CLPlayerRules::gravities().at(i).mode == m_currentGravity ? Palette::orange() : Palette::whiteText());
}

// Applies what CLPlayerRules lays down for the new state. Apart from the slider, the effects are
// optional: an unset one leaves its control as the previous state had it. A repeated state is
// ignored, so the loading animation is not started again.
void CLPlayerContentView::setPlayState(CLPlayerPlayState state)
{
    if (state == m_playState)
        return;
    m_playState = state;
    LOG(LogLevel::Info, QStringLiteral("playState:") + CLPlayerRules::stateName(state));
    const CLPlayerRules::PlayStateEffect effect = CLPlayerRules::effectOf(state);
    m_slider->setEnabled(effect.sliderEnabled);
    if (effect.failVisible)
        m_failButton->setVisible(*effect.failVisible);
    if (effect.playSelected)
        m_playButton->setSelected(*effect.playSelected);
    if (effect.loadingRuns) {
        if (*effect.loadingRuns)
            m_loadingView->startAnimation();
        else
            m_loadingView->stopAnimation();
    }
    if (effect.clearsMask) {
        // The mask comes back when the state asks for it, but only if a picture is configured for
        // it; update() then has it painted or removed.
        m_showsMask = !*effect.clearsMask && !m_config.maskImage.isEmpty();
        update();
    }
}

void CLPlayerContentView::applyTopBarRule(CLPlayerScreenState state)
{
    // Some combinations of style and state have no answer, and the top bar then stays as it was.
    if (const auto hidden = CLPlayerRules::topBarHidden(m_config.topBarHiddenStyle, state)) {
        m_topHidden = *hidden;
        m_topToolView->setVisible(!m_topHidden);
    }
}

// Stores the state that layout, back button and pan gesture look at. The player calls it with
// animating before a transition and with the final state after it.
void CLPlayerContentView::setScreenState(CLPlayerScreenState state)
{
    if (state == m_screenState)
        return;
    m_screenState = state;
    // The more button is out of reach in the small player, so an open panel is closed on the way
    // there.
    if (state == CLPlayerScreenState::small && m_showMorePanel)
        closeMorePanel();
    applyTopBarRule(state);
    // The bars differ between small and full screen (back button, title, more button).
    layoutBars();
}

// Called while the transition is still running, and it does not store the state: m_screenState is
// still animating, so layoutBars() keeps the wide arrangement until setScreenState(small). The
// insets are kept for every later layout.
void CLPlayerContentView::updateScreenState(CLPlayerScreenState state, QMarginsF insets)
{
    m_insets = insets;
    m_fullButton->setSelected(state == CLPlayerScreenState::fullScreen);
    applyTopBarRule(state);
    m_backButton->setVisible(state != CLPlayerScreenState::small);
    m_moreButton->setVisible(m_config.isShowMorePanel && state != CLPlayerScreenState::small);
    layoutBars();
}

void CLPlayerContentView::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void CLPlayerContentView::setTotalDuration(double seconds)
{
    m_totalLabel->setText(CLPlayerRules::timeText(seconds));
    // A longer time text makes the label wider, and the progress line between the two labels must
    // give way.
    layoutBars();
}

void CLPlayerContentView::setCurrentDuration(double seconds)
{
    m_currentLabel->setText(CLPlayerRules::timeText(seconds));
    layoutBars();
}

void CLPlayerContentView::setProgress(double value)
{
    // While the user drags, the playback position must not pull the thumb back.
    if (!m_slider->isTracking())
        m_slider->setValue(value);
}

void CLPlayerContentView::setBuffer(double value)
{
    // Kept as a share of the line, so that layoutBars() can work out the width again after a
    // resize: 0.5 on a line of 300 fills 150.
    m_buffer = CLPlayerRules::fraction(value, 1);
    m_bufferFill->setGeometry(0, 0, int(m_progressView->width() * m_buffer), 2);
}

// Emits only on a real change, after the panel has been recoloured; the player passes the signal
// on to its core.
void CLPlayerContentView::setCurrentRate(float rate)
{
    if (rate == m_currentRate)
        return;
    m_currentRate = rate;
    reloadMorePanel();
    Q_EMIT didChangeRate(rate);
}

void CLPlayerContentView::setCurrentVideoGravity(CLVideoGravity gravity)
{
    if (gravity == m_currentGravity)
        return;
    m_currentGravity = gravity;
    reloadMorePanel();
    Q_EMIT didChangeVideoGravity(gravity);
}

// Moves both bars in or out. Showing them starts the fade timer and hiding them cancels it; a call
// that changes nothing returns early and does not restart the timer.
void CLPlayerContentView::setShowToolView(bool show)
{
    if (show == m_showToolView)
        return;
    m_showToolView = show;
    if (show)
        startAutoFadeOutTimer();
    else
        cancelAutoFadeOutTimer();
    layoutBars();
}

void CLPlayerContentView::openMorePanel()
{
    if (m_showMorePanel)
        return;
    m_showMorePanel = true;
    // Hides the bars and with them ends the fade timer, so the panel has no time limit: it stays
    // until a tap on the picture or the return to the small player.
    setShowToolView(false);
    m_morePanel->show();
    m_morePanel->raise();
    layoutBars();
}

void CLPlayerContentView::closeMorePanel()
{
    m_showMorePanel = false;
    m_morePanel->hide();
    // Closing the panel brings the bars back, with a new fade timer.
    setShowToolView(true);
    layoutBars();
}

void CLPlayerContentView::startAutoFadeOutTimer()
{
    QPointer<CLPlayerContentView> self(this);
    // A configured autoFadeOut of 5 makes a timer of 5.25. The callback does nothing if the bars
    // have already gone.
    m_fadeTimer = m_timers(0, m_config.autoFadeOut + 0.25, false, [self](int) {
        // The hiding is queued instead of done here, because setShowToolView(false) cancels the
        // timer, which would otherwise happen inside that timer's own callback. The overlay can go
        // before the queued call runs, hence the second test.
        if (self && self->m_showToolView)
            QMetaObject::invokeMethod(
                self,
                [self] {
                    if (self)
                        self->setShowToolView(false);
                },
                Qt::QueuedConnection);
    });
    m_fadeTimer->start();
}

void CLPlayerContentView::cancelAutoFadeOutTimer()
{
    if (m_fadeTimer) {
        m_fadeTimer->resume();
        m_fadeTimer->cancel();
    }
}

void CLPlayerContentView::mousePressEvent(QMouseEvent *event)
{
    // Kept for the release, which needs the starting point to tell a tap from a drag and to see
    // whether it began on a control.
    m_pressPoint = event->position().toPoint();
}

void CLPlayerContentView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    // Touches on the bars and the panel belong to their controls; a press that a pan took ends outside, and a
    // finger that moved away is no tap.
    const QPoint moved = p - m_pressPoint;
    // The larger of the two distances counts: a move of 3 across and 7 down is measured as 7.
    if (!rect().contains(p) || isOnControls(m_pressPoint) ||
        std::max(std::abs(moved.x()), std::abs(moved.y())) >= PanGesture::kSlop)
        return;
    // A tap beside the open panel only closes it, which also brings the bars back; otherwise a tap
    // shows or hides the bars.
    if (m_showMorePanel)
        closeMorePanel();
    else
        setShowToolView(!m_showToolView);
}

void CLPlayerContentView::paintEvent(QPaintEvent *)
{
    if (!m_showsMask || m_config.maskImage.isEmpty())
        return;
    QPainter painter(this);
    // The mask picture is stretched to the whole overlay, without regard to its proportions.
    painter.drawPixmap(rect(), KitImage::named(m_config.maskImage));
}

void CLPlayerContentView::resizeEvent(QResizeEvent *)
{
    layoutBars();
}

// Places all children from the size, the insets and the state flags, and may be called at any time
// after construction. The order inside matters: the time labels stand next to the buttons, and the
// progress line fills what the labels leave, so each step reads geometry set just before.
void CLPlayerContentView::layoutBars()
{
    const double w = width();
    const double h = height();
    const bool small = m_screenState == CLPlayerScreenState::small;
    const double left = m_insets.left();
    const double right = m_insets.right();
    // A hidden top bar sits at y -50, just above the overlay, and a hidden bottom bar starts at
    // its lower edge.
    m_topToolView->setGeometry(0, m_showToolView ? 0 : -int(kBar), int(w), int(kBar));
    m_backButton->setGeometry(int(small ? -kButton : 10 + left), int((kBar - kButton) / 2), int(kButton), int(kButton));
    const double moreX = small ? w + kButton - kButton : w - 10 - right - kButton;
    m_moreButton->setGeometry(int(moreX), int((kBar - kButton) / 2), int(kButton), int(kButton));
    // right() is the last column inside a rectangle. In full screen, 800 wide without insets, the
    // back button covers 10 to 49, so the title starts at 59 and ends 10 before the more button at
    // 750, which makes it 681 wide. In a small player 400 wide it runs from 15 to 385.
    const double titleLeft = small ? 15 : m_backButton->geometry().right() + 10;
    const double titleRight = small ? w - 15 : moreX - 10;
    m_titleLabel->setGeometry(int(titleLeft), 0, int(std::max(0.0, titleRight - titleLeft)), int(kBar));

    // The bottom inset makes the bar taller, while the controls stay in its upper 50: with an
    // inset of 21 the bar is 71 high and the lowest 21 hold only background.
    const double bottomHeight = kBar + m_insets.bottom();
    m_bottomToolView->setGeometry(0, int(m_showToolView ? h - bottomHeight : h), int(w), int(bottomHeight));
    const int cy = int((kBar - kButton) / 2);
    m_playButton->setGeometry(int(10 + left), cy, int(kButton), int(kButton));
    m_fullButton->setGeometry(int(w - 10 - right - kButton), cy, int(kButton), int(kButton));
    m_captionButton->setGeometry(m_fullButton->geometry().left() - int(kButton), cy, int(kButton), int(kButton));
    // The labels must take the size of their texts first, since the positions below are worked out
    // from their widths and heights.
    m_currentLabel->adjustSize();
    m_totalLabel->adjustSize();
    m_currentLabel->move(m_playButton->geometry().right() + 10, int((kBar - m_currentLabel->height()) / 2));
    m_totalLabel->move(m_captionButton->geometry().left() - 10 - m_totalLabel->width(),
                       int((kBar - m_totalLabel->height()) / 2));
    // Continuing with 800 and labels 40 wide: the first label covers 59 to 98, so the line starts
    // at 113; the second starts at 660, so the line ends at 645 and is 532 long. When the player
    // is too narrow the length stops at 0 instead of turning negative.
    const int barLeft = m_currentLabel->geometry().right() + 15;
    const int barRight = m_totalLabel->geometry().left() - 15;
    m_progressView->setGeometry(barLeft, int(kBar / 2 - 1), std::max(0, barRight - barLeft), 2);
    m_bufferFill->setGeometry(0, 0, int(m_progressView->width() * m_buffer), 2);
    // The slider gets the same line as the progress view, so its finished part and thumb run
    // exactly over the buffer fill.
    m_slider->setTrackFrame(QRectF(barLeft, kBar / 2 - 1, std::max(0, barRight - barLeft), 2), QRectF(0, 0, w, kBar));

    m_loadingView->setGeometry(int(w / 2 - 20), int(h / 2 - 20), 40, 40);
    m_failButton->adjustSize();
    m_failButton->move(int(w / 2 - m_failButton->width() / 2), int(h / 2 - m_failButton->height() / 2));

    // The longer side decides, so the panel is equally wide whichever way the overlay stands. At
    // 800 x 400 it is 305 wide and starts at 494; closed, it waits at the right edge.
    const double panelWidth = std::max(w, h) * 0.382;
    m_morePanel->setGeometry(int(m_showMorePanel ? w - panelWidth : w), 0, int(panelWidth), int(h));
    const double rateWidth = std::floor(panelWidth / 5);
    // Five rates to a row: at a panel width of 305 each is 61 wide, and the sixth starts a second
    // row at y 80. Two rows end at 120, above the next title at 130, so a third row would run into
    // it.
    for (int i = 0; i < m_rateButtons.size(); ++i)
        m_rateButtons.at(i)->setGeometry(int((i % 5) * rateWidth), 40 + (i / 5) * 40, int(rateWidth), 40);
    if (auto *fillTitle = m_morePanel->findChild<QLabel *>(QStringLiteral("fillTitle")))
        fillTitle->setGeometry(15, 130, 200, 20);
    // The fill modes share one row in thirds, 101 wide in the same example; a fourth entry would
    // fall outside the panel.
    const double fillWidth = std::floor(panelWidth / 3);
    for (int i = 0; i < m_gravityButtons.size(); ++i)
        m_gravityButtons.at(i)->setGeometry(int(i * fillWidth), 160, int(fillWidth), 40);
}
