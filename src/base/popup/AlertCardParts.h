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
// Card fills the popup; popup at least 200 high; title centred, at least 15 in, 22 from the top; content 15 in on
// both sides, 22 under the title.
void placeCardTitleAndContent(QWidget *popup, QWidget *card, QWidget *title, QWidget *content);
} // namespace AlertCardParts
