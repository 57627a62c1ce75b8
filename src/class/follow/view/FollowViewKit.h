#pragma once

#include <QColor>
#include <QString>

class ImageView;
class KitButton;
class QLabel;
class QWidget;
class TitleValueLabelView;

// The pieces the copy-trading rows and cards share.
namespace FollowViewKit {

// A round avatar on the placeholder grey, with an optional border.
ImageView *makeAvatar(double size, QWidget *parent, const QColor &border = QColor());
// The picture at the address, the placeholder avatar while it loads and when it cannot be shown.
void setAvatar(ImageView *avatar, const QString &address);
// A figure over its caption, both centred: the figure in the figures font 14, the caption 12 in the secondary
// colour, shrinking to fit.
TitleValueLabelView *makeValueCell(const QString &captionKey, QWidget *parent, const QString &value = QString());
// Sets a cell's figure, its font shrinking (down to 9) until the figure fits the width.
void setFittedValue(TitleValueLabelView *cell, const QString &text, double width);
// The small filled theme button of the rows ("Copy", "Check").
KitButton *makeSmallThemeButton(const QString &titleKey, QWidget *parent);
// The colour of a figure by the sign of its number: rise above zero, fall below, else the given colour.
QColor signColor(const QString &number, const QColor &zero);

} // namespace FollowViewKit
