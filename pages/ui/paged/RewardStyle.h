#pragma once

#include "pages/config/AppTheme.h"

#include <QRgb>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace lumen::RewardStyle {

// Colours of the reward and invitation pages beside the theme's.
inline constexpr QRgb grey = 0xFF999CAE;
inline constexpr QRgb orange = 0xFFFF8A1F;
inline constexpr QRgb orangeRed = 0xFFFF5B2E;
inline constexpr QRgb yellow = 0xFFFFB800;
inline constexpr QRgb lightBox = 0xFFF5F6FA;
inline constexpr QRgb lightBlue = 0xFFEAEEFF;
inline constexpr QRgb paleGrey = 0xFFE3E5EC;
inline constexpr QRgb band = 0xFF5C78FF;
inline constexpr QRgb banner = 0xFF3D5BF0;

// A style sheet for a label's text: colour, size in points, bold.
QString text(QRgb colour, int size, bool bold = false);
// A label with that text style.
QLabel *label(const QString &objectName, QRgb colour, int size, bool bold = false, QWidget *parent = nullptr);
// A rounded box filled with a colour.
QString box(QRgb fill, int radius);
// A flat button filled with a colour, with its text colour and radius.
void paintButton(QPushButton *button, QRgb fill, QRgb textColour, int radius, int size = 13);

// Rich text of a translated text with one "{{...}}" passage highlighted (larger and bold when emphasised).
QString spanHtml(const QString &text, QRgb normal, QRgb highlight, bool emphasise = false);

// A thin horizontal divider.
QFrame *divider();

// A light box split in two by a thin vertical line, a bold figure over a grey caption on each side.
struct FigurePair
{
    QWidget *box;
    QLabel *leftValue;
    QLabel *leftCaption;
    QLabel *rightValue;
    QLabel *rightCaption;
};
FigurePair figurePair(const QString &boxName, const QString &leftName, const QString &rightName);

} // namespace lumen::RewardStyle
