#pragma once

#include "base/layout/AnchorLayout.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPixmap>

#include <functional>
#include <vector>

class ActivityIndicatorView;
class KitButton;
class KitView;
class QLabel;
class QWidget;

// What every view can carry: a stored tap action, a badge dot and a busy cover; the standard label and buttons;
// corner rounding, shadows, shaking; and arranging views in a row or a column.

// Stores the view's tap action (replacing an earlier one) and makes the view take taps.
void addTapAction(QWidget *view, std::function<void(QWidget *)> action);
bool hasTapAction(QWidget *view);

// A plain-text label (markup shows as typed) with text, font and colour and any number of lines.
QLabel *makeLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent = nullptr);
// A label's text colour (its palette's window text).
void setLabelColor(QLabel *label, const QColor &color);
// The view paints its whole rectangle in an opaque colour first. Where it lies on a flat fill of that colour it
// looks the same, and the views under it are no longer drawn again when something under it changes.
void fillWithColour(QWidget *view, const QColor &color);
// An underlined text link, sized to fit.
KitButton *makeLinkButton(const QString &title, const QColor &color, const QFont &font,
                          std::function<void(KitButton *)> action, QWidget *parent = nullptr);
// The standard filled button: white title, a fill for normal and one for disabled, rounded corners.
KitButton *themeButton(const QString &title, const QFont &font, const QColor &normal, const QColor &disabled,
                       std::function<void(KitButton *)> action, double cornerRadius, QWidget *parent = nullptr);
KitButton *imageBackgroundButton(const QString &title, const QFont &font, const QPixmap &image, const QColor &normal,
                                 const QColor &disabled, std::function<void(KitButton *)> action, double cornerRadius,
                                 QWidget *parent = nullptr);

// Rounds some corners of a view (KitView corners; other widgets get a mask of that shape).
void roundCorners(QWidget *view, int corners, double radius);
void addShadow(KitView *view, const QColor &color, double radius, QPointF offset, double opacity);
// Shakes the view sideways (0.6 s through -d, d, -d, d, -d/2, d/2, -d/4, d/4, d/4), then puts it back.
void shake(QWidget *view, double distance);
// A round dot at the view's top-right corner moved by (dx, dy); replaces an earlier one.
QWidget *showBadge(QWidget *view, const QColor &color, double diameter, double dx, double dy);
QWidget *badgeView(QWidget *view);
// Covers the view with a coloured cover holding a spinning indicator; replaces an earlier one.
ActivityIndicatorView *showActivityIndicator(QWidget *view, const QColor &coverColor);
void hideActivityIndicator(QWidget *view);
ActivityIndicatorView *activityIndicator(QWidget *view);
// A white card with a shadow placed right under the view, following its frame.
KitView *addShadowBackground(QWidget *view, const QColor &shadowColor, double radius, QPointF offset, double opacity);
QPixmap snapshotImage(QWidget *view);
void addSubviews(QWidget *parent, const std::vector<QWidget *> &views);
QPixmap tinted(const QPixmap &image, const QColor &color);

// Hairline rules: one physical pixel high along the top or bottom of the superview, inset.
void makeTopHairline(QWidget *view, QMarginsF insets);
void makeBottomHairline(QWidget *view, QMarginsF insets);

// Lines views up one after another: the first from start + startInset, each next spacing after the previous, the
// last ending endInset before end, all centred on center. Views without a size are sized to fit first.
void distributeViewsAlong(const std::vector<QWidget *> &views, bool vertical, AnchorLayout::Anchor start,
                          AnchorLayout::Anchor center, AnchorLayout::Anchor end, double startInset, double spacing,
                          double endInset);
