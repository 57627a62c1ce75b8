#pragma once

#include <QString>

#include <functional>

class KitButton;
class QWidget;

// The buttons and the busy state every sign-in screen shares.
class QLabel;

namespace SignInKit {

// The filled "next" button: title, the white arrow 8 points right of it, theme fill, radius 21.5.
KitButton *makeNextButton(const QString &title, std::function<void()> action, QWidget *parent = nullptr);
// The light filled button (register, login) of the gate screens.
KitButton *makeLightButton(const QString &title, std::function<void()> action, QWidget *parent = nullptr);
// A plain text button in the theme colour, system 12 (bar items and links).
KitButton *makeTextButton(const QString &title, std::function<void()> action, QWidget *parent = nullptr);
// The "icon_back_line" bar item.
KitButton *makeBackButton(std::function<void()> action, QWidget *parent = nullptr);
// While a request is in flight the view takes no touches and shows the indicator in its centre.
// The grey rule text that fills a form's table header, 15 points in from every side.
QLabel *addRuleTip(QWidget *header, const QString &text);
// A refusal's message, said again by the screen as a toast in its own centre after the request layer's; nothing
// for an empty message.
void showRefusal(const QString &msg, QWidget *screen);

} // namespace SignInKit
