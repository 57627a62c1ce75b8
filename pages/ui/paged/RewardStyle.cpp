#include "RewardStyle.h"

#include <QLabel>
#include <QPushButton>

namespace lumen::RewardStyle {

QString text(QRgb colour, int size, bool bold)
{
    return QStringLiteral("color: %1; font-size: %2px;%3")
        .arg(AppTheme::css(colour))
        .arg(size)
        .arg(bold ? QStringLiteral(" font-weight: 700;") : QString());
}

QLabel *label(const QString &objectName, QRgb colour, int size, bool bold, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setStyleSheet(text(colour, size, bold));
    return l;
}

QString box(QRgb fill, int radius)
{
    return QStringLiteral("background: %1; border-radius: %2px;").arg(AppTheme::css(fill)).arg(radius);
}

void paintButton(QPushButton *button, QRgb fill, QRgb textColour, int radius, int size)
{
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: %3px;"
                                         " font-size: %4px; padding: 4px 12px; }")
                              .arg(AppTheme::css(fill), AppTheme::css(textColour))
                              .arg(radius)
                              .arg(size));
}

} // namespace lumen::RewardStyle
