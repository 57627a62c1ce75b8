#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>

class KitButton;

namespace TradeViewKit {

inline void setLabelColor(QLabel *label, const QColor &color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

inline QColor labelColor(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// The rows' outlined pill buttons (72 by 27): theme colour on an open market, the disabled theme colour on a
// closed one (they stay tappable).
KitButton *makeRowButton(const QString &title, QWidget *parent);
void setRowButtonEnabledLook(KitButton *button, bool marketOpen);

} // namespace TradeViewKit
