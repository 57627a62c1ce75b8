#pragma once

#include <QColor>
#include <QFont>

class KitView;
class OneLineLabel;
class QLabel;
class QWidget;

// The pieces every action card shares: the white rounded card, its title and its content label.
namespace AlertCardParts {
KitView *makeCard(QWidget *popup);
OneLineLabel *makeOneLineTitle(QWidget *card, const QString &title);
QLabel *makeWrappingTitle(QWidget *card, const QString &title);
QLabel *makeContentLabel(QWidget *card);
// A part that lies wholly on the card's flat middle (no corner, picture or other part under it) fills itself with
// the card's colour: it looks the same and is opaque, so what changes behind the popup (a list moving with ticks)
// no longer makes it draw again.
void fillWithCardColour(QWidget *part);
// Card fills the popup; popup at least 200 high; title centred, at least 15 in, 22 from the top; content 15 in on
// both sides, 22 under the title.
void placeCardTitleAndContent(QWidget *popup, QWidget *card, QWidget *title, QWidget *content);
} // namespace AlertCardParts
