#pragma once

#include <QRgb>
#include <QString>

class QLabel;
class QScrollArea;
class QWidget;

namespace lumen::SocialWidgets {
// A label in a colour and pixel size, optionally bold and named for lookups.
QLabel *label(const QString &text, QRgb color, int size, bool bold = false, const QString &name = {});
// A box with rounded corners in a colour, named (its style is scoped to the name).
QWidget *card(const QString &name, QRgb color, int radius = 10);
// A page's vertical scroll area without a frame.
QScrollArea *pageScroll();
// Puts a freshly drawn body into the scroll area, keeping the place the user had scrolled to.
void replaceBody(QScrollArea *scroll, QWidget *body);
} // namespace lumen::SocialWidgets
