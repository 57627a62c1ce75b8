/*
 * Shows a 25-high pill of equally wide buttons with a slider that moves to the tapped one. The
 * constructor builds nothing: the owner fills values and then calls setupUI(), which measures the
 * titles, creates the widgets and sizes the view to fit. From then on tapped() drives the
 * selection, and the checked title changes at once while the slider follows.
 */
#include "tool/segment/view/CommonSegmentViewForRank.h"

#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>

#include <cmath>

CommonSegmentViewForRank::CommonSegmentViewForRank(QWidget *parent)
    : QWidget(parent)
{}

// If the widest title measures 40.5, the result is 40.5 + 1 + 26 = 67.5. An empty list gives 26.
double CommonSegmentViewForRank::itemWidthFor(const QStringList &titles)
{
    const QFontMetricsF metrics(Fonts::pingFang(11));
    double widest = 0;
    for (const QString &title : titles)
        widest = std::max(widest, metrics.horizontalAdvance(title) + 1);
    return widest + 26;
}

void CommonSegmentViewForRank::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), 12.5, 12.5);
    p.fillPath(track, Palette::lightBackground());
}

void CommonSegmentViewForRank::setupUI()
{
    // The slider's existence marks a finished build. A call made before there are titles does
    // nothing and can be repeated once values is filled.
    if (values.isEmpty() || m_slider)
        return;
    m_itemWidth = itemWidthFor(values);
    m_slider = new QWidget(this);
    m_slider->setAttribute(Qt::WA_StyledBackground);
    m_slider->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px;").arg(Palette::theme().name()));
    // The slider is 4 wider than an item and the first button starts at x = 2, so it extends about
    // 2 past that button on either side.
    m_slider->setGeometry(QRectF(0, 0, m_itemWidth + 4, 25).toRect());
    double x = 2;
    for (int i = 0; i < values.size(); ++i) {
        auto *button = new QPushButton(values[i], this);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(Fonts::system(11, QFont::Medium));
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; }"
                                             "QPushButton:checked { color: %2; }")
                                  .arg(Palette::theme().name(), Palette::whiteText().name()));
        button->setProperty("tag", 10000 + i);
        button->setGeometry(QRectF(x, 0, m_itemWidth, 25).toRect());
        x += m_itemWidth;
        connect(button, &QPushButton::clicked, this, [this, button] { tapped(button); });
        m_buttons << button;
    }
    m_buttons.first()->setChecked(true);
    m_slide = new QPropertyAnimation(m_slider, "pos", this);
    m_slide->setDuration(250);
    // Three items of 67.5 give 2 + 202.5 + 2 = 206.5, rounded up to 207. This also moves the view
    // to its parent's origin, so the owner has to position it afterwards.
    setGeometry(0, 0, int(std::ceil(2 + values.size() * m_itemWidth + 2)), 25);
}

void CommonSegmentViewForRank::tapped(QPushButton *button)
{
    // The listener hears of the tap before the selection moves.
    if (selectValueChangedBlock)
        selectValueChangedBlock(button->text());
    // Unchecking comes before checking, so a tap on the current button, which the click has just
    // toggled off, leaves it checked.
    if (currentIndex >= 0 && currentIndex < m_buttons.size())
        m_buttons[currentIndex]->setChecked(false);
    currentIndex = button->property("tag").toInt() - 10000;
    button->setChecked(true);
    // The item width is rounded down before multiplying: 67.5 at index 2 gives 67 * 2 + 1 = 135.
    m_sliderTargetX = std::floor(m_itemWidth) * currentIndex + 1;
    m_slide->stop();
    m_slide->setStartValue(m_slider->pos());
    m_slide->setEndValue(QPoint(int(m_sliderTargetX), 0));
    if (isVisible())
        m_slide->start();
    else
        m_slider->move(int(m_sliderTargetX), 0);
}
