/*
 * Turns a task status into the look of one button: setType works out fill, title, colours, border
 * and enabled state together, and paintEvent lays the gradient under whatever KitButton draws. The
 * constructor applies init at once, so a new button already has a gradient and a title.
 */
#include "TaskActionButton.h"

#include "TaskColors.h"
#include "extension/ui/Fonts.h"
#include "extension/ui/Metrics.h"
#include "extension/ui/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

TaskActionButton::TaskActionButton(QWidget *parent)
    : KitButton(parent)
{
    setTitleFont(Fonts::system(13));
    setCornerRadius(15);
    resize(70, 30);
    setType(CommonTaskStatus::init);
}

void TaskActionButton::setType(CommonTaskStatus type)
{
    m_type = type;
    m_gradient = TaskColors::gradientColors(type);
    const bool enabled = TaskStatusText::isEnabled(type);
    setEnabled(enabled);
    setTitle(TaskStatusText::title(type));
    const bool init = type == CommonTaskStatus::init;
    setTitleColor(!enabled ? TaskColors::disabledTitle() : init ? Palette::amber() : Palette::whiteText());
    setBorder(Metrics::kOnePixel(), init ? Palette::amber() : Palette::clear());
    update();
}

void TaskActionButton::paintEvent(QPaintEvent *event)
{
    if (m_gradient.size() == 2) {
        // This painter lives only inside the block, so it has ended before KitButton::paintEvent
        // runs; Qt does not allow two active painters on one widget.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, width(), 0);
        fill.setColorAt(0, m_gradient.at(0));
        fill.setColorAt(1, m_gradient.at(1));
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), cornerRadius(), cornerRadius());
        p.fillPath(path, fill);
    }
    KitButton::paintEvent(event);
}
