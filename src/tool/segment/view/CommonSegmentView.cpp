/*
 * Builds a row of text buttons over a slider and moves the slider, and in long rows the row
 * itself, to the selected button. The constructor builds the widgets through setupUI(); after
 * that, taps and code that sets selectIndex both go through updateSelection(). The checked state
 * and the semibold title change in finishSelection(), which runs when the slide ends, or at once
 * while the view is hidden. During a slide, m_selectButton therefore still names the previous
 * button while selectIndex already holds the new one.
 */
#include "tool/segment/view/CommonSegmentView.h"

#include "base/view/KitAnimation.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>

namespace {

QString buttonStyle()
{
    return QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }"
                          "QPushButton:checked { color: %2; }")
        .arg(Palette::subText().name(), Palette::theme().name());
}

void setTitleFont(QPushButton *button, bool semibold)
{
    button->setFont(Fonts::system(13, semibold ? QFont::DemiBold : QFont::Normal));
}

} // namespace

CommonSegmentView::CommonSegmentView(const QRect &frame, const QStringList &values, double cornerRadius,
                                     double sliderCornerRadius, double horizontalSideMargin, double verticalSideMargin,
                                     double padding, QWidget *parent)
    : QWidget(parent)
    , values(values)
    , m_cornerRadius(cornerRadius)
    , m_sliderCornerRadius(sliderCornerRadius)
    , m_horizontalSideMargin(horizontalSideMargin)
    , m_verticalSideMargin(verticalSideMargin)
    , m_padding(padding)
{
    // The frame must be set first, because setupUI() lays the row out from width() and height().
    setGeometry(frame);
    setupUI();
}

void CommonSegmentView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    p.fillPath(track, Palette::lightBackground());
}

void CommonSegmentView::setupUI()
{
    // The layout is attempted once: m_built is set before the geometry is checked, so a later call
    // returns here even if the first one built nothing.
    if (m_built)
        return;
    m_built = true;
    // Without titles (or room) there is nothing to lay out: the track stays empty.
    m_geometry = SegmentGeometry::make(width(), int(values.size()), maxButtonInPage, m_horizontalSideMargin, m_padding);
    if (!m_geometry)
        return;
    const double h = height() - 2 * m_verticalSideMargin;
    // A plain child as wide as the whole content acts as the row. Scrolling moves it to a negative
    // x, and this view clips whatever extends past its edges.
    m_scrollView = new QWidget(this);
    m_scrollView->setGeometry(0, 0, int(std::ceil(m_geometry->contentWidth)), height());

    // Created before the buttons so that it is stacked beneath them and shows through their
    // transparent backgrounds.
    m_slider = new QWidget(m_scrollView);
    m_slider->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                                .arg(Palette::background().name())
                                .arg(m_sliderCornerRadius));
    m_slider->setAttribute(Qt::WA_StyledBackground);
    m_slider->setGeometry(QRectF(m_padding, m_verticalSideMargin, m_geometry->buttonWidth, h).toRect());

    double x = m_horizontalSideMargin;
    for (int i = 0; i < values.size(); ++i) {
        auto *button = new QPushButton(values[i], m_scrollView);
        button->setCheckable(true);
        button->setAutoExclusive(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(buttonStyle());
        setTitleFont(button, false);
        // The tag carries the button's index to tapped(), which subtracts the same 10000: the
        // third button has tag 10002 and gives index 2.
        button->setProperty("tag", 10000 + i);
        button->setGeometry(QRectF(x, m_verticalSideMargin, m_geometry->buttonWidth, h).toRect());
        x += m_geometry->buttonWidth + m_padding;
        // A click should not toggle the button by itself: the selection decides.
        connect(button, &QPushButton::clicked, this, [this, button] {
            button->setChecked(button == m_selectButton);
            tapped(button);
        });
        m_buttons << button;
    }
    m_slide = new QPropertyAnimation(m_slider, "pos", this);
    m_slide->setDuration(250);
    QPointer<CommonSegmentView> guard(this);
    connect(m_slide, &QPropertyAnimation::finished, this, [guard] {
        if (guard)
            guard->finishSelection();
    });
    // The view is not yet visible during construction, so this places the slider and checks the
    // first button without animation.
    selectIndex = 0;
    updateSelection();
}

void CommonSegmentView::updateSelection()
{
    if (!m_geometry || m_buttons.isEmpty())
        return;
    // selectIndex is public and may be out of range: with 4 buttons, 9 becomes 3 and -1 becomes 0.
    // The empty check above keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    selectIndex = std::clamp(selectIndex, 0, int(m_buttons.size()) - 1);
    m_sliderTargetX = m_geometry->sliderX(selectIndex);
    if (m_geometry->scrolls()) {
        m_scrollOffset = m_geometry->scrollOffset(selectIndex);
        // The row never shows space beyond its content.
        const double limit = std::max(0.0, m_geometry->contentWidth - width());
        // The geometry's offset may pass the end of the content. With content 500, width 300 and
        // ten 50-wide buttons without padding, the last index gives 225, the limit is 200, and the
        // row moves to x = -200.
        const QPoint target(-int(std::min(m_scrollOffset, limit)), 0);
        // The row scrolls to the selected button with the slide.
        if (m_scroll)
            m_scroll->stop();
        if (isVisible() && KitAnimation::duration(250) > 0 && m_scrollView->pos() != target) {
            auto *anim = new QPropertyAnimation(m_scrollView, "pos", this);
            anim->setDuration(KitAnimation::duration(250));
            anim->setEndValue(target);
            // DeleteWhenStopped destroys the animation when it ends, and the QPointer then becomes
            // null, so the next selection never stops a deleted scroll.
            m_scroll = anim;
            anim->start(QAbstractAnimation::DeleteWhenStopped);
        } else {
            m_scrollView->move(target);
        }
    }
    // Stopping a slide midway does not emit finished, so an interrupted selection is not applied
    // and only the latest one reaches finishSelection(). The new slide starts from wherever the
    // slider is now.
    m_slide->stop();
    m_slide->setStartValue(m_slider->pos());
    m_slide->setEndValue(QPoint(int(m_sliderTargetX), m_slider->y()));
    if (isVisible()) {
        m_slide->start();
    } else {
        m_slider->move(int(m_sliderTargetX), m_slider->y());
        finishSelection();
    }
}

// Clears the old button before marking the new one, so selecting the same button again still
// leaves it checked and semibold.
void CommonSegmentView::finishSelection()
{
    if (m_selectButton) {
        m_selectButton->setChecked(false);
        setTitleFont(m_selectButton, false);
    }
    if (selectIndex < 0 || selectIndex >= m_buttons.size())
        return;
    m_selectButton = m_buttons[selectIndex];
    m_selectButton->setChecked(true);
    setTitleFont(m_selectButton, true);
}

// The selection is updated before the listener runs, so the callback already sees the new
// selectIndex. Tapping the selected button reports it again, while calling updateSelection() from
// code reports nothing.
void CommonSegmentView::tapped(QPushButton *button)
{
    selectIndex = button->property("tag").toInt() - 10000;
    updateSelection();
    if (selectValueChangedBlock)
        selectValueChangedBlock(button->text());
}
