#include "base/view/label/AlignedLabel.h"

#include <QLabel>

namespace AlignedLabel {

QLabel *make(QWidget *parent, const QString &text, const QColor &color, const QFont &font, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace AlignedLabel
