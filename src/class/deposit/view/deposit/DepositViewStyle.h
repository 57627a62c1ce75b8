#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>

// Small helpers shared by the deposit views.
namespace DepositViewStyle {
inline void setTextColor(QLabel *label, const QColor &color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}
} // namespace DepositViewStyle
