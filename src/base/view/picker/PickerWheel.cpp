/*
 * Draws a column of fixed-height rows that turns under a centred band, and makes a selected row
 * out of drags, taps, wheel notches and arrow keys. User input ends in settle, which clamps the
 * row, hands it to selectRow and emits picked if it changed. m_row is the chosen row and m_offset
 * is what gets painted: m_row jumps at once while an animation brings m_offset to row * 32, so the
 * two differ during a drag or a turn.
 */
#include "base/view/picker/PickerWheel.h"

#include "base/view/KitAnimation.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Palette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <cmath>

PickerWheel::PickerWheel(const QStringList &rows, QWidget *parent)
    : QWidget(parent)
    , m_rows(rows)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PickerWheel::setRows(const QStringList &rows)
{
    m_rows = rows;
    const int row = m_rows.isEmpty() ? 0 : std::clamp(m_row, 0, int(m_rows.size()) - 1);
    // A turn still running would go on moving the offset towards a row of the old list.
    if (m_anim)
        m_anim->stop();
    m_row = row;
    m_offset = row * kRowHeight;
    update();
}

int PickerWheel::selectedRow() const
{
    return m_rows.isEmpty() ? -1 : m_row;
}

void PickerWheel::selectRow(int row, bool animated)
{
    if (row < 0 || row >= m_rows.size())
        return;
    if (!animated || KitAnimation::duration(200) == 0) {
        if (m_anim)
            m_anim->stop();
        m_row = row;
        m_offset = row * kRowHeight;
        update();
        return;
    }
    // Set before the turn starts, so quick key presses add up: two Down presses from row 3 head
    // for row 5 even while the first turn runs.
    m_row = row;
    auto *anim = new QVariantAnimation(this);
    anim->setStartValue(m_offset);
    anim->setEndValue(double(row * kRowHeight));
    anim->setDuration(KitAnimation::duration(200));
    anim->setEasingCurve(QEasingCurve::OutCubic);
    connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_offset = v.toDouble();
        update();
    });
    if (m_anim)
        m_anim->stop();
    m_anim = anim;
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

QRect PickerWheel::selectionBand() const
{
    return QRect(0, (height() - kRowHeight) / 2, width(), kRowHeight);
}

double PickerWheel::maxOffset() const
{
    return std::max(0, int(m_rows.size()) - 1) * double(kRowHeight);
}

void PickerWheel::settle(int row, bool byUser)
{
    if (m_rows.isEmpty())
        return;
    row = std::clamp(row, 0, int(m_rows.size()) - 1);
    const bool changed = row != m_row;
    selectRow(row, true);
    if (byUser && changed)
        Q_EMIT picked(row);
}

void PickerWheel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Palette::background());
    const QRect band = selectionBand();
    p.fillRect(band, Palette::lightBackground());
    p.setPen(QPen(Palette::line(), 1));
    p.drawLine(band.topLeft(), band.topRight());
    p.drawLine(band.bottomLeft(), band.bottomRight());
    const double half = height() / 2.0;
    for (int r = 0; r < m_rows.size(); ++r) {
        const double top = band.top() + r * kRowHeight - m_offset;
        if (top + kRowHeight < 0 || top > height())
            continue;
        // Rows fade and shrink a little as they turn away from the band.
        const double distance = std::abs(top + kRowHeight / 2.0 - half) / half;
        // At height 216 the row next to the band is 32 / 108 = 0.30 away and gets alpha 0.76;
        // centred means within half a row, 16 / 108.
        const bool centred = distance < 0.5 * kRowHeight / half;
        QColor color = centred ? Palette::text() : Palette::subText();
        color.setAlphaF(float(std::clamp(1.0 - 0.8 * distance, 0.15, 1.0)));
        p.setPen(color);
        p.setFont(Fonts::system(centred ? 18 : 16));
        p.drawText(QRectF(0, top, width(), kRowHeight), Qt::AlignCenter, m_rows[r]);
    }
}

void PickerWheel::mousePressEvent(QMouseEvent *event)
{
    if (m_anim)
        m_anim->stop();
    m_pressY = event->position().y();
    m_pressOffset = m_offset;
    m_dragged = false;
}

void PickerWheel::mouseMoveEvent(QMouseEvent *event)
{
    const double dy = event->position().y() - m_pressY;
    // Once past 4 points the press stays a drag, even if the pointer comes back, so its release is
    // not taken as a tap.
    if (std::abs(dy) > 4)
        m_dragged = true;
    if (!m_dragged)
        return;
    // Past the ends the wheel follows at half speed.
    double offset = m_pressOffset - dy;
    if (offset < 0)
        offset /= 2;
    else if (offset > maxOffset())
        offset = maxOffset() + (offset - maxOffset()) / 2;
    m_offset = offset;
    update();
}

void PickerWheel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragged) {
        // Offset 70 / 32 rounds to row 2; a result outside the rows is clamped by settle.
        settle(int(std::lround(m_offset / kRowHeight)), true);
        return;
    }
    // A tap on a row turns it to the band.
    const double fromBand = event->position().y() - selectionBand().top();
    // At height 216 the band starts at 92: a tap at 130 gives floor(38 / 32) = 1, the next row,
    // and one at 80 gives floor(-12 / 32) = -1, the row before, where truncation would give 0.
    settle(m_row + int(std::floor(fromBand / kRowHeight)), true);
}

void PickerWheel::wheelEvent(QWheelEvent *event)
{
    // A notch is 120 units; turning up goes to an earlier row.
    const int steps = -event->angleDelta().y() / 120;
    if (steps != 0)
        settle(m_row + steps, true);
    event->accept();
}

void PickerWheel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up)
        settle(m_row - 1, true);
    else if (event->key() == Qt::Key_Down)
        settle(m_row + 1, true);
    else
        QWidget::keyPressEvent(event);
}
