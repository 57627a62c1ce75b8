/*
 * Builds a label through makeLabel, then turns wrapping off and adds vertical centring to the
 * alignment the caller asked for.
 */
#include "base/view/label/AlignedLabel.h"

#include "base/view/ViewExtensions.h"

#include <QLabel>

namespace AlignedLabel {

QLabel *make(QWidget *parent, const QString &text, const QColor &color, const QFont &font, Qt::Alignment alignment)
{
    QLabel *label = makeLabel(text, font, color, parent);
    label->setWordWrap(false);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace AlignedLabel
